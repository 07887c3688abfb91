/*
 * Edits a menu as a grid of lines, where a grid row and its entry in Menu_List share one number,
 * counted from 1 below the header. Changes follow one path: list and grid are altered, pruefen
 * checks the menu, and Menu_Modified records the change for the question asked on Exit. A cell is
 * edited in a control laid over the grid, and busy_ keeps a second edit from starting meanwhile.
 * Loading and testing open modal windows of their own. A timer polls the mouse to show column help
 * or a line's errors in a panel.
 */
#include "menukamro/form_menue_main.h"

#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolTip>
#include <cmath>

#include "menukamro/form_menue_auswahl_frm.h"
#include "menukamro/form_menue_auswahl_vb.h"
#include "menukamro/form_menue_test.h"
#include "menukamro/kamro_menue_ups2.h"
#include "runtime/ansi.h"
#include "runtime/control_array.h"
#include "runtime/forms.h"
#include "runtime/grid/flex_grid.h"
#include "runtime/grid/grid_table.h"
#include "runtime/guard.h"
#include "runtime/ui.h"
#include "runtime/vb_color.h"
#include "runtime/vb_string.h"
#include "runtime/window_services.h"
#include "services/fa_cell_editors.h"
#include "services/ups_fa.h"

using namespace Kamro_Menue_UPs1;
using namespace Kamro_Menue_UPs2;

namespace {

// Geometry in pixels.
constexpr int kWidth = 780;
// The rest of the layout hangs on this height: the button frames start 6 below the grid, the
// bottom row 72 below them.
constexpr int kGridHeight = 330;
constexpr int kSpace = 32;
constexpr int kLeftButton = 1;
constexpr int kArrowSize = 34;

// The arrow buttons show arrows; "del" deletes.
QString arrowCaption(int index) {
    // The numbers are the indexes of BA and BM and also the actions lineOperation takes: 0 and 1
    // change the level, 2 deletes, 3 and 4 move up and down.
    switch (index) {
        case 0:
            return QString(QChar(0x2190));
        case 1:
            return QString(QChar(0x2192));
        case 2:
            return QStringLiteral("del");
        case 3:
            return QString(QChar(0x2191));
        default:
            return QString(QChar(0x2193));
    }
}

QPushButton* button(QWidget& parent, const QString& name, const char* caption, QRect place,
                    const char* toolTip = nullptr) {
    auto* pushButton = new QPushButton(caption, &parent);
    pushButton->setObjectName(name);
    pushButton->setGeometry(place);
    // Keeps Enter from pressing a button while the user works in the grid or in a cell editor.
    pushButton->setAutoDefault(false);
    if (toolTip) pushButton->setToolTip(toolTip);
    return pushButton;
}

QGroupBox* frame(QWidget& parent, const char* caption, QRect place) {
    auto* box = new QGroupBox(caption, &parent);
    box->setGeometry(place);
    return box;
}

// The header's name of a column in the tooltip, where it differs from the column caption.
std::string columnName(const runtime::GridTable& FA, int col) {
    switch (col) {
        case colNo:
            return "(Number)";
        case colIndex:
            return "Index";
        case colVisible:
            return "Visible";
        case colEnabled:
            return "Enabled";
        case colChecked:
            return "Checkmark";
        case colWindowList:
            return "WindowsList";
        case colNegotiate:
            return "NegotiatePosition";
        case colHelpId:
            return "HelpContextID";
        default:
            return FA.textMatrix(0, col);
    }
}

std::string columnAction(int col) {
    if (col == colNo) return "Menu line selection\rDrag mouse to select multiple lines";
    // Relies on the toggle columns lying side by side from colVisible to colWindowList, as
    // editLine does too.
    if (col >= colVisible && col <= colWindowList) return "Toggle entry";
    return "Edit entry";
}

}  // namespace

