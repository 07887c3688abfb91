#pragma once

// SourcePrintKamro: chosen procedures of a code module printed as a listing, procedure
// header lines, keywords, remarks, strings and other code each in a font of its own, in
// columns, with a page frame, a header and a footer.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "services/ups_fonts.h"
#include "services/ups_vsprinter.h"

class QListWidget;
class frmSourcePrint;

namespace runtime {
class PrintEngine;
}

namespace vbide {
class CodeModule;
}

namespace Kamro_PrintSource {

// The styles of a listing, the numbers of their fonts.
enum Style : int {
    styleHeader = 0,  // a procedure's declaration line
    styleKeyword = 1,
    styleRemark = 2,
    styleCode = 3,
    styleString = 4,
    styleKoFu = 5,  // header and footer
};
// A piece printed in the font of the text before it.
inline constexpr int kCurrentFont = -1;

struct SourcePrintSettings {
    std::array<UPs_Fonts::FontRec, 6> Fonts;
    std::int16_t Columns = 2;
    std::int16_t PageFrame = 7;
    UPs_vsPrinter::PrinterSetup Printer;
    UPs_vsPrinter::KoFuLines KoFu;
};
SourcePrintSettings& settings();

// The keywords printed in the keyword style, upper-cased, from 1.
class KeywordTable {
public:
    std::vector<std::string> KeywordList{""};
    std::int32_t KeywordCount = 0;

    void add(std::string upperCased);
    bool contains(const std::string& upperCased) const { return index_.contains(upperCased); }

private:
    std::unordered_set<std::string> index_;
};
KeywordTable& keywords();
// Rebuilds the table from the keys "w1" to "w9" of section "Keywords": each value lists
// words, each followed by "|".
void buildKeywordList();

struct Piece {
    int style;  // a Style, or kCurrentFont
    std::string text;
    friend bool operator==(const Piece&, const Piece&) = default;
};
// The pieces of a code line (not a procedure's header line): one blank is added at each
// end; a remark (' or Rem after a blank or colon) runs to the end of the line, a string
// from quote to quote; the other words end with the blank or colon after them and are
// keywords or code; a lone blank or colon keeps the font of the text before it.
std::vector<Piece> cutLine(std::string_view line, const KeywordTable& keywords);

// A part of a module to print: count lines from first; the header line (0 for none)
// prints whole in the header style.
struct Section {
    int first = 1;
    int count = 0;
    int headerLine = 0;
};
// The part of the module that entry e of ProcTable stands for.
Section sectionOfEntry(vbide::CodeModule& module, int entry);
// The declarations and every procedure of the module, in the module's order: together
// every line once.
std::vector<Section> moduleSections(vbide::CodeModule& module);

void SourcePrint_LaSi_Ini(std::int16_t mode);
void SourcePrint_Einst2Ini2Einst(frmSourcePrint& wizard, bool toRecord);
// Prints the selected entries of the list (ProcTable entries in their item data) of the
// tool's code module, in the list's order.
void SourcePrint_Drucken(QListWidget& list, bool preview);
void SourcePrint_Satz2Printer(runtime::PrintEngine& vsP, const std::string& text,
                              std::int16_t style);

// The header, footer, columns and frame of a listing of the module, and its document
// started.
void startListing(runtime::PrintEngine& vsP, const std::string& moduleName);
void printSection(runtime::PrintEngine& vsP, vbide::CodeModule& module, const Section& section);

// Whole modules, declarations and procedures in the module's order, in one document
// (started here, left open), each from a new page with its own header and footer.
struct ListedModule {
    std::string name;
    vbide::CodeModule* code;
};
void printModules(runtime::PrintEngine& vsP, const std::vector<ListedModule>& modules);

// The code module the tool prints, from its start until the wizard closes.
vbide::CodeModule*& sourceModule();

}  // namespace Kamro_PrintSource
