// Tables of the print engine: a header row and body rows from format texts, the header
// again on every page the table reaches, rows appended to the table written last, cells
// that wrap or are cut, and the table placed to the left, centre or right.

#include "engine_fixture.h"
#include "support/error_number.h"

namespace {

using print_testing::pageLines;

struct Tables : ::testing::Test {
    testing_support::ScriptedUi ui;
    runtime::PrintEngine engine;
};

TEST_F(Tables, RowsFollowTheirHeaderAndTheHeaderStartsEveryPage) {
    engine.startDoc();
    // Writes the header alone, as the body is empty. The calls below repeat the same format and
    // header with append set, so each adds one body row to this table.
    engine.addTable("<2000|>1500", "Name|Value", "", 65535);
    for (int row = 1; row <= 200; ++row) {
        engine.addTable("<2000|>1500", "Name|Value",
                        "Row" + std::to_string(row) + "|" + std::to_string(row * 10) + "|", 65535,
                        runtime::PrintEngine::kNoShade, true);
    }
    engine.endDoc();
    ASSERT_GT(engine.pageCount(), 1);
    int expectedRow = 1;
    for (int page = 1; page <= engine.pageCount(); ++page) {
        auto texts = engine.pageTexts(page);
        ASSERT_GE(texts.size(), 2u);
        EXPECT_EQ(texts[0].text, "Name") << "page " << page;
        EXPECT_EQ(texts[1].text, "Value");
        // Skips the two header cells, then takes the cells in pairs. expectedRow runs on from page
        // to page, so a row lost or repeated at a page break fails at once.
        for (std::size_t i = 2; i + 1 < texts.size(); i += 2) {
            EXPECT_EQ(texts[i].text, "Row" + QString::number(expectedRow));
            EXPECT_EQ(texts[i + 1].text, QString::number(expectedRow * 10));
            EXPECT_EQ(texts[i].baseline, texts[i + 1].baseline);
            ++expectedRow;
        }
    }
    // One more than the 200 rows, as the counter is raised after each row.
    EXPECT_EQ(expectedRow, 201);
}

TEST_F(Tables, AppendStartsANewTableWhenTheFormatDiffersOrTextCameBetween) {
    engine.startDoc();
    engine.addTable("1000|1000", "A|B", "1|2");
    // Same format straight after the table, so "34" follows "12" with no second header.
    engine.addTable("1000|1000", "A|B", "3|4", -1, -1, true);
    engine.appendText("between\r\n");
    // The text in between has closed the table: the header AB is printed again although the format
    // is the same.
    engine.addTable("1000|1000", "A|B", "5|6", -1, -1, true);
    // Nothing came between this time, but the format differs, so a table with the header CD
    // begins.
    engine.addTable("1500|1000", "C|D", "7|8", -1, -1, true);
    engine.endDoc();
    EXPECT_EQ(pageLines(engine, 1),
              (std::vector<QString>{"AB", "12", "34", "between", "AB", "56", "CD", "78"}));
}

TEST_F(Tables, WrappedCellsGrowTheirRowAndCutCellsStayOnOneLine) {
    engine.startDoc();
    std::string words = "one two three four five six seven eight nine ten";
    // The first column wraps (+) and the second is cut (~). An empty header text gives no header
    // row, so the pieces found all belong to body cells.
    engine.addTable("<+1200|~1200", "", words + "|" + words);
    engine.endDoc();
    auto texts = engine.pageTexts(1);
    QString wrapped;
    QString cut;
    int wrappedLines = 0;
    for (const auto& piece : texts) {
        // The first cell ends 1200 twips from the left margin, so the x of a piece tells which
        // cell it belongs to.
        if (piece.x < engine.marginLeft() + 1200) {
            wrapped += piece.text;
            ++wrappedLines;
        } else {
            cut += piece.text;
        }
    }
    // The wrapped lines join to the full text, blanks at the breaks included.
    EXPECT_EQ(wrapped, QString::fromStdString(words));
    EXPECT_GT(wrappedLines, 2);
    // What is left of the cut cell must be the beginning of the text, and shorter than the whole.
    EXPECT_TRUE(QString::fromStdString(words).startsWith(cut));
    EXPECT_LT(cut.size(), static_cast<qsizetype>(words.size()));
}

TEST_F(Tables, TheAlignmentPlacesTheTableInTheColumn) {
    double left = engine.marginLeft();
    double right = engine.pageWidth() - engine.marginRight();
    for (int align = 0; align <= 2; ++align) {
        engine.setTableAlign(align);
        engine.startDoc();
        engine.addTable("^3000", "", "x");
        engine.endDoc();
        auto texts = engine.pageTexts(1);
        ASSERT_EQ(texts.size(), 1u);
        // The cell is 3000 wide, so its centre lies 1500 inside the margin it is placed against,
        // or midway between both margins. The format centres the text (^), so any equal inset on
        // both sides cancels out.
        double cellCentre = align == 0   ? left + 1500
                            : align == 1 ? (left + right) / 2
                                         : right - 1500;
        double textCentre = texts[0].x + engine.textWidth("x") / 2;
        EXPECT_NEAR(textCentre, cellCentre, 1) << "alignment " << align;
    }
}

TEST_F(Tables, AColumnWithoutAWidthSharesTheRoomLeft) {
    engine.startDoc();
    engine.addTable("1000||", "", "a|b|c");
    engine.endDoc();
    auto texts = engine.pageTexts(1);
    ASSERT_EQ(texts.size(), 3u);
    double room = engine.pageWidth() - engine.marginLeft() - engine.marginRight();
    // The two columns without a width split what the first leaves. Both texts sit alike in their
    // cells, so the distance between them is one column's width.
    EXPECT_NEAR(texts[2].x - texts[1].x, (room - 1000) / 2, 1);
}

TEST_F(Tables, AnEmptyOrNegativeFormatIsRefused) {
    using testing_support::errorOf;
    // A document is open first, so a refusal cannot be put down to a missing one.
    engine.startDoc();
    EXPECT_EQ(errorOf([&] { engine.addTable("", "a", "b"); }), 5);
    EXPECT_EQ(errorOf([&] { engine.addTable("<-100", "a", "b"); }), 5);
    EXPECT_EQ(errorOf([&] { engine.setTableAlign(3); }), 380);
}

}  // namespace