// Row 0 yields the column's name and what a double-click does there; a menu line yields its
// errors. A place outside the grid or a line without errors gives an empty text, which
// Timer1_Timer takes as the sign to hide the panel.
std::string menuToolTip(const runtime::GridTable& FA, const MenuList& list, int row, int col) {
    if (row < 0 || col < 0 || row >= FA.rows() || col >= FA.cols()) return {};
    if (row == 0) return columnName(FA, col) + "\r\nDblClick/Space: " + columnAction(col);
    std::int32_t bits = list[row].ErrorBits;
    if (bits == 0) return {};
    std::string text = "Error in " + std::to_string(row) + ". Menu line:";
    for (int k = 0; k < kRuleCount; ++k) {
        if (bits & Error_Masks[static_cast<std::size_t>(k)]) {
            text += "\r\n- ";
            text += Menu_Rules[static_cast<std::size_t>(k)].message;
        }
    }
    return text;
}

Form_Menue_Main::Form_Menue_Main()
    : AddInWindow(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowCloseButtonHint) {
    setObjectName("Form_Menue_Main");
    setWindowTitle("MenuKamro");
    runtime::setHelpContextId(*this, kHelpContext);
    // The 112 below the grid are a gap of 6, 72 for the frames with their spacing, 28 for the
    // bottom buttons and a margin of 6.
    setFixedSize(kWidth, kGridHeight + 112);
    // The order matters: connectHandlers uses the controls that the three build steps create, and
    // Form_Load sizes the grid and starts the timer that asks it for tool tips.
    buildGrid();
    buildButtons();
    buildEditors();
    connectHandlers();
    Form_Load();
}

void Form_Menue_Main::buildGrid() {
    FA = new runtime::FlexGrid(this);
    FA->setObjectName("FA");
    FA->setGeometry(0, 0, kWidth, kGridHeight);
}

void Form_Menue_Main::buildButtons() {
    int top = kGridHeight + 6;
    QGroupBox* current = frame(*this, "Current menu line ...", {8, top, 196, 62});
    QGroupBox* selected = frame(*this, "Selected menu lines ...", {212, top, 196, 62});
    const char* currentTips[] = {"Decrease current Menu line's level",
                                 "Increase current Menu line's level", "Delete current menu line",
                                 "Move up current Menu line", "Move down current Menu line"};
    const char* selectedTips[] = {"Decrease selected Menu lines' level",
                                  "Increase selected Menu lines' level",
                                  "Delete selected Menu lines", "Move up selected Menu lines",
                                  "Move down selected Menu lines"};
    for (int i = 0; i < 5; ++i) {
        // Places are relative to the group box. The fifth arrow starts at 8 + 4 * 37 = 156 and
        // ends at 190, just inside the frame's width of 196.
        QRect place(8 + i * (kArrowSize + 3), 22, kArrowSize, 30);
        BA[i] = button(*current, runtime::controlArrayName("BA", i), "", place, currentTips[i]);
        BM[i] = button(*selected, runtime::controlArrayName("BM", i), "", place, selectedTips[i]);
        BA[i]->setText(arrowCaption(i));
        BM[i]->setText(arrowCaption(i));
    }
    auto name = [](int i) { return runtime::controlArrayName("Buttons", i); };
    // A button's index is its case in Buttons_Click, not its place on the screen, which is why 9
    // and 10 stand beside 2 and 3.
    Buttons[0] =
        button(*this, name(0), "Select &all", {416, top + 6, 104, 26}, "Select all menu lines");
    Buttons[1] =
        button(*this, name(1), "Select &none", {416, top + 36, 104, 26}, "Deselect all menu lines");
    QGroupBox* load = frame(*this, "Load menu from ...", {528, top, 118, 62});
    Buttons[2] = button(*load, name(2), "File", {8, 24, 48, 28}, "Load from FRM file");
    Buttons[9] = button(*load, name(9), "VB", {62, 24, 48, 28}, "Load from Form in VB IDE");
    QGroupBox* save = frame(*this, "Save menu to ...", {654, top, 118, 62});
    Buttons[3] = button(*save, name(3), "File", {8, 24, 48, 28}, "Save to new FRM file");
    Buttons[10] = button(*save, name(10), "VB", {62, 24, 48, 28}, "Save to Form in VB IDE");

    int bottom = top + 72;
    Buttons[6] = button(*this, name(6), "Add new &menu line", {8, bottom, 150, 28},
                        "Append &blank menu line");
    Buttons[7] = button(*this, name(7), "&Test menu", {166, bottom, 104, 28}, "Test menu");
    Buttons[8] = button(*this, name(8), "&Print menu", {278, bottom, 104, 28}, "Print menu");
    const char* legend[] = {"LIGHT", "Errors:", "SERIOUS"};
    // The word with index 1 lies furthest left, so the row reads "Errors: LIGHT SERIOUS" although
    // the array has another order.
    const int legendLeft[] = {446, 394, 494};
    const char* legendColor[] = {"blue", "black", "red"};
    for (int i = 0; i < 3; ++i) {
        Label1[i] = new QLabel(legend[i], this);
        Label1[i]->setObjectName(runtime::controlArrayName("Label1", i));
        Label1[i]->setGeometry(legendLeft[i], bottom + 6, 60, 18);
        Label1[i]->setStyleSheet(QString("color: %1").arg(legendColor[i]));
    }
    Buttons[5] = button(*this, name(5), "&Help", {570, bottom, 96, 28});
    Buttons[4] = button(*this, name(4), "&Exit", {676, bottom, 96, 28}, "Exit MenuKamro");
}

