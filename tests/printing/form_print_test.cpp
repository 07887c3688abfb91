// FormPrintKamro's pages as the engine lays them out: the control table's text, the map's
// labels where the controls' rectangles begin, and the messages when something is off.

#include <cmath>
#include <optional>

#include "printing/kamro_print_form.h"
#include "runtime/ansi.h"
#include "runtime/picture_box.h"
#include "runtime/print/print_engine.h"
#include "services/ups_hwnd.h"
#include "services/ups_vsprinter.h"
#include "support/scoped_vb_inst.h"
#include "vbide/gui/ide_fixture.h"

using namespace Kamro_PrintForm;
using testing_support::crlfLines;
using testing_support::formFile;

namespace {

// The label has an index and a bar in its caption, and the menu has neither position nor size;
// both show up in the expected table.
const std::vector<std::string> kOrders = {"   Begin VB.CommandButton cmdGo ",
                                          "      Caption         =   \"Go\"",
                                          "      Height          =   300",
                                          "      Left            =   600",
                                          "      TabIndex        =   0",
                                          "      Top             =   300",
                                          "      Width           =   900",
                                          "   End",
                                          "   Begin VB.Label lblInfo ",
                                          "      Caption         =   \"A|B\"",
                                          "      Height          =   200",
                                          "      Index           =   1",
                                          "      Left            =   1200",
                                          "      Top             =   1500",
                                          "      Width           =   1000",
                                          "   End",
                                          "   Begin VB.Menu mnuFile ",
                                          "      Caption         =   \"&File\"",
                                          "   End"};

// The constructor sets the columns, a test sets Inhalt and calls print(), and lines() and placed()
// then read page 1 of the engine.
class FormPrint : public testing_support::IdeFixture {
protected:
    FormPrint() {
        // settings() is shared by the tests of this program, so the whole record is replaced
        // before single fields are set.
        FormPrintSettings& record = settings() = FormPrintSettings{};
        // Names in brackets are pseudo columns, the others are properties of the control. None of
        // the controls has a Value, and [Bogus] is a name the table can't resolve; they are
        // printed as "-" and "[?]".
        const std::pair<const char*, int> columns[] = {
            {"[lfdnr]", 8}, {"[Name+Index]", 12}, {"[TypeName]", 12}, {"[Left/Top]", 9},
            {"Caption", 8}, {"Value", 5},         {"[Bogus]", 6}};
        for (std::size_t i = 0; i < std::size(columns); ++i) {
            record.PropCols[i].Bez = columns[i].first;
            record.PropCols[i].TabLeng = static_cast<std::int16_t>(columns[i].second);
        }
        // One bit for each entry of PropCols, the lowest for entry 0. The table gets all seven
        // columns, the map's labels only entry 1, [Name+Index].
        record.CntrTab = 0b1111111;
        record.CntrMap = 0b10;
        record.KoFu[0].Enabled = 0;
        record.KoFu[1].Enabled = 0;
    }

    // A failed assertion in here leaves only print(); the calling test goes on and finds no
    // finished document.
    void print() {
        tp.form("Form1", formFile("Form1", kOrders, {}));
        open();
        vbInst.emplace(tp.load());
        UPs_vsPrinter::PrinterSetup setup;
        setup.Margin = {5, 5, 5, 5};
        // Printer names have the form "device on port". The PDF device makes the test independent
        // of installed printers.
        setup.Name = std::string(runtime::PrintEngine::pdfDevice()) + " on " +
                     runtime::PrintEngine::pdfPort();
        // Starts at a value other than 0, so the check passes only if vsPrinter_Init has written
        // its result.
        std::int16_t status = -1;
        UPs_vsPrinter::vsPrinter_Init(engine, setup, status, true);
        ASSERT_EQ(status, 0);
        startFormDocument(engine, "Form1");
        printForm(engine, "Form1", pic);
        engine.endDoc();
    }

    // Pieces that follow each other on one baseline make up a row, joined with bars in the order
    // they were placed. The baselines are compared exactly, so all cells of a row must have been
    // placed at the same height.
    std::vector<std::string> lines() const {
        std::vector<std::string> result;
        double baseline = -1;
        for (const runtime::PlacedText& piece : engine.pageTexts(1)) {
            if (result.empty() || piece.baseline != baseline) result.emplace_back();
            if (!result.back().empty()) result.back() += "|";
            result.back() += runtime::toAnsi(piece.text);
            baseline = piece.baseline;
        }
        return result;
    }

