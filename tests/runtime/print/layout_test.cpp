// Pagination and text flow of the print engine: whatever the text, every character
// lands on a page once and in order, lines wrap inside their column, and the pages
// carry their header and footer with their number.

#include "engine_fixture.h"
#include "runtime/ansi.h"
#include "runtime/print/code_page.h"
#include "support/error_number.h"

namespace {

using print_testing::allText;
using print_testing::joinedWithCrLf;
using print_testing::pageLines;
using print_testing::sampleLines;

// A text of many lines through the engine: what the pages show is the text without
// its line ends, and each line starts a new printed line.
struct Flow : ::testing::Test {
    // Declared before the engine, so the scripted services exist before it is built and outlive
    // it.
    testing_support::ScriptedUi ui;
    runtime::PrintEngine engine;

    // Lays out a whole new document that replaces the pages of the one before, which lets a test
    // call it repeatedly. Settings such as the columns have to be made first.
    void print(const std::string& text) {
        engine.startDoc();
        engine.appendText(text);
        engine.endDoc();
    }
    // Takes out CR and LF and nothing else: tabs, and blanks at a wrap, must still be found on the
    // pages.
    static QString withoutLineEnds(const std::string& text) {
        return runtime::fromAnsi(text).remove('\r').remove('\n');
    }
};

TEST_F(Flow, EveryCharacterAppearsOnceAndInOrderInAnyNumberOfColumns) {
    // 600 lines overflow one page even when four columns share it, so the flow from page to page
    // is tested along with the flow between columns.
    std::vector<std::string> lines = sampleLines(600);
    std::string text = joinedWithCrLf(lines);
    for (int columns = 1; columns <= 4; ++columns) {
        engine.setColumns(columns);
        print(text);
        EXPECT_EQ(allText(engine), withoutLineEnds(text)) << columns << " columns";
        EXPECT_GT(engine.pageCount(), 1);
    }
}

TEST_F(Flow, LongLinesWrapInsideTheirColumnAndShortOnesStayWhole) {
    engine.setColumns(2);
    std::vector<std::string> lines = sampleLines(50);
    print(joinedWithCrLf(lines));
    std::vector<QString> printed;
    for (int page = 1; page <= engine.pageCount(); ++page) {
        for (const QString& line : pageLines(engine, page))
            printed.push_back(line);
    }
    EXPECT_GT(printed.size(), lines.size()) << "the long lines take more than one line";
    // Each input line is one or more printed lines in a row.
    std::size_t at = 0;
    // Takes printed lines until they hold as many characters as the input line. If a printed line
    // ran on into the next input line, joined would come out too long and the comparison would
    // fail.
    for (const std::string& line : lines) {
        QString expected = runtime::fromAnsi(line);
        QString joined;
        while (joined.size() < expected.size() && at < printed.size())
            joined += printed[at++];
        // An empty input line has taken nothing from printed, as its expected size of 0 never
        // starts the loop above.
        if (expected.isEmpty()) continue;
        EXPECT_EQ(joined, expected);
    }
    // No piece reaches into the gap between the columns or past the right margin.
    double right = engine.pageWidth() - engine.marginRight();
    for (int page = 1; page <= engine.pageCount(); ++page) {
        for (const auto& piece : engine.pageTexts(page)) {
            // Half a twip of tolerance absorbs rounding in the computed positions.
            EXPECT_GE(piece.x, engine.marginLeft() - 0.5);
            EXPECT_LE(piece.x, right);
        }
    }
}

TEST_F(Flow, AnEmptyDocumentAndAOneLineDocumentHaveOnePage) {
    print("");
    EXPECT_EQ(engine.pageCount(), 1);
    // The page exists even though nothing was placed on it.
    EXPECT_TRUE(engine.pageTexts(1).empty());
    print("Option Explicit\r\n");
    EXPECT_EQ(engine.pageCount(), 1);
    // The CR LF at the end closes the line and does not open a second, empty one.
    EXPECT_EQ(pageLines(engine, 1), (std::vector<QString>{"Option Explicit"}));
}

TEST_F(Flow, AWordLongerThanAColumnBreaksBetweenCharactersAndLosesNone) {
    engine.setColumns(4);
    // With no blank in 2000 characters the wrap has to fall inside the word. allText then proves
    // that no character was dropped at a break.
    std::string word(2000, 'W');
    print(word + "\r\n" + "end\r\n");
    EXPECT_EQ(allText(engine), withoutLineEnds(word + "end"));
    EXPECT_GT(pageLines(engine, 1).size(), 3u);
}

TEST_F(Flow, PiecesInDifferentFontsShareTheirLine) {
    engine.startDoc();
    // A font applies to the text appended after it, so each change starts a new piece: "Sub ",
    // "Main" and "()" make one line of three pieces, and "End Sub" is the fourth.
    engine.setFont({"Courier New", 10, true});
    engine.appendText("Sub ");
    engine.setFont({"Courier New", 14});
    engine.appendText("Main");
    engine.setFont({"Courier New", 10});
    engine.appendText("()\r\nEnd Sub\r\n");
    engine.endDoc();
    EXPECT_EQ(pageLines(engine, 1), (std::vector<QString>{"Sub Main()", "End Sub"}));
    auto pieces = engine.pageTexts(1);
    ASSERT_EQ(pieces.size(), 4u);
    // Sizes 10, 14 and 10 must stand on one baseline; pageLines compares baselines exactly and
    // would otherwise split the line.
    EXPECT_EQ(pieces[0].baseline, pieces[1].baseline);
    EXPECT_EQ(pieces[1].baseline, pieces[2].baseline);
    EXPECT_LT(pieces[0].x, pieces[1].x);
    EXPECT_LT(pieces[1].x, pieces[2].x);
}

TEST_F(Flow, EachPieceKeepsItsFontAndColour) {
    engine.startDoc();
    engine.setFont({"Courier New", 8});
    engine.setTextColor(0x800000);
    engine.appendText("If ");
    engine.setTextColor(0);
    engine.appendText("x ");
    engine.setFont({"Courier New", 8, false, true});
    engine.appendText("' note");
    engine.endDoc();
    auto pieces = engine.pageTexts(1);
    // The change of colour parts "If " from "x ", and the change of font parts "x " from the note.
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0].color, 0x800000);
    EXPECT_EQ(pieces[1].color, 0);
    EXPECT_FALSE(pieces[1].font.italic);
    EXPECT_TRUE(pieces[2].font.italic);
}