void Form_Menue_Main::buildEditors() {
    QPalette cyan = palette();
    cyan.setColor(QPalette::Base, QColor(192, 255, 255));
    TextEdit = new UPs_FA::FaTextBox(this);
    TextEdit->setObjectName("TextEdit");
    TextEdit->setPalette(cyan);
    for (int i = 0; i < 2; ++i) {
        ComboShortCut[i] = new UPs_FA::FaComboBox(this);
        ComboShortCut[i]->setObjectName(runtime::controlArrayName("ComboShortCut", i));
        ComboShortCut[i]->setPalette(cyan);
    }
    // Table entries 1 to 80 become combo rows 0 to 79, with the name as the visible text and the
    // code as the item's data.
    for (int entry = 1; entry <= 80; ++entry) {
        const ShortCutEntry& shortcut = ShortCut_Table[static_cast<std::size_t>(entry)];
        ComboShortCut[0]->addItem(runtime::fromAnsi(shortcut.Name),
                                  runtime::fromAnsi(shortcut.Code));
    }
    // The order is that of VB's NegotiatePosition values, 0 for None up to 3 for Right, so the
    // entries must not be rearranged.
    for (const char* position : {"None", "Left", "Middle", "Right"})
        ComboShortCut[1]->addItem(position);

    framTooltip = new QFrame(this);
    framTooltip->setObjectName("framTooltip");
    framTooltip->setFrameShape(QFrame::Box);
    framTooltip->setAutoFillBackground(true);
    framTooltip->setPalette(QToolTip::palette());
    // The panel under the mouse must not take the mouse away from the grid.
    framTooltip->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblToolTip = new QLabel(framTooltip);
    lblToolTip->setObjectName("lblToolTip");
    lblToolTip->move(3, 2);
    framTooltip->hide();
    // Ten looks a second at the mouse position; the timer is started at the end of Form_Load.
    Timer1.setInterval(100);
}

