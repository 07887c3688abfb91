// A code line cut into pieces of the listing's styles, and the pieces on the engine.

#include <algorithm>

#include "printing/kamro_print_source.h"
#include "runtime/guard.h"
#include "runtime/print/print_engine.h"
#include "runtime/vb_string.h"
#include "services/ups_wizard.h"
#include "vbide/api/code.h"
#include "vbide/api/components.h"

namespace Kamro_PrintSource {

// Collects characters in pending and writes them out as a piece at each separator, quote or
// remark. Nothing is dropped: the texts of the pieces joined together give the line with its two
// added blanks. For x = "a" the pieces are a lone blank, "x " and "= " as code, the quoted string,
// and a lone blank.
std::vector<Piece> cutLine(std::string_view line, const KeywordTable& keywords) {
    std::vector<Piece> pieces;
    auto write = [&](std::string text, int style) {
        if (!text.empty()) pieces.push_back({style, std::move(text)});
    };
    // The leading blank lets a Rem at the very start of the line be recognised, the trailing one
    // flushes the last word. After the loop, pending can therefore hold text only inside an
    // unclosed string.
    std::string t = std::string(" ").append(line).append(" ");
    std::string pending;
    bool inString = false;
    // How much of a Rem after a blank or colon has been seen: 1 the separator, 2 R, 3 E,
    // 4 M.
    int rem = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        char c = t[i];
        pending += c;
        switch (vb::UCaseChar(c)) {
            case '"':
                // A doubled quote inside a string closes it and at once opens the next, so "a""b"
                // becomes two string pieces that print without a seam.
                if (inString) {
                    write(pending, styleString);
                    pending.clear();
                    inString = false;
                } else {
                    // The quote just added belongs to the string, so it is taken off before the
                    // text in front of it, such as Len( in a call, is written as code.
                    pending.pop_back();
                    write(pending, styleCode);
                    pending = '"';
                    inString = true;
                }
                break;
            case '\'':
                if (!inString) {
                    write(pending + t.substr(i + 1), styleRemark);
                    return pieces;
                }
                break;
            // A letter out of the sequence ends it: "Remm" or "RRem" is no Rem.
            case 'R':
                // The count moves on only from the step directly before. For " Rem " it runs 1, 2,
                // 3, 4, and the closing blank finds 4; the switch works on the upper-cased letter,
                // so "rem" counts too.
                if (!inString) rem = rem == 1 ? 2 : 0;
                break;
            case 'E':
                if (!inString) rem = rem == 2 ? 3 : 0;
                break;
            case 'M':
                if (!inString) rem = rem == 3 ? 4 : 0;
                break;
            case ' ':
            case ':':
                // Blanks and colons inside a string neither split it nor start a Rem.
                if (inString) break;
                if (rem == 4) {
                    // Here pending is the word Rem with its separator; the separator before it has
                    // already been written as a piece of its own.
                    write(pending + t.substr(i + 1), styleRemark);
                    return pieces;
                }
                // The length includes the separator itself, so 1 means that no word stood before
                // it.
                if (pending.size() > 1) {
                    bool keyword = keywords.contains(vb::UCase(vb::TrimView(pending)));
                    write(pending, keyword ? styleKeyword : styleCode);
                } else {
                    write(pending, kCurrentFont);
                }
                pending.clear();
                rem = 1;
                break;
            default:
                rem = 0;
        }
    }
    // A string the line does not close is printed all the same.
    if (inString) write(pending, styleString);
    return pieces;
}

// The style indexes the font array unchecked and must be 0 to 5; kCurrentFont has to be filtered
// out by the caller, as printLine does. The font and colour stay set on the engine, and that is
// what a kCurrentFont piece prints in.
void SourcePrint_Satz2Printer(runtime::PrintEngine& vsP, const std::string& text,
                              std::int16_t style) {
    runtime::guarded("Kamro_PrintSource", "SourcePrint_Satz2Printer", [&](runtime::Guard& g) {
        const UPs_Fonts::FontRec& font = settings().Fonts[static_cast<std::size_t>(style)];
        g([&] { vsP.setFont(UPs_Fonts::printFont(font)); });
        vsP.setTextColor(font.Color);
        g([&] { vsP.appendText(text); });
    });
}

namespace {

// A header line skips cutLine, so its keywords and strings get no style of their own; it also
// loses its indentation through Trim.
void printLine(runtime::PrintEngine& vsP, std::string_view line, bool headerLine) {
    if (headerLine) {
        SourcePrint_Satz2Printer(vsP, vb::Trim(line), styleHeader);
    } else {
        for (const Piece& piece : cutLine(line, keywords())) {
            if (piece.style == kCurrentFont)
                vsP.appendText(piece.text);
            else
                SourcePrint_Satz2Printer(vsP, piece.text, static_cast<std::int16_t>(piece.style));
        }
    }
    vsP.appendText("\r\n");
}

}  // namespace

// The text is fetched in one call and cut at the line breaks. The views point into text, which
// must stay alive and unchanged during the loop.
void printSection(runtime::PrintEngine& vsP, vbide::CodeModule& module, const Section& section) {
    runtime::guarded("Kamro_PrintSource", "printSection", [&](runtime::Guard& g) {
        if (section.count <= 0) return;
        std::string text = g([&] { return module.lines(section.first, section.count); });
        std::string_view rest = text;
        for (int line = section.first; line < section.first + section.count; ++line) {
            std::size_t end = rest.find("\r\n");
            std::string_view current = rest.substr(0, end);
            // Counting in the module's own line numbers allows the comparison with headerLine; a
            // headerLine of 0 matches none, as lines start at 1.
            g([&] { printLine(vsP, current, line == section.headerLine); });
            // Ends the loop when the text holds fewer lines than the section claims.
            if (end == std::string_view::npos) break;
            rest.remove_prefix(end + 2);
        }
    });
}

Section sectionOfEntry(vbide::CodeModule& module, int entry) {
    const auto& table = UPs_Wizard::ProcTable;
    auto index = static_cast<std::size_t>(entry);
    if (table.ProcKind.at(index) == -1) return {1, module.countOfDeclarationLines(), 0};
    const std::string& name = table.ProcName.at(index);
    auto kind = static_cast<vbide::ProcKind>(table.ProcKind.at(index));
    return {module.procStartLine(name, kind), module.procCountLines(name, kind),
            module.procBodyLine(name, kind)};
}

std::vector<Section> moduleSections(vbide::CodeModule& module) {
    std::vector<Section> sections;
    int declarations = module.countOfDeclarationLines();
    if (declarations > 0) sections.push_back({1, declarations, 0});
    int last = module.countOfLines();
    // The loop condition also guarantees line <= last, which std::clamp needs for its bounds.
    for (int line = declarations + 1; line <= last;) {
        vbide::ProcedureRef proc = module.procOfLine(line);
        int end = line;
        int header = 0;
        if (!proc.name.empty()) {
            // Last line of the procedure: a start of 11 and a count of 6 give 16. A line that
            // belongs to no procedure keeps end = line and becomes a section of one line without a
            // header.
            end = module.procStartLine(proc.name, proc.kind) +
                  module.procCountLines(proc.name, proc.kind) - 1;
            header = module.procBodyLine(proc.name, proc.kind);
        }
        // Every line is printed once, whatever the module reports.
        end = std::clamp(end, line, last);
        // The section starts at line, not at the reported start of the procedure, so it joins the
        // previous one without overlap. As end is at least line, each pass moves on and the loop
        // ends.
        sections.push_back({line, end - line + 1, header});
        line = end + 1;
    }
    return sections;
}

}  // namespace Kamro_PrintSource