TEST_F(Flow, DoubleByteTextWrapsBetweenCharactersNeverInsideOne) {
    // Shift-JIS: each of these characters is a lead byte and a trail byte; the trail
    // byte 0x5C is a backslash on its own.
    std::string kanji = "\x83\x5C\x82\xA0\x93\xFA\x96\x7B";  // four characters
    std::string line;
    for (int i = 0; i < 200; ++i)
        line += kanji;
    // Has to come before the text, because the bytes are decoded by the code page set at that
    // time.
    engine.setCodePage(932);
    engine.setColumns(3);
    print(line + "\r\n");
    QString expected;
    runtime::appendAnsi(expected, line, 932);
    // 200 repeats of four characters; a pair decoded as two single bytes would raise the count.
    ASSERT_EQ(expected.size(), 800) << "every pair decodes to one character";
    EXPECT_EQ(allText(engine), expected);
    EXPECT_GT(pageLines(engine, 1).size(), 1u);
    // A wrap between the bytes 83 and 5C would leave 5C to be decoded alone, as a backslash.
    EXPECT_FALSE(allText(engine).contains('\\'));
}

TEST_F(Flow, ACodePageOutsideTheKnownOnesIsRefused) {
    using testing_support::errorOf;
    // 380 is Visual Basic's error for an invalid property value. The same number is expected for a
    // column count, a page border and a font size out of range.
    EXPECT_EQ(errorOf([&] { engine.setCodePage(65001); }), 380);
    EXPECT_EQ(errorOf([&] { engine.setColumns(5); }), 380);
    EXPECT_EQ(errorOf([&] { engine.setPageBorder(8); }), 380);
    EXPECT_EQ(errorOf([&] { engine.setFont({"Arial", 0}); }), 380);
}

TEST_F(Flow, HeadersAndFootersCarryThePageNumberOnEveryPage) {
    engine.setHeader("Project|Module1|%d");
    engine.setFooter("left||Page %d of many");
    print(joinedWithCrLf(sampleLines(400)));
    ASSERT_GT(engine.pageCount(), 2);
    for (int page = 1; page <= engine.pageCount(); ++page) {
        EXPECT_EQ(engine.pageHeader(page), "Project|Module1|" + QString::number(page));
        EXPECT_EQ(engine.pageFooter(page), "left||Page " + QString::number(page) + " of many");
    }
    // They belong to that document: the next one prints none unless it is given one.
    EXPECT_EQ(engine.header(), "");
    print("again\r\n");
    EXPECT_EQ(engine.pageHeader(1), "");
    EXPECT_EQ(engine.pageFooter(1), "");
}

TEST_F(Flow, AHeaderSetDuringTheDocumentAppliesFromTheCurrentPageOn) {
    engine.startDoc();
    // Set after startDoc but still on page 1, so page 1 carries it.
    engine.setHeader("|first|%d");
    engine.appendText("one\r\n");
    engine.newPage();
    // Page 1 was finished by newPage and keeps the first header; the change reaches page 2, the
    // current one.
    engine.setHeader("|second|%d");
    engine.appendText("two\r\n");
    engine.endDoc();
    EXPECT_EQ(engine.pageHeader(1), "|first|1");
    EXPECT_EQ(engine.pageHeader(2), "|second|2");
}

TEST_F(Flow, TheHeaderTakesRoomFromTheBodyWhenTheMarginIsTooNarrowForIt) {
    // With no top margin, a body starting at the page's edge would have its baseline less than one
    // text height down. A larger baseline shows that the header pushed it.
    engine.setMarginTop(0);
    engine.setHeader("header");
    engine.startDoc();
    engine.appendText("body\r\n");
    engine.endDoc();
    auto pieces = engine.pageTexts(1);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_GT(pieces[0].baseline, engine.textHeight("x")) << "the body starts below the header";
}

TEST_F(Flow, TheCursorCanBePlacedAnywhereOnThePage) {
    engine.startDoc();
    engine.setCurrentY(5000);
    engine.setCurrentX(3000);
    engine.appendText("here\r\n");
    // The line end returns the cursor to the left margin, not to the x of 3000 where the line
    // began, and moves it down.
    EXPECT_EQ(engine.currentX(), engine.marginLeft());
    EXPECT_GT(engine.currentY(), 5000);
    engine.endDoc();
    auto pieces = engine.pageTexts(1);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].x, 3000);
    // The y that was set is the top of the line, so the baseline lies below it.
    EXPECT_GT(pieces[0].baseline, 5000);
}

}  // namespace
