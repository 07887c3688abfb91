/*
 * Runs print jobs on a print engine: picks the printer, sets page, fonts, header and footer, and
 * ends the job in a preview or on paper. vsPrinter_Init comes first and notes the engine's printer
 * and port; the fonts, the header lines and the document follow; vsPrinter_Ende closes the job and
 * puts the noted printer back. The remaining functions move the printer setup and the two header
 * and footer lines between records, settings file and dialog controls. Since the noted printer is
 * kept in one shared pair of strings, jobs must not overlap.
 */
#include "services/ups_vsprinter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
#include <QScreen>
#include <cstdlib>

#include "addin/settings/ups_ini.h"
#include "runtime/ansi.h"
#include "runtime/forms.h"
#include "runtime/guard.h"
#include "runtime/list_index.h"
#include "runtime/print/print_engine.h"
#include "runtime/qt_clock.h"
#include "runtime/ui.h"
#include "runtime/vb_error.h"
#include "runtime/vb_string.h"
#include "runtime/window_services.h"
#include "services/form_druck.h"
#include "services/vb_inst.h"

namespace UPs_vsPrinter {

// Becomes -1 when vsPrinter_Ende has printed successfully. A preview does not touch it, and
// vsPrinter_Ende does not reset it.
std::int16_t PrintDone = 0;

namespace {

constexpr double kTwipsPerInch = 1440;
constexpr int kTwipsPerPixel = 15;
constexpr int kMarginEntries = 21;
constexpr const char* kHeaderDefault = "|%PROJECTNAME|%MODULENAME";
constexpr const char* kFooterDefault = "%DATE  %TIME||Seite: %PAGE";

// The engine's printer before a job, given back after it.
std::string SavedDevice;
// Goes with SavedDevice: vsPrinter_Init fills both, and vsPrinter_Ende uses and then empties them.
std::string SavedPort;

// Walks the engine's devices and their ports as the printer list shows them: each port
// makes the engine's device and port current and adds " on " and its name to the
// device's entry text. visit gets the text, and whether the device's last port was just
// added; it returns true to stop the walk there.
void walkEntries(runtime::PrintEngine& vsP,
                 const std::function<bool(const std::string& text, bool lastPort)>& visit) {
    for (int device = 0; device < vsP.deviceCount(); ++device) {
        std::string text = vsP.deviceName(device);
        // The device must be current before its ports are counted and named.
        vsP.setDevice(text);
        int ports = vsP.portCount();
        for (int port = 0; port < ports; ++port) {
            std::string name = vsP.portName(port);
            vsP.setPort(name);
            // The text grows from port to port: a device X with ports A and B gives "X on A" and
            // then "X on A on B".
            text += " on " + name;
            // Stopping here leaves the matching device and port current, and vsPrinter_Init relies
            // on that to select the printer.
            if (visit(text, port == ports - 1)) return;
        }
    }
}

bool sameEntry(const std::string& a, const std::string& b) {
    return vb::UCase(a) == vb::UCase(b);
}

// The engine's printer and port as they were, as far as they are still there.
void restoreDevice(runtime::PrintEngine& vsP, const std::string& device, const std::string& port) {
    // When the device is gone, the loop ends without a match and the engine keeps its present one.
    // The port is looked up after the device is set, because the port list belongs to the current
    // device.
    for (int i = 0; i < vsP.deviceCount(); ++i) {
        if (vsP.deviceName(i) != device) continue;
        vsP.setDevice(device);
        for (int p = 0; p < vsP.portCount(); ++p) {
            if (vsP.portName(p) == port) vsP.setPort(port);
        }
        return;
    }
}

std::string shortDate() {
    return runtime::toAnsi(
        QLocale().toString(runtime::qtDateTime(runtime::ui().now()).date(), QLocale::ShortFormat));
}

std::string projectName() {
    return runtime::objectOf(VBInst().activeVBProject()).name();
}

}  // namespace

// The engine belongs to the Form_Druck window. A reference from here must not be kept past a
// preview, because vsPrinter_Ende unloads the window afterwards.
runtime::PrintEngine& previewEngine() {
    return runtime::Forms::get<Form_Druck>().vsP;
}

void vsPrinter_Printerlist2Combo(runtime::PrintEngine& vsP, QComboBox& combo,
                                 const std::string& savedName) {
    runtime::guarded("UPs_vsPrinter", "vsPrinter_Printerlist2Combo", [&](runtime::Guard& g) {
        g([&] { vsP.refreshDevices(); });
        if (vsP.deviceCount() == 0 || vsP.portCount() == 0) {
            runtime::ui().msgBox("No printer found !");
            combo.clear();
            return;
        }
        // Noted before the default is looked up and the list is walked, as both change the
        // engine's device.
        std::string device = vsP.device();
        std::string port = vsP.port();
        combo.clear();
        std::string defaultName = g([&] {
            vsP.setDevice("");
            return vsP.device();
        });
        int selected = -1;
        g([&] {
            walkEntries(vsP, [&](const std::string& text, bool lastPort) {
                combo.addItem(runtime::fromAnsi(text));
                // The saved printer wins wherever it stands: found later, it replaces the default;
                // found earlier, it makes selected non-negative and so blocks the default. The
                // default is taken at its last port, where its text is complete.
                if (!savedName.empty() && sameEntry(text, savedName)) selected = combo.count() - 1;
                if (lastPort && selected < 0 && vsP.device() == defaultName)
                    selected = combo.count() - 1;
                return false;
            });
        });
        g([&] { restoreDevice(vsP, device, port); });
        // With neither the saved nor the default printer in the list, the first entry is chosen.
        if (combo.count() > 0) combo.setCurrentIndex(selected >= 0 ? selected : 0);
    });
}

void vsPrinter_Init(runtime::PrintEngine& vsP, const PrinterSetup& setup, std::int16_t& status,
                    bool unitFlag) {
    status = -1;
    runtime::guarded("UPs_vsPrinter", "vsPrinter_Init", [&](runtime::Guard& g) {
        // Has to precede the walk, which moves the engine from printer to printer.
        SavedDevice = vsP.device();
        SavedPort = vsP.port();
        bool found = false;
        g([&] {
            walkEntries(vsP, [&](const std::string& text, bool) {
                // An empty name matches nothing, so a setup without a printer ends in the error
                // message below.
                found = !setup.Name.empty() && sameEntry(text, setup.Name);
                return found;
            });
        });
        if (!found) {
            // The walk ended on the last printer, so the original one is put back before leaving.
            g([&] { restoreDevice(vsP, SavedDevice, SavedPort); });
            runtime::ui().setMousePointer(runtime::vbDefault);
            runtime::ui().msgBox("Error during printer select !");
            return;
        }
        vsP.setPreview(true);
        // Turning the page can swap its width and height, so this comes before they are measured.
        g([&] { vsP.setOrientation(setup.Orient); });
        // The page is measured in both modes, and the differences dx and dy are added to the right
        // and bottom margins. The physical mode is switched on again before the margins are set.
        vsP.setPhysicalPage(true);
        double w1 = vsP.pageWidth();
        double h1 = vsP.pageHeight();
        vsP.setPhysicalPage(false);
        double w0 = vsP.pageWidth();
        double h0 = vsP.pageHeight();
        vsP.setPhysicalPage(true);
        double dx = w1 - w0;
        double dy = h1 - h0;
        // With unitFlag a margin is in tenths of an inch: 20 gives 20 / 10 * 1440 = 2880 twips.
        // With dx at 400 the right margin becomes 3280. Without the flag the value is used as it
        // stands.
        auto twips = [&](int index) {
            double value = setup.Margin[static_cast<std::size_t>(index)];
            return unitFlag ? value / 10 * kTwipsPerInch : value;
        };
        g([&] {
            vsP.setMarginTop(twips(0));
            vsP.setMarginLeft(twips(1));
            vsP.setMarginRight(dx + twips(2));
            vsP.setMarginBottom(dy + twips(3));
        });
        // Reached after printer, orientation and margins; the path without a printer keeps -1.
        status = 0;
    });
}

void vsPrinter_SetFont(runtime::PrintEngine& vsP, const UPs_Fonts::FontRec& font) {
    runtime::guarded("UPs_vsPrinter", "vsPrinter_SetFont", [&](runtime::Guard& g) {
        g([&] { vsP.setFont(UPs_Fonts::printFont(font)); });
        vsP.setTextColor(font.Color);
    });
}

void vsPrinter_KopfFuss(runtime::PrintEngine& vsP, const std::string& moduleName,
                        const UPs_Fonts::FontRec& font, const KoFuLines& lines) {
    runtime::guarded("UPs_vsPrinter", "vsPrinter_KopfFuss", [&](runtime::Guard& g) {
        g([&] { vsP.setHeaderFont(UPs_Fonts::printFont(font)); });
        vsP.setHeaderColor(font.Color);
        if (lines[0].Enabled != 0) {
            std::string text = g([&] { return KoFu_Expand(lines[0].Text, moduleName); });
            vsP.setHeader(text);
        }
        if (lines[1].Enabled != 0) {
            std::string text = g([&] { return KoFu_Expand(lines[1].Text, moduleName); });
            vsP.setFooter(text);
        }
    });
}

std::string KoFu_Expand(const std::string& text, const std::string& moduleName) {
    struct Macro {
        const char* name;
        std::function<std::string()> value;
    };
    // Order matters, because each macro searches the text left by those before it. A project name
    // holding %PAGE is expanded further, one holding %TIME is not. Both spellings of the module
    // macro are accepted, and %PAGE turns into %d instead of a number.
    const Macro macros[] = {
        {"%DATE", shortDate},
        {"%TIME", runtime::timeText},
        {"%PROJECTNAME", projectName},
        {"%MODULNAME", [&] { return moduleName; }},
        {"%PAGE", [] { return std::string("%d"); }},
        {"%MODULENAME", [&] { return moduleName; }},
    };
    std::string expanded = text;
    for (const Macro& macro : macros) {
        std::string_view name = macro.name;
        long at = vb::InStr(1, expanded, name, vb::Compare::Text);
        if (at == 0) continue;
        // Worked out once per macro and just when it occurs, so two %TIME in one line agree and
        // the project is not asked for its name needlessly.
        std::string value = macro.value();
        // The search goes on after what was put in, so that a value that holds the
        // macro itself cannot make the expansion run on forever.
        while (at > 0) {
            // InStr counts from 1, replace from 0. In "A %PAGE" the macro is at 3, so start is 2;
            // with "%d" put in, the search goes on at 2 + 2 + 1 = 5.
            auto start = static_cast<std::size_t>(at - 1);
            expanded.replace(start, name.size(), value);
            at = vb::InStr(static_cast<long>(start + value.size() + 1), expanded, name,
                           vb::Compare::Text);
        }
    }
    return expanded;
}

void vsPrinter_Ende(bool preview) {
    runtime::guarded("UPs_vsPrinter", "vsPrinter_Ende", [&](runtime::Guard& g) {
        Form_Druck& window = runtime::Forms::get<Form_Druck>();
        runtime::PrintEngine& vsP = window.vsP;
        // The document has to be closed before it can be shown or printed.
        vsP.endDoc();
        QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        if (preview) {
            runtime::ui().setMousePointer(runtime::vbDefault);
            // The preview window is a square of nine tenths of the usable screen height: 1000
            // pixels give 900.
            int side = screen.height() * 9 / 10;
            window.setGeometry(screen.left(), screen.top(), side, side);
            // Returns when the user closes the preview, so the printer is put back after that and
            // not while it is open.
            runtime::windowServices().showModal(window);
        } else {
            window.setGeometry(screen.left(), screen.top(),
                               static_cast<int>(vsP.pageWidth()) / kTwipsPerPixel,
                               static_cast<int>(vsP.pageHeight()) / kTwipsPerPixel);
            // Done counts only what reached a printer or a file.
            if (g([&] { return vsP.printDoc(); })) PrintDone = -1;
        }
        // Must come before the unload below, because vsP belongs to the window.
        g([&] { restoreDevice(vsP, SavedDevice, SavedPort); });
        SavedDevice.clear();
        SavedPort.clear();
        // The user closed the preview: the window and its engine go.
        if (preview) runtime::Forms::unload<Form_Druck>();
    });
}

// As with Font_LaSi, mode 1 loads and any other mode saves. Without stored entries both lines are
// on with their default texts, the printer name is empty, the orientation is 0 and each margin is
// 20.
void vsPrinter_LaSi_DrKoFu(std::int16_t mode, const std::string& baseName, PrinterSetup& setup,
                           KoFuLines& lines) {
    runtime::guarded("UPs_vsPrinter", "vsPrinter_LaSi_DrKoFu", [&](runtime::Guard& g) {
        using UPs_Ini::Ini_GetLong;
        using UPs_Ini::Ini_GetString;
        using UPs_Ini::Ini_PutVar;
        const std::string defaults[] = {kHeaderDefault, kFooterDefault};
        for (int i = 0; i < 2; ++i) {
            std::string n = std::to_string(i);
            KoFuLine& line = lines[static_cast<std::size_t>(i)];
            if (mode == 1) {
                // Loads -1 as the default for "on" while the check boxes deliver 1, so readers
                // must test for non-zero and not for one value.
                line.Enabled = g([&] { return vb::CInt(Ini_GetLong(baseName, "KoFu" + n, -1)); });
                line.Text = Ini_GetString(baseName, "KoFuT" + n, defaults[i]);
            } else {
                Ini_PutVar(baseName, "KoFu" + n, line.Enabled);
                Ini_PutVar(baseName, "KoFuT" + n, line.Text);
            }
        }
        if (mode == 1) {
            setup.Name = Ini_GetString(baseName, "dr_Name", "");
            setup.Orient = g([&] { return vb::CInt(Ini_GetLong(baseName, "dr_Orient", 0)); });
        } else {
            Ini_PutVar(baseName, "dr_Name", setup.Name);
            Ini_PutVar(baseName, "dr_Orient", setup.Orient);
        }
        for (int i = 0; i < 4; ++i) {
            // The numbers 0 to 3 stand for top, left, right and bottom, the order in which
            // vsPrinter_Init reads them. Changing it would mix up margins already stored.
            std::string key = "dr_Rand" + std::to_string(i);
            std::int16_t& margin = setup.Margin[static_cast<std::size_t>(i)];
            if (mode == 1)
                margin = g([&] { return vb::CInt(Ini_GetLong(baseName, key, 20)); });
            else
                Ini_PutVar(baseName, key, margin);
        }
    });
}

// toRecords picks the direction: true reads the controls into the records, false fills the
// controls from them. The settings file is not touched; vsPrinter_LaSi_DrKoFu does that.
void vsPrinter_Einst2Ini2Einst_DrKoFu(const DrKoFuControls& window, bool toRecords,
                                      PrinterSetup& setup, KoFuLines& lines) {
    runtime::guarded("UPs_vsPrinter", "vsPrinter_Einst2Ini2Einst_DrKoFu", [&](runtime::Guard& g) {
        if (toRecords) {
            for (std::size_t i = 0; i < 2; ++i) {
                lines[i].Enabled = window.chkKoFu[i]->isChecked() ? 1 : 0;
                lines[i].Text = runtime::toAnsi(window.txtKoFu[i]->text());
            }
            setup.Name = runtime::toAnsi(window.cmbDrucker->currentText());
            // The list position itself is stored, so the order of the entries is part of the saved
            // format; with nothing selected it is -1.
            setup.Orient = static_cast<std::int16_t>(window.cmbOrient->currentIndex());
            // Margins are list positions too. With the entries from marginEntries, position 7 is
            // the text for 0.7 and the value 7 in tenths.
            for (std::size_t i = 0; i < 4; ++i)
                setup.Margin[i] = static_cast<std::int16_t>(window.cmbRand[i]->currentIndex());
            return;
        }
        for (std::size_t i = 0; i < 2; ++i) {
            window.chkKoFu[i]->setChecked(std::abs(lines[i].Enabled) != 0);
            window.txtKoFu[i]->setText(runtime::fromAnsi(lines[i].Text));
        }
        g([&] { runtime::setListIndex(*window.cmbOrient, setup.Orient); });
        for (std::size_t i = 0; i < 4; ++i)
            g([&] { runtime::setListIndex(*window.cmbRand[i], setup.Margin[i]); });
    });
}

// Builds the texts 0.0 to 2.0 with the locale's decimal sign. Each position equals its value in
// tenths, so an entry added in front or left out would shift the stored margins. The default
// margin of 20 is the last entry, and a higher one needs a larger kMarginEntries.
QStringList marginEntries() {
    QStringList entries;
    for (int i = 0; i < kMarginEntries; ++i)
        entries << QLocale().toString(i / 10.0, 'f', 1);
    return entries;
}

}  // namespace UPs_vsPrinter
