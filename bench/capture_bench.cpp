// The layout capture of a form with 1,000 controls open in the desktop IDE: every
// control's name, index, position through its containers and two properties, the
// designer window measured, the table sorted by name.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "generated_project.h"
#include "services/ups_wizard_cntrarray.h"
#include "services/vb_inst.h"
#include "vbide/api/vbide.h"
#include "vbide/gui/main_window.h"
#include "vbide/model/ide.h"

namespace {

constexpr int kFrames = 20;
constexpr int kPerFrame = 49;  // with the frames themselves 1,000 controls

// Pads the name to 16 columns, so Height gets ten spaces before the equals sign. A name of more
// than 16 characters would wrap the unsigned subtraction and make the string constructor throw.
std::string line(const std::string& indent, const std::string& name, int value) {
    return indent + name + std::string(16 - name.size(), ' ') + "=   " + std::to_string(value) +
           "\r\n";
}

// Frames of text boxes and a control array of labels, each at its own place.
std::string formText() {
    std::string text =
        "VERSION 5.00\r\nBegin VB.Form Form1 \r\n   Caption         =   \"Form1\"\r\n"
        "   ClientHeight    =   9000\r\n   ClientLeft      =   60\r\n"
        "   ClientTop       =   345\r\n   ClientWidth     =   12000\r\n"
        "   ScaleHeight     =   9000\r\n   ScaleWidth      =   12000\r\n";
    // One counter runs through frames and children alike: frame 0 takes 0, its children 1 to 49,
    // and frame 1 takes 50.
    int tabIndex = 0;
    for (int f = 0; f < kFrames; ++f) {
        text += "   Begin VB.Frame fra" + std::to_string(f) + " \r\n";
        // Five frames to a row: frame 7 lands at Left 4800 (7 % 5 = 2) and Top 2200 (7 / 5 = 1).
        text += line("      ", "Height", 1700) + line("      ", "Left", f % 5 * 2400) +
                line("      ", "TabIndex", tabIndex++) + line("      ", "Top", f / 5 * 2200) +
                line("      ", "Width", 2300);
        for (int c = 0; c < kPerFrame; ++c) {
            // Even children are labels, which gives 25 labels and 24 text boxes in a frame.
            bool label = c % 2 == 0;
            std::string name =
                label ? "lblItem" : "txt" + std::to_string(f) + "_" + std::to_string(c);
            text +=
                std::string("      Begin VB.") + (label ? "Label " : "TextBox ") + name + " \r\n";
            text += line("         ", "Height", 150);
            // The labels share one name, so the index must tell them apart across frames: child 4
            // of frame 2 gets 2 * 49 + 4 = 102.
            if (label) text += line("         ", "Index", f * kPerFrame + c);
            // Seven children to a row: child 10 sits at Left 1020 and Top 400.
            text += line("         ", "Left", 60 + c % 7 * 320) +
                    line("         ", "TabIndex", tabIndex++) +
                    line("         ", "Top", 200 + c / 7 * 200) + line("         ", "Width", 300);
            text += "      End\r\n";
        }
        text += "   End\r\n";
    }
    text += "End\r\nAttribute VB_Name = \"Form1\"\r\n";
    return text;
}

struct OpenForm {
    OpenForm() {
        bench::writePlain(dir.path().toStdString() + "/Form1.frm", formText());
        std::string vbp = dir.path().toStdString() + "/Big.vbp";
        bench::writePlain(vbp, "Type=Exe\r\nForm=Form1.frm\r\nName=\"Big\"\r\n");
        ide.open(vbp);
        setVBInst(&ide);
        window = std::make_unique<vbide::gui::MainWindow>(ide);
        window->resize(1280, 1024);
        window->show();
        ide.activeVBProject()->vbComponents().item("Form1").activate();
        // Handles the events queued by showing the window and activating the form, so that they
        // stay out of the timed loop.
        QCoreApplication::processEvents();
        UPs_Wizard::CntrPropCount = 2;
        UPs_Wizard::CntrPropNames[1] = "TabIndex";
        UPs_Wizard::CntrPropNames[2] = "TabStop";
    }
    // Runs before the members are destroyed, so the pointer is withdrawn while the model still
    // exists.
    ~OpenForm() { setVBInst(nullptr); }

    // Members are destroyed from the bottom up: the window goes before the model it was built on,
    // and the folder with the project files goes last.
    QTemporaryDir dir;
    vbide::model::Ide ide;
    std::unique_ptr<vbide::gui::MainWindow> window;
};

void BM_CaptureThousandControls(benchmark::State& state) {
    OpenForm form;
    for (auto _ : state) {
        UPs_Wizard::VBP_CntrArray_Read("Form1", true, false);
        benchmark::DoNotOptimize(UPs_Wizard::CntrArray.data());
    }
    state.counters["rows"] = static_cast<double>(UPs_Wizard::CntrArray.size() - 1);
}
BENCHMARK(BM_CaptureThousandControls)->Unit(benchmark::kMillisecond);

}  // namespace
