/*
 * Edits the table of swap words in a two-column grid and stores it in the settings. The
 * constructor builds the controls and then fills the grid from the Words section. Edits stay in
 * the grid until OK, which first looks for repeated words, then writes the whole section and
 * closes the window only when the write went through. Cancel closes without writing. The grid is
 * the only copy of the table while the window is open.
 */
#include "edittools/form_config_switch.h"

#include <QPushButton>
#include <QScrollBar>
#include <QStyle>

#include "addin/settings/ups_ini.h"
#include "edittools/edittools_entry.h"
#include "runtime/control_array.h"
#include "runtime/forms.h"
#include "runtime/grid/flex_grid.h"
#include "runtime/guard.h"
#include "runtime/settings/private_profile.h"
#include "runtime/ui.h"
#include "runtime/vb_string.h"
#include "runtime/window_services.h"

namespace {

constexpr int kWidth = 336;
constexpr int kGridHeight = 280;
constexpr int kButtonWidth = 72;
constexpr int kButtonHeight = 26;

}  // namespace

Form_Config_Switch::Form_Config_Switch()
    : AddInWindow(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowCloseButtonHint) {
    setObjectName("Form_Config_Switch");
    setWindowTitle("Swap-word-table");
    runtime::setHelpContextId(*this, kHelpContext);
    // Margin 12, grid 280 and gap 14 put the buttons at 306; with their height of 26 and a margin
    // of 14 the window is 346 high.
    int buttonsTop = 12 + kGridHeight + 14;
    setFixedSize(kWidth, buttonsTop + kButtonHeight + 14);
    FA = new runtime::FlexGrid(this);
    FA->setObjectName("FA");
    FA->setGeometry(12, 12, kWidth - 24, kGridHeight);
    FA->setEditable(true);
    const char* captions[] = {"&Add", "&Del", "&OK", "&Cancel"};
    const char* tips[] = {nullptr, nullptr, "Exit and save", "Exit WITHOUT save"};
    for (int i = 0; i < 4; ++i) {
        Command1[i] = new QPushButton(captions[i], this);
        Command1[i]->setObjectName(runtime::controlArrayName("Command1", i));
        if (tips[i]) Command1[i]->setToolTip(tips[i]);
        // Keeps Enter from pressing a button that merely has the focus, since Enter also belongs
        // to editing in the grid.
        Command1[i]->setAutoDefault(false);
        // The left edges are 12, 92, 172 and 252, so the last button ends at 324 and leaves the
        // same margin of 12 as on the left.
        Command1[i]->setGeometry(12 + i * (kButtonWidth + 8), buttonsTop, kButtonWidth,
                                 kButtonHeight);
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    Command1[3]->setShortcut(Qt::Key_Escape);
    connect(FA, &runtime::FlexGrid::afterEdit, this,
            [this](int row, int col) { FA_AfterEdit(row, col); });
    // Comes last because loading needs the grid to exist.
    Form_Load();
}

void Form_Config_Switch::Form_Load() {
    runtime::guarded("Form_Config_Switch", "Form_Load", [&](runtime::Guard& g) {
        runtime::GridTable& table = FA->table();
        // No headings: row 0 and column 0 are data, so row numbers here are also entry numbers.
        table.setFixedRows(0);
        table.setFixedCols(0);
        table.setCols(2);
        table.setRows(0);
        int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        // The grid is not shown yet, so its width is taken from its place, inside the frame.
        int inner = FA->width() - 2 * FA->frameWidth();
        // Room for a vertical scroll bar is set aside even while there is none, so the columns
        // still fit once the list grows. Column widths are in twips, hence the factor.
        int half = (inner - scrollBar) / 2 * runtime::FlexGrid::kTwipsPerPixel;
        table.setColWidth(0, half);
        table.setColWidth(1, half);
        g([] { UPs_Ini::Ini_Kamro("Switch"); });
        // The whole table, however long: OK writes back every row of the grid.
        std::string entries = UPs_Ini::Ini_GetWholeSection("Words");
        for (std::string_view entry : runtime::profileEntries(entries)) {
            std::size_t equals = entry.find('=');
            // Skips entries without an equals sign or with no word before it. The split is at the
            // first sign, so a=b=c gives the word a and the counterpart b=c.
            if (equals == 0 || equals == std::string_view::npos) continue;
            table.addItem(std::string(entry.substr(0, equals)) + "\t" +
                          std::string(entry.substr(equals + 1)));
        }
    });
}

// Moves the selection along the way a pair is typed: from the word to its counterpart, then to the
// word of the next row. After the last row's counterpart it stays put.
void Form_Config_Switch::FA_AfterEdit(int row, int col) {
    runtime::guarded("Form_Config_Switch", "FA_AfterEdit", [&](runtime::Guard&) {
        runtime::GridTable& table = FA->table();
        if (col == 0) {
            table.select(row, 1, row, 1);
        } else if (row < table.rows() - 1) {
            table.select(row + 1, 0, row + 1, 0);
        }
    });
}

// Compares each row with those below it, trimmed and without regard to case. With the words On,
// Off and " on " it returns 2 and sets word to On. Two blank words count as equal too.
int Form_Config_Switch::duplicateRow(std::string& word) const {
    const runtime::GridTable& table = FA->table();
    for (int upper = 0; upper < table.rows(); ++upper) {
        std::string upperWord = vb::Trim(table.textMatrix(upper, 0));
        for (int lower = upper + 1; lower < table.rows(); ++lower) {
            if (vb::Equals(upperWord, vb::Trim(table.textMatrix(lower, 0)), vb::Compare::Text)) {
                word = table.textMatrix(upper, 0);
                return lower;
            }
        }
    }
    return -1;
}

void Form_Config_Switch::Command1_Click(int index) {
    runtime::guarded("Form_Config_Switch", "Command1_Click", [&](runtime::Guard& g) {
        runtime::GridTable& table = FA->table();
        switch (index) {
            case 0: {
                // The tab separates the two columns. The question marks are ordinary text, so two
                // new rows left unedited count as a repeated word on OK.
                table.addItem("?\t?");
                int row = table.rows() - 1;
                table.select(row, 0, row, 0);
                FA->setFocus();
                break;
            }
            case 1:
                // The check covers an empty grid and a missing selection, where there is no row to
                // remove.
                if (table.row() >= 0 && table.row() < table.rows()) table.removeItem(table.row());
                break;
            case 2: {
                std::string word;
                if (int row = duplicateRow(word); row >= 0) {
                    runtime::ui().msgBox("Multiple entries are not permitted. '" + word +
                                         "' is already present in the list.");
                    FA->setFocus();
                    // Selects the lower of the two rows, the one to correct. The grid gets the
                    // focus first, so that the key sent next goes to it.
                    table.select(row, 0, row, 0);
                    g([] { runtime::ui().sendKeys("{F2}"); });
                    return;
                }
                std::string entries;
                for (int row = 0; row < table.rows(); ++row) {
                    // A null ends each pair and one more ends the section: On/Off and True/False
                    // become On=Off, null, True=False, null, null. Words are written as typed,
                    // since trimming applies to the comparison only.
                    entries += table.textMatrix(row, 0) + "=" + table.textMatrix(row, 1) + '\0';
                }
                entries += '\0';
                // A file that cannot be written keeps the window open with the table.
                bool saved = false;
                g([&] {
                    UPs_Ini::Ini_WriteAtOnce([&] {
                        UPs_Ini::Ini_Kamro("Switch");
                        UPs_Ini::Ini_PutSection("Words", entries);
                    });
                    // Reached only if the write did not throw, so the flag tells success from
                    // failure after the guarded step.
                    saved = true;
                });
                if (saved) accept();
                break;
            }
            default:
                reject();
                break;
        }
    });
}

void Kamro_Switch::showSettingsWindow() {
    runtime::windowServices().showModal(runtime::Forms::get<Form_Config_Switch>());
    // The table is loaded only by the constructor, so a window kept for the next call would still
    // show cancelled edits.
    runtime::Forms::unload<Form_Config_Switch>();
}