void Form_Menue_Main::connectHandlers() {
    for (int i = 0; i < static_cast<int>(Buttons.size()); ++i) {
        connect(Buttons[i], &QPushButton::clicked, this, [this, i] { Buttons_Click(i); });
    }
    for (int i = 0; i < 5; ++i) {
        connect(BA[i], &QPushButton::clicked, this, [this, i] { BA_Click(i); });
        connect(BM[i], &QPushButton::clicked, this, [this, i] { BM_Click(i); });
    }
    // The key is passed by reference, so that the handler can swallow it by setting it to 0.
    connect(FA, &runtime::FlexGrid::keyPress, this,
            [this](int& keyAscii) { FA_KeyPress(keyAscii); });
    connect(FA, &runtime::FlexGrid::dblClick, this, [this] {
        // A double-click acts like the space bar. FA_KeyPress writes to its argument, so it needs
        // a variable rather than the constant. Without the focus on the grid, for instance while a
        // cell editor has it, the double-click is ignored.
        int space = kSpace;
        if (FA->hasFocus()) FA_KeyPress(space);
    });
    connect(FA, &runtime::FlexGrid::mouseDown, this,
            [this](int button, int shift, int x, int y) { FA_MouseDown(button, shift, x, y); });
    connect(FA, &runtime::FlexGrid::mouseUp, this,
            [this](int button, int shift, int x, int y) { FA_MouseUp(button, shift, x, y); });
    connect(FA, &runtime::FlexGrid::scroll, this, [this] { FA_Scroll(); });
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
}

void Form_Menue_Main::Form_Load() {
    runtime::guarded("Form_Menue_Main", "Form_Load", [&](runtime::Guard& g) {
        runtime::GridTable& table = FA->table();
        g([&] {
            table.setCols(kMenuColumns);
            // Just the header row; rows for menu lines come later, so a count above 1 means that
            // there is a menu.
            table.setRows(1);
            table.setFixedRows(1);
            table.setFixedCols(1);
            table.setFormatString(kMenuFormat);
            table.setSelectionMode(runtime::GridTable::flexSelectionFree);
        });
        QFontMetrics metrics(FA->font());
        // A text's width with the cell's padding, in twips.
        auto widthOf = [&](const char* text) {
            return (metrics.horizontalAdvance(text) + 8) * runtime::FlexGrid::kTwipsPerPixel;
        };
        int width = FA->width() * runtime::FlexGrid::kTwipsPerPixel;
        // Most widths are measured from a sample text in the grid's own font, so they follow the
        // font. Caption and name get a fixed share of the grid instead, 20 and 19 percent. The
        // closing 0 holds the place of the last column, worked out below.
        int widths[kMenuColumns] = {widthOf("999"),
                                    static_cast<int>(std::lround(width * 0.2)),
                                    static_cast<int>(std::lround(width * 0.19)),
                                    widthOf("123"),
                                    widthOf("Shift+Ctrl+F12"),
                                    widthOf("Wx"),
                                    widthOf("Wx"),
                                    widthOf("Wx"),
                                    widthOf("Wx"),
                                    widthOf("Middle"),
                                    widthOf("1234567"),
                                    0};
        int used = 0;
        for (int col = 0; col < kMenuColumns - 1; ++col)
            used += widths[col];
        // The last column takes what remains, less the room of the vertical scroll bar.
        widths[colTag] =
            std::max(width - used - 20 * runtime::FlexGrid::kTwipsPerPixel, widthOf("Tag"));
        for (int col = 0; col < kMenuColumns; ++col)
            g([&] { table.setColWidth(col, widths[col]); });
        g([&] { table.select(0, 0, 0, 0); });
        updateButtons();
        Timer1.start();
    });
}

void Form_Menue_Main::showEvent(QShowEvent* event) {
    AddInWindow::showEvent(event);
    runtime::guarded("Form_Menue_Main", "Form_Activate", [&](runtime::Guard& g) {
        updateButtons();
        // The window can be shown more than once; focus and starting cell are set the first time,
        // so a later show leaves the user's place in the grid alone.
        if (activatedBefore_) return;
        activatedBefore_ = true;
        FA->setFocus(Qt::OtherFocusReason);
        // Without a menu line the grid has no row 1 to select.
        if (Menu_Count > 0) g([&] { FA->table().select(1, 1, 1, 1); });
    });
}

