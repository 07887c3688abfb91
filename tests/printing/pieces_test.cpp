// A code line cut into the listing's pieces, text in and (style, text) pieces out, byte
// for byte. Style -1 is a lone blank or colon, printed in the font of the text before it.

#include <gtest/gtest.h>

#include "printing/kamro_print_source.h"

namespace {

using Kamro_PrintSource::cutLine;
using Kamro_PrintSource::KeywordTable;
using Kamro_PrintSource::Piece;

// Not a style of its own: the piece is printed in whatever font is set at that point.
constexpr int kCurrent = Kamro_PrintSource::kCurrentFont;
constexpr int kKeyword = Kamro_PrintSource::styleKeyword;
constexpr int kRemark = Kamro_PrintSource::styleRemark;
constexpr int kCode = Kamro_PrintSource::styleCode;
constexpr int kString = Kamro_PrintSource::styleString;

// The name is shown when the case fails. The line stands without its line end and without the
// blanks that cutLine adds.
struct Case {
    const char* name;
    std::string line;
    std::vector<Piece> pieces;
};

// The words are entered in capitals, while the cases write them in any spelling. REM is among them
// too, yet a Rem line has to come out as a remark and not as a keyword.
KeywordTable keywordsIfThen() {
    KeywordTable table;
    for (const char* word : {"IF", "THEN", "DIM", "AS", "LONG", "REM"})
        table.add(word);
    return table;
}

TEST(Pieces, EveryLineComesOutInItsPieces) {
    // A line gets one blank in front and one behind. A word ends at a blank or colon and takes it
    // along, a string ends at its quote, and a remark runs to the end. So "x = 1 ' note" gives "
    // ", "x ", "= ", "1 " and "' note ". After a string the blank has no word to join and becomes
    // a piece of its own. A keyword counts only with a blank behind it: "If " is one, "Then:" is
    // code. A doubled quote simply ends one string and begins the next.
    const Case cases[] = {
        {"code and a remark",
         "x = 1 ' note",
         {{kCurrent, " "}, {kCode, "x "}, {kCode, "= "}, {kCode, "1 "}, {kRemark, "' note "}}},
        {"Rem after a colon",
         "x = 1: Rem note",
         {{kCurrent, " "},
          {kCode, "x "},
          {kCode, "= "},
          {kCode, "1:"},
          {kCurrent, " "},
          {kRemark, "Rem note "}}},
        {"Remark is a name",
         "Remark = 2",
         {{kCurrent, " "}, {kCode, "Remark "}, {kCode, "= "}, {kCode, "2 "}}},
        {"Rem-like words are names",
         "Remm = Reme:RRem",
         {{kCurrent, " "}, {kCode, "Remm "}, {kCode, "= "}, {kCode, "Reme:"}, {kCode, "RRem "}}},
        {"Rem at the start", "REM all of it", {{kCurrent, " "}, {kRemark, "REM all of it "}}},
        {"a string with an apostrophe and Rem",
         "s = \"it's Rem \"",
         {{kCurrent, " "},
          {kCode, "s "},
          {kCode, "= "},
          {kString, "\"it's Rem \""},
          {kCurrent, " "}}},
        {"a doubled quote",
         "s = \"a\"\"b\"",
         {{kCurrent, " "},
          {kCode, "s "},
          {kCode, "= "},
          {kString, "\"a\""},
          {kString, "\"b\""},
          {kCurrent, " "}}},
        {"keywords with a blank, not with a colon",
         "If x Then:y = 1",
         {{kCurrent, " "},
          {kKeyword, "If "},
          {kCode, "x "},
          {kCode, "Then:"},
          {kCode, "y "},
          {kCode, "= "},
          {kCode, "1 "}}},
        {"keywords in any case",
         "dim n as long",
         {{kCurrent, " "},
          {kKeyword, "dim "},
          {kCode, "n "},
          {kKeyword, "as "},
          {kKeyword, "long "}}},
        {"an unterminated string is printed",
         "s = \"open",
         {{kCurrent, " "}, {kCode, "s "}, {kCode, "= "}, {kString, "\"open "}}},
        {"indentation",
         "    x = 1",
         {{kCurrent, " "},
          {kCurrent, " "},
          {kCurrent, " "},
          {kCurrent, " "},
          {kCurrent, " "},
          {kCode, "x "},
          {kCode, "= "},
          {kCode, "1 "}}},
        {"an empty line", "", {{kCurrent, " "}, {kCurrent, " "}}},
        {"tabs stay in their word", "x\t= 1", {{kCurrent, " "}, {kCode, "x\t= "}, {kCode, "1 "}}},
        {"Windows-1252 letters",
         "\xC4nderung = \"\xE4\xF6\xFC\" ' \xB5s",
         {{kCurrent, " "},
          {kCode, "\xC4nderung "},
          {kCode, "= "},
          {kString, "\"\xE4\xF6\xFC\""},
          {kCurrent, " "},
          {kRemark, "' \xB5s "}}},
        // Shift-JIS: the trail bytes 0x5C and 0x52 ('R') stay with their lead bytes.
        {"double-byte text",
         "s = \"\x83\x5C\x82\x52\" ' \x83\x5C",
         {{kCurrent, " "},
          {kCode, "s "},
          {kCode, "= "},
          {kString, "\"\x83\x5C\x82\x52\""},
          {kCurrent, " "},
          {kRemark, "' \x83\x5C "}}},
    };
    KeywordTable keywords = keywordsIfThen();
    for (const Case& c : cases) {
        std::vector<Piece> pieces = cutLine(c.line, keywords);
        // A mismatch doesn't end the loop, so one run names every failing case.
        EXPECT_EQ(pieces, c.pieces) << c.name;
        std::string joined;
        for (const Piece& piece : pieces)
            joined += piece.text;
        // Checks the table of cases as well: expected pieces that drop or repeat a character of
        // their line fail here even if cutLine returns just those.
        EXPECT_EQ(joined, " " + c.line + " ") << c.name << ": every character once";
    }
}

}  // namespace

namespace Kamro_PrintSource {
// GoogleTest finds this function through the namespace of Piece, so it can't move into the unnamed
// namespace above. It makes a failed comparison show the style's number and the text in quotes,
// where leading and trailing blanks can be seen.
void PrintTo(const Piece& piece, std::ostream* out) {
    *out << "(" << piece.style << ", \"" << piece.text << "\")";
}
}  // namespace Kamro_PrintSource