    // Compares the whole text, including blanks. That tells the map from the table: a map label
    // begins with a blank (" cmdGo"), the table's cell does not ("cmdGo").
    std::optional<runtime::PlacedText> placed(const std::string& text) const {
        for (const runtime::PlacedText& piece : engine.pageTexts(1))
            if (runtime::toAnsi(piece.text) == text) return piece;
        return std::nullopt;
    }

    std::optional<testing_support::ScopedVBInst> vbInst;
    runtime::PrintEngine engine;
    runtime::PictureBox pic;
};

TEST_F(FormPrint, TheTableListsEveryControlSortedByNameWithPseudoColumns) {
    // The second entry switches the table on, the third the map.
    settings().Inhalt = {0, 1, 0};
    print();
    // The bar in the caption is printed as the broken bar 0xA6, so it can't be taken for the bar
    // that lines() puts between cells. The literal is split after \xA6 because the B would
    // otherwise be read as a further hex digit.
    std::vector<std::string> expected = {
        "[lfdnr]|[Name+Index]|[TypeName]|[Left/Top]|Caption|Value|[Bogus]",
        "1|cmdGo|CommandButton|600/300|Go|-|[?]",
        "2|lblInfo(1)|Label|1200/1500|A\xA6"
        "B|-|[?]",
        "3|mnuFile|Menu|-1/-1|&File|-|[?]",
    };
    EXPECT_EQ(lines(), expected);
}

// Widths of 5 + 3 to 12 + 3 characters: the table's width is 81 characters; the map
// gets what is left of the printable width and labels each control where its
// rectangle begins, menus left off.
TEST_F(FormPrint, TheMapStandsBesideTheTableAndLabelsTheControls) {
    settings().Inhalt = {0, 1, 1};
    print();
    // textWidth measures in the engine's current font, so the table's font has to be set before
    // the character width is taken.
    UPs_vsPrinter::vsPrinter_SetFont(engine, settings().Fonts[fontTable]);
    double charWidth = engine.textWidth("0");
    double tableWidth = 0;
    // Each column is rounded by itself and then added. Rounding only the sum could differ by some
    // units from the columns as laid out.
    for (int length : {8, 12, 12, 9, 8, 5, 6})
        tableWidth += std::round(charWidth * (length + 3));
    double width = engine.pageWidth() - engine.marginLeft() - engine.marginRight() - tableWidth;
    // The map keeps the form's proportions, so its width is also limited by the printable height.
    width = std::min(width, engine.pageHeight() - engine.marginTop() - engine.marginBottom());

    const UPs_hWnd::FormXYInfoRec& info = UPs_hWnd::FormXYInfo;
    // Scale from form units to page units. At a scale of 0.5, cmdGo with Left 600 would begin 300
    // units right of the origin, which itself lies one scaled border inside the margin.
    double sx = width / info.FormWidth;
    double originX = engine.marginLeft() + std::round(info.BorderX * sx);
    std::optional<runtime::PlacedText> go = placed(" cmdGo");
    std::optional<runtime::PlacedText> label = placed(" lblInfo(1)");
    ASSERT_TRUE(go && label);
    // One unit of tolerance covers the rounding of the printed coordinates.
    EXPECT_NEAR(go->x, originX + 600 * sx, 1);
    EXPECT_NEAR(label->x, originX + 1200 * sx, 1);
    // The label is 1000 wide, so this is its right edge; it has to end before the strip that the
    // table needs at the right margin.
    EXPECT_LT(label->x + 1000 * sx, engine.pageWidth() - engine.marginRight() - tableWidth);
    EXPECT_GT(label->baseline, go->baseline);
    EXPECT_FALSE(placed(" mnuFile"));
}

TEST_F(FormPrint, WithoutTableColumnsOrRoomTheOtherPartsStillPrint) {
    settings().Inhalt = {0, 1, 1};
    // No column is chosen, so the table drops out with a message while the map is still drawn.
    settings().CntrTab = 0;
    ui.expectMessage("No properties selected for table !");
    print();
    EXPECT_TRUE(placed(" cmdGo"));

    settings().CntrTab = 0b10;
    // Column 1 is the only one chosen, and with 200 characters it takes the room the map would
    // need.
    settings().PropCols[1].TabLeng = 200;
    ui.expectMessage("There is no room available for graphics besides table !");
    // Project and printer are already set up, so only the document is started anew. Its pages have
    // to replace those of the first run, or the old map label would still be found below.
    engine.startDoc();
    printForm(engine, "Form1", pic);
    engine.endDoc();
    EXPECT_FALSE(placed(" cmdGo"));
    EXPECT_TRUE(placed("cmdGo")) << "the table is printed";
}

}  // namespace