void Form_Menue_Main::keyPressEvent(QKeyEvent* event) {
    // Escape does not close the editor behind the user's back; Exit and the close box do.
    if (event->key() == Qt::Key_Escape) return;
    AddInWindow::keyPressEvent(event);
}

// Testing and printing need at least one line below the header. Called wherever the number of
// lines may have changed.
void Form_Menue_Main::updateButtons() {
    bool lines = FA->table().rows() > 1;
    Buttons[7]->setEnabled(lines);
    Buttons[8]->setEnabled(lines);
}

// Checks the whole menu, after a load, an added line, a line operation and a cell edit alike,
// since a change in one line can affect the rules for others. Test and Print are disabled during
// the check and come back through updateButtons if there are lines.
void Form_Menue_Main::pruefen() {
    Buttons[7]->setEnabled(false);
    Buttons[8]->setEnabled(false);
    {
        // The inner block ends the painting stop before the buttons are updated.
        runtime::PaintingOff paintingOff(*FA);
        Menu_Pruefen(FA->table(), Menu_List, Menu_Count);
    }
    updateButtons();
}

std::string Form_Menue_Main::ToolTip_FA() const {
    return menuToolTip(FA->table(), Menu_List, FA->mouseRow(), FA->mouseCol());
}

// Decides whether an action may go on with the menu as it is: level 1 asks the user, level 2
// refuses, any other level passes without a message. Testing and saving to the IDE ask it first.
bool Form_Menue_Main::errorsAllowGoingOn() {
    if (Menu_ErrorLevel == 1) {
        return runtime::ui().msgBox("Menu still has light errors. Continue anyway ?",
                                    runtime::vbYesNo) == runtime::vbYes;
    }
    if (Menu_ErrorLevel == 2) {
        runtime::ui().msgBox("Menu still has SERIOUS errors !");
        return false;
    }
    return true;
}

void Form_Menue_Main::showLoadWindow(int button) {
    // The load windows append to the menu, so a different count afterwards shows that something
    // was taken over. Closing one without taking anything leaves the count, and with it the
    // modified flag, as it was.
    std::int16_t before = Menu_Count;
    if (button == 2) {
        runtime::windowServices().showModal(runtime::Forms::get<Form_Menue_AuswahlFRM>());
        runtime::Forms::unload<Form_Menue_AuswahlFRM>();
    } else {
        Form_Menue_AuswahlVB& window = runtime::Forms::get<Form_Menue_AuswahlVB>();
        // The form list is filled while the window is constructed, so it can be asked before
        // anything is shown; with no form to offer, a message replaces the window.
        if (window.hasForms()) {
            runtime::windowServices().showModal(window);
        } else {
            runtime::ui().msgBox("No form found including menu !");
        }
        runtime::Forms::unload<Form_Menue_AuswahlVB>();
    }
    FA->setRedraw(true);
    pruefen();
    if (Menu_Count != before) Menu_Modified = -1;
}

// Asks just when there are lines and they were changed; an emptied menu may be left without a
// question. The second button, No, is the default, so a hasty Enter keeps the editor open.
bool Form_Menue_Main::leaveAllowed() {
    if (FA->table().rows() <= 1 || Menu_Modified == 0) return true;
    return runtime::ui().msgBox(
               "The modified menu has not been saved yet. Do you want to quit anyway?",
               runtime::vbYesNo | runtime::vbDefaultButton2) == runtime::vbYes;
}

// Mode -1 marks and 0 unmarks. The loop starts at 1 to leave out the header.
void Form_Menue_Main::markAll(std::int16_t mode) {
    UPs_FA::FA__Push(*FA);
    for (int row = 1; row < FA->table().rows(); ++row)
        UPs_FA::FA__MarkRow(FA->table(), row, mode);
    UPs_FA::FA__Pop(*FA);
}

