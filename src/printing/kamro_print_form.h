#pragma once

// FormPrintKamro: one form of the active project documented on paper as a table of its
// controls with chosen properties, a bitmap of its designer and a control map (the
// form's outline with every control as a labelled rectangle), with header and footer.

#include <array>
#include <cstdint>
#include <string>

#include "services/ups_fonts.h"
#include "services/ups_vsprinter.h"

class frmFormPrint;

namespace runtime {
class PictureBox;
class PrintEngine;
}  // namespace runtime

namespace Kamro_PrintForm {

inline constexpr int kPropCols = 31;

// The font numbers.
enum FontUse : int { fontMap = 0, fontTable = 1, fontKoFu = 5 };
// What to print, the entries of Inhalt.
enum Content : int { contentBitmap = 0, contentTable = 1, contentMap = 2 };

struct PropCol {
    // A property name, or a pseudo-column in square brackets.
    std::string Bez;
    // The table column's width in characters.
    std::int16_t TabLeng = 5;
    // The column's entry in CntrPropNames during a print.
    std::int16_t PropIdx = 0;
};

struct FormPrintSettings {
    std::array<UPs_Fonts::FontRec, 6> Fonts;
    std::array<std::int16_t, 3> Inhalt{1, 1, 1};
    // 0 "-Full scale-", 1 "640x480", 2 "800x600", 3 "1024x768", 4 "1280x1024".
    std::int16_t BmpVerh = 0;
    // Bit i: column i is written into the map, is a column of the table.
    std::int32_t CntrMap = 0;
    std::int32_t CntrTab = 0;
    std::array<PropCol, kPropCols> PropCols;
    UPs_vsPrinter::PrinterSetup Printer;
    UPs_vsPrinter::KoFuLines KoFu;
};
FormPrintSettings& settings();

// Mode 1 loads the settings, any other mode saves them.
void FormPrint_LaSi_Ini(std::int16_t mode);
void FormPrint_Einst2Ini2Einst(frmFormPrint& wizard, bool toRecord);

// Prints one form with the settings into the preview or on the printer.
void FormPrint_Drucken(const std::string& formName, bool preview);
// The form's outline for the control map, from FormXYInfo.
void FormPrint_MapBackground(runtime::PictureBox& pic);

// The header and footer for the form, one text column without page frame, and a new
// document.
void startFormDocument(runtime::PrintEngine& vsP, const std::string& formName);
// The table, bitmap and map of one form written into the engine's open document,
// with pic as the scratch picture. Used by FormPrint_Drucken and the batch command.
void printForm(runtime::PrintEngine& vsP, const std::string& formName, runtime::PictureBox& pic);

// The text of column i for row r of CntrArray: a property's value ("-" when the control
// lacks it) or a pseudo-column's.
std::string columnText(int column, std::size_t row);

}  // namespace Kamro_PrintForm
