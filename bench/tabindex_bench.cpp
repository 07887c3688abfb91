// TabKamro: the overlay's redraw after a click on a form of 1,000 controls, and
// vbkamro taborder over a project of 200 generated forms against the floor of reading
// the project's files and writing the sorted ones with plain file I/O.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <sstream>
#include <string>

#include "batch/vbkamro_command.h"
#include "generated_project.h"
#include "runtime/picture_box.h"
#include "tabindex/form_tabindex.h"

namespace {

// Measures two separate paths: clicks on an overlay filled from rows in memory, and the taborder
// command run on form files on the disk. For the second, generatedForms writes the project once
// and sortedFiles runs the command on a copy to learn which files the floor has to write. Both
// results are kept in statics and are ready before againstFloor starts, so preparing them is
// outside the measured seconds.
constexpr int kOverlayControls = 1000;
constexpr int kForms = 200;
constexpr int kControlsPerForm = 24;

// A thousand controls in rows of 40 with the tab order in table order.
tabindex::TagTable thousandControls() {
    // Row 0 stands for the form itself, so the control with tab index i is in row i + 1.
    tabindex::TagTable rows(1);
    rows[0].Name = rows[0].DisplayName = "frmBig";
    for (int i = 0; i < kOverlayControls; ++i) {
        tabindex::TagRow row;
        row.Name = row.DisplayName = "Text" + std::to_string(i + 1);
        row.ClassName = "TextBox";
        // Control 41 is the second one in the second row: X = 120 + 1 * 600 = 720 and Y = 120 + 1
        // * 450 = 570.
        row.X = 120 + (i % 40) * 600;
        row.Y = 120 + (i / 40) * 450;
        row.RawLeft = static_cast<float>(row.X);
        row.TabIndex = runtime::Variant(static_cast<std::int16_t>(i));
        row.TabStop = runtime::Variant(true);
        rows.push_back(row);
    }
    return rows;
}

void BM_OverlayRedrawAfterClick(benchmark::State& state) {
    tabindex::TagTable rows = thousandControls();
    Form_TabIndex overlay;
    overlay.Init(rows);
    overlay.resize(1640, 1200);
    overlay.show();
    overlay.picForm->picture().fill(Qt::lightGray);
    overlay.freezePicture();
    overlay.createTags(0, 0);
    overlay.NeuZeigen(tabindex::kTabMode);
    overlay.repaint();
    // An error set before the loop keeps the loop from running, so a picture that is too narrow
    // gives an error and no time.
    if (overlay.picForm->picture().width() < 1600) state.SkipWithError("no picture to draw on");
    int tag = 0;
    for (auto _ : state) {
        // A left click moves a control one place later in the tab order.
        overlay.tagMouseDown(true, tag, tabindex::kLeftButton);
        // repaint paints at once instead of queueing an update, so the drawing falls inside the
        // measured iteration.
        overlay.repaint();
        // The clicks are spread over the form: 0, 37, 74 and so on up to 962, then 999 % 999
        // starts again at 0, which makes 27 different tags.
        tag = (tag + 37) % (kOverlayControls - 1);
    }
    state.counters["controls"] = kOverlayControls;
}
BENCHMARK(BM_OverlayRedrawAfterClick)->Unit(benchmark::kMillisecond);

// A form of text boxes and labels in a frame, an array of option buttons in a picture
// box with a scale of its own, and buttons; the tab order runs backwards.
std::string generatedForm(int number) {
    std::string name = "frmGen" + std::to_string(number);
    std::string text = "VERSION 5.00\r\nBegin VB.Form " + name + " \r\n";
    text += "   Caption         =   \"" + name + "\"\r\n";
    text += "   ClientHeight    =   6000\r\n   ClientLeft      =   60\r\n";
    text += "   ClientTop       =   345\r\n   ClientWidth     =   9000\r\n";
    text += "   ScaleHeight     =   6000\r\n   ScaleWidth      =   9000\r\n";
    // Counts down from 23 to 0 as the controls are written. kControlsPerForm must equal the number
    // of control() calls: 1 frame, 12 in it, 1 picture box, 4 in it and 6 buttons make 24.
    int tab = kControlsPerForm - 1;
    // Returns a block without its End line, so that the caller can put further properties or child
    // controls into it before closing it. A negative index leaves the Index line out, and each
    // call uses up one tab index.
    auto control = [&](const std::string& kind, const std::string& control, int indent, int left,
                       int top, int index, bool tabStop) {
        std::string pad(static_cast<std::size_t>(indent), ' ');
        std::string block = pad + "Begin VB." + kind + " " + control + " \r\n";
        block += pad + "   Caption         =   \"" + control + "\"\r\n";
        block += pad + "   Height          =   315\r\n";
        if (index >= 0) block += pad + "   Index           =   " + std::to_string(index) + "\r\n";
        block += pad + "   Left            =   " + std::to_string(left) + "\r\n";
        block += pad + "   TabIndex        =   " + std::to_string(tab--) + "\r\n";
        if (!tabStop) block += pad + "   TabStop         =   0   'False\r\n";
        block += pad + "   Top             =   " + std::to_string(top) + "\r\n";
        block += pad + "   Width           =   1200\r\n";
        return block;
    };
    text += control("Frame", "fraData", 3, 120, 120, -1, true);
    for (int i = 0; i < 6; ++i) {
        // The text boxes share one name and differ by Index, while the labels have names of their
        // own. The first pair gets tab indexes 22 and 21.
        text += control("TextBox", "txtField", 6, 1500, 240 + 420 * i, i, true) + "      End\r\n";
        text += control("Label", "lblField" + std::to_string(i), 6, 120, 240 + 420 * i, -1, true) +
                "      End\r\n";
    }
    text += "   End\r\n";
    text += control("PictureBox", "picKind", 3, 4500, 120, -1, true);
    // These lines belong to the picture box, which is still open, and must come before its
    // children. The option buttons' Left of 10 and Top of 10 to 70 are meant in this 100 by 100
    // scale.
    text += "      ScaleHeight     =   100\r\n      ScaleMode       =   0  'User\r\n";
    text += "      ScaleWidth      =   100\r\n";
    for (int i = 0; i < 4; ++i)
        text += control("OptionButton", "optKind", 6, 10, 10 + 20 * i, i, true) + "      End\r\n";
    text += "   End\r\n";
    for (int i = 0; i < 6; ++i) {
        // Only cmdAction3 is written with TabStop off.
        text += control("CommandButton", "cmdAction" + std::to_string(i), 3, 1500 * i + 120, 5400,
                        -1, i != 3) +
                "   End\r\n";
    }
    text += "End\r\nAttribute VB_Name = \"" + name + "\"\r\n";
    text += "Attribute VB_GlobalNameSpace = False\r\nAttribute VB_Creatable = False\r\n";
    text += "Attribute VB_PredeclaredId = True\r\nAttribute VB_Exposed = False\r\n";
    text += "Option Explicit\r\n\r\nPrivate Sub cmdAction0_Click()\r\n    Unload Me\r\nEnd Sub\r\n";
    return text;
}

// The generated project holds no modules; its forms are written over it.
const bench::GeneratedProject& generatedForms() {
    // The temporary folder lives as long as this static, so all runs start from the same unsorted
    // forms.
    static const bench::GeneratedProject project = [] {
        bench::GeneratedProject made("Forms", 0, [](int) { return std::string(); });
        std::string vbp = "Type=Exe\r\n";
        for (int i = 1; i <= kForms; ++i) {
            std::string file = "frmGen" + std::to_string(i) + ".frm";
            bench::writePlain(made.folder() + "/" + file, generatedForm(i));
            vbp += "Form=" + file + "\r\n";
        }
        vbp += "Name=\"Forms\"\r\n";
        bench::writePlain(made.vbp(), vbp);
        return made;
    }();
    return project;
}

int runTabOrder(const std::string& vbp, std::string& errors) {
    std::ostringstream out;
    std::ostringstream err;
    // The command's normal output is dropped; its error text replaces whatever errors held before.
    int code = vbkamro::runCommand({"taborder", "--sort", "down", vbp}, {}, out, err);
    errors = err.str();
    return code;
}

const bench::Files& sortedFiles() {
    static const bench::Files files = [] {
        // The command sorts in place, so it runs on a copy and leaves the generated project
        // unsorted for the measured runs.
        QTemporaryDir copy;
        bench::writeFiles(copy.path().toStdString(), bench::filesOf(generatedForms().folder()));
        std::string errors;
        runTabOrder(copy.path().toStdString() + "/Forms.vbp", errors);
        bench::Files all = bench::filesOf(copy.path().toStdString());
        bench::Files changed;
        for (const auto& [name, bytes] : all) {
            // All files except the project file count as written, without comparing their bytes
            // with the input.
            if (name != "Forms.vbp") changed[name] = bytes;
        }
        return changed;
    }();
    return files;
}

void BM_TabOrderCommandInPlace(benchmark::State& state) {
    // Each run gets a fresh copy of the folder, so the command meets unsorted forms every time
    // instead of its own earlier result.
    bench::againstFloor(state, generatedForms(), sortedFiles(),
                        bench::FloorWrites::OverExistingFiles, [&](const std::string& folder) {
                            std::string errors;
                            int code = 0;
                            double seconds = bench::secondsOf(
                                [&] { code = runTabOrder(folder + "/Forms.vbp", errors); });
                            // The exit code is looked at after the clock has stopped, and a failed
                            // run reports the command's own error text.
                            if (code != 0) state.SkipWithError(errors.c_str());
                            return seconds;
                        });
    state.counters["forms"] = kForms;
}
BENCHMARK(BM_TabOrderCommandInPlace)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