void Form_Menue_Main::Buttons_Click(int index) {
    runtime::guarded("Form_Menue_Main", "Buttons_Click", [&](runtime::Guard& g) {
        switch (index) {
            case 0:
            case 1:
                markAll(index == 0 ? -1 : 0);
                break;
            case 2:
            case 9:
                g([&] { showLoadWindow(index); });
                break;
            case 3:
                Save_Menu_Dialog();
                break;
            case 4:
                if (leaveAllowed()) accept();
                // Returns past updateButtons, since the window is either closing or unchanged.
                return;
            case 5:
                // Help goes the way of the user's own F1 key, so button and key lead to the same
                // place.
                runtime::ui().sendKeys("{F1}");
                break;
            case 6: {
                std::int16_t full = 0;
                AddMen2FA_neu(FA->table(), Empty_Line, Menu_List, Menu_Count, full);
                pruefen();
                // A line that did not fit is reported through full; the menu then does not count
                // as changed.
                if (full == 0) Menu_Modified = -1;
                break;
            }
            case 7:
                if (!errorsAllowGoingOn()) break;
                FA->setRedraw(true);
                g([] {
                    runtime::windowServices().showModal(runtime::Forms::get<Form_Menue_Test>());
                    runtime::Forms::unload<Form_Menue_Test>();
                });
                break;
            case 8:
                UPs_FA::FA__Print(*FA);
                break;
            case 10:
                // Saving to the IDE is subject to the error check, as testing is; if the user
                // declines, nothing is saved.
                if (errorsAllowGoingOn()) Save_Menu_VB("", Menu_List, Menu_Count);
                break;
            default:
                break;
        }
        updateButtons();
    });
}

// Carries out one arrow or delete action on a single line, or with row 0 on the selected lines.
// The numbers other than 2 go to Zeilen_Move unchanged, so they must keep the meaning they have in
// arrowCaption. The menu counts as modified afterwards without a test whether any line really
// changed.
void Form_Menue_Main::lineOperation(int action, int row) {
    runtime::GridTable& table = FA->table();
    UPs_FA::FA__Push(*FA);
    if (action == 2) {
        Delete_Markierte(table, Menu_List, Menu_Count, row);
    } else {
        Zeilen_Move(action, table, Menu_List, Menu_Count, row);
    }
    pruefen();
    Menu_Modified = -1;
    UPs_FA::FA__Pop(*FA);
}

void Form_Menue_Main::BA_Click(int index) {
    runtime::guarded("Form_Menue_Main", "BA_Click", [&](runtime::Guard&) {
        int row = FA->table().row();
        // Row 0 would mean every selected line.
        if (row < 1) {
            runtime::ui().beep();
            return;
        }
        lineOperation(index, row);
    });
}

void Form_Menue_Main::BM_Click(int index) {
    // Row 0 stands for the selected lines, in contrast to BA_Click, which passes the current one.
    runtime::guarded("Form_Menue_Main", "BM_Click",
                     [&](runtime::Guard&) { lineOperation(index, 0); });
}

void Form_Menue_Main::FA_KeyPress(int& keyAscii) {
    runtime::guarded("Form_Menue_Main", "FA_KeyPress", [&](runtime::Guard&) {
        int key = keyAscii;
        // The grid keeps every key: none reaches the window (Escape would close it).
        keyAscii = 0;
        // Events still arrive while a cell is being edited; a further key or double-click must not
        // open a second editor on top of the first.
        if (busy_) return;
        // The space bar is the one key with a meaning here; other keys, and a space in an empty
        // menu, just beep.
        if (key != kSpace || Menu_Count == 0) {
            runtime::ui().beep();
            return;
        }
        editCurrentCell();
    });
}

