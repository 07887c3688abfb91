#pragma once

// Printer and page services of the print tools: the printer list, the start of a print
// job with its page set-up, fonts, header and footer with their macros, the end of a
// job in the preview or on the printer, and the settings they keep.

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "services/ups_fonts.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace runtime {
class PrintEngine;
}

namespace UPs_vsPrinter {

struct PrinterSetup {
    std::string Name;         // an entry of the printer list; empty = none chosen
    std::int16_t Orient = 0;  // 0 portrait, 1 landscape
    std::array<std::int16_t, 4> Margin{20, 20, 20, 20};  // top, left, right, bottom; 1/10 inch
};

struct KoFuLine {
    std::int16_t Enabled = -1;
    std::string Text;
};
// 0 the header, 1 the footer.
using KoFuLines = std::array<KoFuLine, 2>;

// -1 once a document went to the printer; the print tools reset it when they start.
extern std::int16_t PrintDone;

// The controls of a wizard that the printer and header/footer settings go between.
struct DrKoFuControls {
    std::array<QCheckBox*, 2> chkKoFu{};
    std::array<QLineEdit*, 2> txtKoFu{};
    QComboBox* cmbDrucker = nullptr;
    QComboBox* cmbOrient = nullptr;
    std::array<QComboBox*, 4> cmbRand{};
};

// The engine of the preview window, which every print job uses; the (hidden) window is
// loaded when it is not.
runtime::PrintEngine& previewEngine();

// Fills the box with one entry per port of each of the engine's devices, "device on
// port", a device's later ports adding to its earlier entry ("P on A", "P on A on B"),
// and selects the saved entry, else the default printer's last entry, else the first.
void vsPrinter_Printerlist2Combo(runtime::PrintEngine& vsP, QComboBox& combo,
                                 const std::string& savedName);
// Chooses the setup's printer and port and sets the page up for a new document; status
// 0 when ready, -1 (after a message) when the printer is not there. With the unit flag
// the margins are tenths of an inch, else twips.
void vsPrinter_Init(runtime::PrintEngine& vsP, const PrinterSetup& setup, std::int16_t& status,
                    bool unitFlag);
void vsPrinter_SetFont(runtime::PrintEngine& vsP, const UPs_Fonts::FontRec& font);
// The header and footer font, and the enabled lines with their macros expanded.
void vsPrinter_KopfFuss(runtime::PrintEngine& vsP, const std::string& moduleName,
                        const UPs_Fonts::FontRec& font, const KoFuLines& lines);
// Ends the document of the preview window's engine: shows the preview, or prints.
void vsPrinter_Ende(bool preview);
// Mode 1 loads, any other mode saves the setup and the lines in the section baseName.
void vsPrinter_LaSi_DrKoFu(std::int16_t mode, const std::string& baseName, PrinterSetup& setup,
                           KoFuLines& lines);
void vsPrinter_Einst2Ini2Einst_DrKoFu(const DrKoFuControls& window, bool toRecords,
                                      PrinterSetup& setup, KoFuLines& lines);

// A header or footer text with its macros replaced: %DATE, %TIME, %PROJECTNAME,
// %MODULNAME, %PAGE (by the engine's "%d") and %MODULENAME, in this order, without
// regard to case.
std::string KoFu_Expand(const std::string& text, const std::string& moduleName);

// The margin entries of the wizards: 0.0 to 2.0 inches in tenths, in the system's
// decimal sign.
QStringList marginEntries();

}  // namespace UPs_vsPrinter
