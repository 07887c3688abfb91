// The window "Swap-word-table": the pairs of the settings file in a grid, written back
// on OK.

#include <QPushButton>
#include <QStyle>

#include "addin/command_table.h"
#include "edittools/form_config_switch.h"
#include "runtime/forms.h"
#include "runtime/grid/flex_grid.h"
#include "support/code_tool_fixture.h"

namespace {

// The window reads the pairs of [Switch_Words] into a grid, and OK writes the grid back to the
// settings file. The tests build the window directly, change its table or click Command1, then
// compare the whole settings text. By their use, button 0 adds a row, 1 deletes the current one, 2
// is OK and 3 Cancel. The section [Other] is there to show that saving leaves the rest of the file
// alone.
constexpr std::string_view kSettings =
    "[Switch_Words]\r\nShow=Hide\r\nHide=Show\r\nLeft=Right\r\n[Other]\r\nKey=Value\r\n";

// Starts at row 0, which holds a pair because the grid has no fixed heading row.
std::vector<std::pair<std::string, std::string>> pairs(const Form_Config_Switch& window) {
    std::vector<std::pair<std::string, std::string>> found;
    const runtime::GridTable& table = window.FA->table();
    for (int row = 0; row < table.rows(); ++row)
        found.emplace_back(table.textMatrix(row, 0), table.textMatrix(row, 1));
    return found;
}

class SwapWordTable : public testing_support::CodeToolTest {
protected:
    // The file has to exist before a test constructs the window, since the grid is already filled
    // after construction.
    SwapWordTable() { writeSettings(kSettings); }
};

TEST_F(SwapWordTable, ShowsOneRowPerPair) {
    Form_Config_Switch window;

    EXPECT_EQ(window.windowTitle(), "Swap-word-table");
    EXPECT_EQ(pairs(window), (std::vector<std::pair<std::string, std::string>>{
                                 {"Show", "Hide"}, {"Hide", "Show"}, {"Left", "Right"}}));
    EXPECT_EQ(window.FA->table().fixedRows(), 0);
    EXPECT_EQ(window.FA->table().colWidth(0), window.FA->table().colWidth(1));
    // The space left for columns, in pixels: the grid without its frame on both sides and the
    // scroll bar. Column widths are in twips, hence the conversion, and one pixel of tolerance
    // covers an odd width: 301 splits into 150 and 150.
    int inner = window.FA->width() - 2 * window.FA->frameWidth() -
                window.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    EXPECT_NEAR(2 * window.FA->table().colWidth(0), inner * runtime::FlexGrid::kTwipsPerPixel,
                runtime::FlexGrid::kTwipsPerPixel)
        << "the two columns share the grid beside its scroll bar";
}

TEST_F(SwapWordTable, EditingMovesOnFromWordToCounterpartToTheNextRow) {
    Form_Config_Switch window;
    runtime::GridTable& table = window.FA->table();
    table.select(0, 0, 0, 0);
    // The signal is emitted by hand in place of a real edit, so the test covers just the move that
    // follows it.
    emit window.FA->afterEdit(0, 0);
    EXPECT_EQ(std::pair(table.row(), table.col()), std::pair(0, 1));
    emit window.FA->afterEdit(0, 1);
    EXPECT_EQ(std::pair(table.row(), table.col()), std::pair(1, 0));
}

TEST_F(SwapWordTable, OkWritesTheRowsInTheirOrder) {
    Form_Config_Switch window;
    runtime::GridTable& table = window.FA->table();
    // Row 1, Hide=Show, is deleted first. Two rows remain, so the added one is row 2 and becomes
    // the current cell.
    table.select(1, 0, 1, 0);
    window.Command1[1]->click();
    window.Command1[0]->click();
    EXPECT_EQ(std::pair(table.row(), table.col()), std::pair(2, 0));
    table.setTextMatrix(2, 0, "Min");
    table.setTextMatrix(2, 1, "Max");

    window.Command1[2]->click();

    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(settingsText(),
              "[Switch_Words]\r\nShow=Hide\r\nLeft=Right\r\nMin=Max\r\n[Other]\r\nKey=Value\r\n");
}

TEST_F(SwapWordTable, AWordTwiceIsRefused) {
    Form_Config_Switch window;
    window.Command1[0]->click();
    // The comparison ignores case and outer blanks, so " left " in the new row 3 clashes with
    // "Left" in row 2. The message quotes the word as the earlier row has it, and the cursor goes
    // to the later one.
    window.FA->table().setTextMatrix(3, 0, " left ");
    ui.expectMessage("Multiple entries are not permitted. 'Left' is already present in the list.");

    window.Command1[2]->click();

    EXPECT_NE(window.result(), QDialog::Accepted);
    EXPECT_EQ(std::pair(window.FA->table().row(), window.FA->table().col()), std::pair(3, 0));
    EXPECT_EQ(ui.sentKeys, std::vector<std::string>{"{F2}"});
    EXPECT_EQ(settingsText(), kSettings);
}

TEST_F(SwapWordTable, CancelWritesNothing) {
    Form_Config_Switch window;
    window.Command1[1]->click();
    window.Command1[3]->click();
    EXPECT_EQ(window.result(), QDialog::Rejected);
    EXPECT_EQ(settingsText(), kSettings);
}

TEST_F(SwapWordTable, ALongTableComesBackWhole) {
    std::string section = "[Switch_Words]\r\n";
    // The 800 pairs make a section of nearly 19,000 bytes, which must survive reading and writing
    // byte for byte.
    for (int n = 0; n < 800; ++n)
        section += "Word" + std::to_string(n) + "=Counterpart" + std::to_string(n) + "\r\n";
    writeSettings(section);
    Form_Config_Switch window;
    EXPECT_EQ(window.FA->table().rows(), 800);

    window.Command1[2]->click();

    EXPECT_EQ(settingsText(), section);
}

TEST_F(SwapWordTable, TheConfigurationWindowOpensItForRowSix) {
    // Answers the modal window in place of a user, so it has to be registered before showSettings.
    ui.onModal([](QDialog& window) {
        EXPECT_NE(dynamic_cast<Form_Config_Switch*>(&window), nullptr);
        return int{QDialog::Rejected};
    });
    command_table::command(6).showSettings();
    EXPECT_FALSE(runtime::Forms::isLoaded<Form_Config_Switch>());
}

}  // namespace