// Edits the current cell from start to end: the value is changed in Menu_List first, the row is
// then written anew from it, and the menu is checked last. Both ways out after FA__Push call
// FA__Pop and reset busy_, which a new early return must do as well.
void Form_Menue_Main::editCurrentCell() {
    runtime::guarded("Form_Menue_Main", "editCurrentCell", [&](runtime::Guard& g) {
        runtime::GridTable& table = FA->table();
        FA->setRedraw(false);
        int row = table.row();
        int col = table.col();
        if (row < 1 || row > Menu_Count) {
            FA->setRedraw(true);
            return;
        }
        // Remembered now because the row is rewritten after the edit, and a marked line has to be
        // marked again then.
        bool marked = UPs_FA::FA__IsMark(table, row) != 0;
        UPs_FA::FA__Push(*FA);
        busy_ = true;
        FA->setRedraw(true);
        // The number column holds nothing to edit; here the space bar works on the line's mark,
        // and the menu does not count as modified.
        if (col == colNo) {
            UPs_FA::FA__MarkRow(table, row, -2);
            UPs_FA::FA__Pop(*FA);
            busy_ = false;
            FA->setRedraw(true);
            return;
        }
        editLine(Menu_List[row], col);
        FA->setRedraw(false);
        // Read after the edit rather than taken from row and col above: if the current cell
        // changed meanwhile, the new one is what gets selected again at the end.
        int savedRow = table.row();
        int savedCol = table.col();
        MenType2FA(table, Menu_List[row], row);
        if (marked) UPs_FA::FA__MarkRow(table, row, -1);
        pruefen();
        UPs_FA::FA__Pop(*FA);
        busy_ = false;
        g([&] { table.select(savedRow, savedCol, savedRow, savedCol); });
        // Set after every edit, also when the value came back as it was.
        Menu_Modified = -1;
        FA->setRedraw(true);
    });
}

// Changes one field of the line, chosen by column, with the editor that suits it. The edit calls
// return when editing is over, so the value can be tested and stored right after them.
void Form_Menue_Main::editLine(MenType& line, int col) {
    runtime::GridTable& table = FA->table();
    std::int16_t result = 0;
    switch (col) {
        case colCaption:
            UPs_FA::FA__EditText(*TextEdit, *FA, line.Caption, 250, 2);
            break;
        case colName:
            UPs_FA::FA__EditText(*TextEdit, *FA, line.Name, 40, 0);
            break;
        case colIndex: {
            // Edited in 32 bits so that a number too large for the field is noticed before it is
            // narrowed: 32767 is stored, while 40000 beeps and leaves the old index.
            std::int32_t index = line.Index;
            UPs_FA::FA__EditZahl(*TextEdit, *FA, index, 5);
            if (index > INT16_MAX) {
                runtime::ui().beep();
            } else {
                line.Index = static_cast<std::int16_t>(index);
            }
            break;
        }
        case colShortcut:
            UPs_FA::FA__EditCombo(*ComboShortCut[0], *FA, line.Shortcut);
            break;
        case colVisible:
        case colEnabled:
        case colChecked:
        case colWindowList: {
            // Letters and fields are both picked by the distance from colVisible, so the two
            // arrays and the columns must share one order. With colEnabled next after colVisible,
            // the distance 1 gives "E" and line.Enabled.
            const char* letters[] = {"V", "E", "C", "W"};
            UPs_FA::FA__Toggle(table, letters[col - colVisible], result);
            std::int16_t* fields[] = {&line.Visible, &line.Enabled, &line.Checked,
                                      &line.WindowList};
            *fields[col - colVisible] = result;
            break;
        }
        case colNegotiate: {
            std::int16_t position = line.NegotiatePosition;
            UPs_FA::FA__EditCombo2(*ComboShortCut[1], *FA, position);
            // A negative position, which a combo box uses for no selection, becomes 0, that is
            // None.
            line.NegotiatePosition = std::max<std::int16_t>(position, 0);
            break;
        }
        case colHelpId: {
            std::int32_t id = line.HelpContextID;
            UPs_FA::FA__EditZahl(*TextEdit, *FA, id, 10);
            // A negative number is stored as 0.
            line.HelpContextID = std::max(id, 0);
            break;
        }
        case colTag: {
            // The tag is a string literal in the file: typed text gets its quotes, and an
            // empty tag stays none.
            std::string tag = line.Tag.empty() ? std::string("\"\"") : line.Tag;
            UPs_FA::FA__EditText(*TextEdit, *FA, tag, 250, 2);
            // An editor left with just the two quotes stores an empty tag, so opening and closing
            // the cell of a line without a tag does not give it one. Other text is stored as
            // typed, quotes included.
            line.Tag = tag == "\"\"" ? std::string() : tag;
            break;
        }
        default:
            break;
    }
}

