#pragma once

// The menu editor "MenuKamro": a grid with one row per menu line, buttons to load the menu
// from a form file or a form of the IDE, to save it into either, to test and print it, to
// add lines, and to change the level of, move or delete the current line or all selected
// lines. Every change is checked at once; the findings show as coloured cells and in a
// tooltip over the grid.

#include <QTimer>
#include <array>
#include <string>

#include "menukamro/kamro_menue_ups1.h"
#include "runtime/add_in_window.h"

class QFrame;
class QLabel;
class QPushButton;

namespace runtime {
class FlexGrid;
class GridTable;
}  // namespace runtime

namespace UPs_FA {
class FaComboBox;
class FaTextBox;
}  // namespace UPs_FA

// The tooltip of a grid cell: the column's name and what a double-click does for the
// header row, the messages of the rules a line breaks for a line's row, else nothing.
std::string menuToolTip(const runtime::GridTable& FA, const Kamro_Menue_UPs1::MenuList& list,
                        int row, int col);

class Form_Menue_Main : public runtime::AddInWindow {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 12000;

    Form_Menue_Main();

    // The validation of the whole menu, with the buttons that depend on it.
    void pruefen();
    // "&Test menu" and "&Print menu" serve only a menu with lines.
    void updateButtons();
    // Edits the current cell as a Space key does.
    void editCurrentCell();
    // The tooltip text for the cell under the mouse.
    std::string ToolTip_FA() const;

    runtime::FlexGrid* FA;
    // 0 Select all, 1 Select none, 2 Load File, 3 Save File, 4 Exit, 5 Help, 6 Add line,
    // 7 Test, 8 Print, 9 Load VB, 10 Save VB.
    std::array<QPushButton*, 11> Buttons{};
    // The current line (BA) and the selected lines (BM): 0 level down, 1 level up, 2 delete,
    // 3 up, 4 down.
    std::array<QPushButton*, 5> BA{};
    std::array<QPushButton*, 5> BM{};
    std::array<QLabel*, 3> Label1{};
    UPs_FA::FaTextBox* TextEdit;
    std::array<UPs_FA::FaComboBox*, 2> ComboShortCut{};
    QFrame* framTooltip;
    QLabel* lblToolTip;
    QTimer Timer1;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildGrid();
    void buildButtons();
    void buildEditors();
    void connectHandlers();
    void Form_Load();

    void Buttons_Click(int index);
    void BA_Click(int index);
    void BM_Click(int index);
    void lineOperation(int action, int row);
    void FA_KeyPress(int& keyAscii);
    void FA_MouseDown(int button, int shift, int x, int y);
    void FA_MouseUp(int button, int shift, int x, int y);
    void FA_Scroll();
    void Timer1_Timer();

    void editLine(Kamro_Menue_UPs1::MenType& line, int col);
    void markAll(std::int16_t mode);
    // The gate of "Test menu" and "Save to VB": false when the errors stop the action.
    bool errorsAllowGoingOn();
    void showLoadWindow(int button);
    bool leaveAllowed();

    bool busy_ = false;
    bool rowSelecting_ = false;
    int selectionStart_ = 0;
    bool activatedBefore_ = false;
};