void Form_Menue_Main::FA_MouseDown(int button, int, int, int) {
    runtime::guarded("Form_Menue_Main", "FA_MouseDown", [&](runtime::Guard&) {
        // A drag selects lines if it starts with the left button in the number column below the
        // header. The flag tells FA_MouseUp whether the start row noted next is of use.
        rowSelecting_ = button == kLeftButton && FA->mouseCol() == colNo && FA->mouseRow() >= 1;
        selectionStart_ = FA->mouseRow();
    });
}

void Form_Menue_Main::FA_MouseUp(int, int, int, int) {
    runtime::guarded("Form_Menue_Main", "FA_MouseUp", [&](runtime::Guard& g) {
        if (!rowSelecting_) return;
        rowSelecting_ = false;
        runtime::GridTable& table = FA->table();
        // The far end of the drag, above or below the start. Row, column and end are read before
        // the marking and before the final select, which reduces the selection to one cell.
        int last = table.rowSel();
        int row = table.row();
        // Column 0 is the fixed number column, so the current cell ends up in column 1 at least.
        int col = std::max(table.col(), 1);
        runtime::PaintingOff paintingOff(*FA);
        int step = last >= selectionStart_ ? 1 : -1;
        // The test stands at the end of the body so that the last row is included: a drag from 5
        // up to 3 handles 5, 4 and 3, and a plain click handles its one row once.
        for (int r = selectionStart_;; r += step) {
            UPs_FA::FA__MarkRow(table, r, -2);
            if (r == last) break;
        }
        g([&] { table.select(row, col, row, col); });
    });
}

void Form_Menue_Main::FA_Scroll() {
    runtime::guarded("Form_Menue_Main", "FA_Scroll", [&](runtime::Guard&) {
        bool editing =
            TextEdit->isVisible() || ComboShortCut[0]->isVisible() || ComboShortCut[1]->isVisible();
        // The editors are children of the window, not of the grid, so an open one would stay in
        // place while its cell scrolls away. Giving the grid the focus takes it from the editor.
        if (editing) FA->setFocus(Qt::OtherFocusReason);
    });
}

void Form_Menue_Main::Timer1_Timer() {
    runtime::guarded("Form_Menue_Main", "Timer1_Timer", [&](runtime::Guard&) {
        // The text is asked for while the mouse is over the grid itself; above a cell editor or
        // another window the panel is hidden.
        QWidget* under = QApplication::widgetAt(QCursor::pos());
        std::string text;
        if (under == FA->viewport() || under == FA) text = ToolTip_FA();
        if (text.empty() || !isVisible()) {
            framTooltip->hide();
            return;
        }
        // The label shows a literal ampersand for the message's "&&".
        lblToolTip->setText(runtime::fromAnsi(vb::Replace(text, "&&", "&")));
        lblToolTip->adjustSize();
        // The label sits 3 from the left and 2 from the top, so 6 and 4 leave the same margin on
        // the opposite sides.
        framTooltip->resize(lblToolTip->width() + 6, lblToolTip->height() + 4);
        QPoint place = mapFromGlobal(QCursor::pos()) + QPoint(12, 18);
        // Keeps the panel inside the window, of which it is a child and which would cut it off. In
        // the 780 wide window a panel of 200 starts at 580 at most, so a mouse at 700 gives 580
        // and not 712.
        place.setX(std::min(place.x(), width() - framTooltip->width()));
        place.setY(std::min(place.y(), height() - framTooltip->height()));
        framTooltip->move(place);
        framTooltip->raise();
        framTooltip->show();
    });
}
