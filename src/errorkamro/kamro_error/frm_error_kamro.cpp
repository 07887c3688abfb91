/*
 * Leads the user through four pages that choose the procedures to protect and the parts of the
 * error dialog, then applies the choice. All pages exist from the start; SetStep brings one into
 * view and parks the former outside the window, while step_ holds the current page and
 * finishAllowed_ whether Finish can be pressed. Clicks in the grid are kept as cell colours, set
 * by markCells, and Finish passes that table to ErrKamro_Apply. ErrKamro_Einst2Temp runs before
 * each test and before applying. The constructor does not scan the project; scanProject fills the
 * grid as a step of its own.
 */
#include "errorkamro/kamro_error/frm_error_kamro.h"

#include <QCheckBox>
#include <QCursor>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "addin/settings/vbkamro_registry.h"
#include "errorkamro/kamro_error/dialog_preview.h"
#include "errorkamro/kamro_error/kamro_error.h"
#include "errorkamro/kamro_error/kamro_error_ide.h"
#include "errorkamro/kamro_error/wizard_pictures.h"
#include "runtime/control_array.h"
#include "runtime/forms.h"
#include "runtime/grid/flex_grid.h"
#include "runtime/grid/grid_table.h"
#include "runtime/guard.h"
#include "runtime/ui.h"
#include "services/ups_fa.h"

namespace {

using namespace Kamro_Error;

// Geometry in pixels (the form's twips / 15).
constexpr int kWidth = 560;
// Height of a page; the window is 48 pixels higher to hold the navigation buttons, which start at
// 382 and end at 410 of its 420 pixels.
constexpr int kStepHeight = 372;
// Pages not in use are moved here instead of being hidden; at this distance no part of a 560 pixel
// wide page reaches the window.
constexpr int kOutOfSight = -10000;
constexpr int kLeftButton = 1;

QLabel* label(QWidget& parent, const char* text, QRect place, bool bold = false) {
    auto* caption = new QLabel(text, &parent);
    caption->setGeometry(place);
    caption->setWordWrap(true);
    caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (bold) {
        QFont font = caption->font();
        font.setBold(true);
        caption->setFont(font);
    }
    return caption;
}

// Boxes start ticked. The pages are built before connectHandlers runs, so this first tick raises
// no handler.
QCheckBox* checkBox(QWidget& parent, const QString& name, const char* caption, QPoint place) {
    auto* box = new QCheckBox(caption, &parent);
    box->setObjectName(name);
    box->move(place);
    box->adjustSize();
    box->setChecked(true);
    return box;
}

QLabel* picture(QWidget& parent) {
    auto* side = new QLabel(&parent);
    side->setGeometry(16, 28, 160, 300);
    side->setPixmap(errorkamro::wizardPicture(160, 300));
    return side;
}

// The form's average character width in twips, as the column widths count it.
int characterWidth(const QWidget& form) {
    // Six sample characters are measured and averaged: 42 pixels at 15 twips each make 630 twips,
    // or 105 a character.
    double pixels = QFontMetrics(form.font()).horizontalAdvance(QStringLiteral("abc123"));
    return static_cast<int>(std::lround(pixels * runtime::FlexGrid::kTwipsPerPixel / 6));
}

// The colour a state cell gets from a click: the left button asks for the entry, any
// other button for its absence; the developer's own entries are never touched.
std::int32_t clickedColor(const std::string& text, int button) {
    // An empty cell has no entry, so a left click asks for one and another button takes that
    // request back. A cell reading kStateErrKamro already has the entry, so there the left button
    // only takes back a request to remove it.
    bool left = button == kLeftButton;
    if (text.empty()) return left ? kInsertColor : kKeepColor;
    if (text == kStateErrKamro) return left ? kKeepColor : kRemoveColor;
    return kUserColor;
}

}  // namespace

// The order matters: buildNavigation parks the pages and needs all four, connectHandlers needs
// every control, and Form_Load moves pages and sets navigation buttons that must exist by then.
frmErrorKamro::frmErrorKamro()
    : AddInWindow(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("frmErrorKamro");
    runtime::setHelpContextId(*this, kHelpContext);
    setFixedSize(kWidth, kStepHeight + 48);
    buildIntroduction();
    buildProcedures();
    buildDialogSettings();
    buildFinish();
    buildNavigation();
    connectHandlers();
    Form_Load();
}

void frmErrorKamro::buildIntroduction() {
    QGroupBox& step = *(fraStep[0] = new QGroupBox("Introduction Screen", this));
    picture(step);
    label(step, "This Kamro helps you to create failsafe applications.", {192, 40, 350, 40}, true);
    label(step,
          "In case of an error, a dialog can present the user custom taylored info, reports and "
          "options how to proceed",
          {192, 96, 350, 80});
    chkShowIntro = checkBox(step, "chkShowIntro", "Don't show this page next time.", {192, 330});
    // Undoes the tick checkBox gives. In spite of the control's name, ticked means that the
    // introduction is skipped.
    chkShowIntro->setChecked(false);
}

void frmErrorKamro::buildProcedures() {
    QGroupBox& step = *(fraStep[1] = new QGroupBox("Step 1 - Select Form", this));
    label(step, "Select the procedures to protect ...", {16, 24, 520, 20}, true);
    FA = new runtime::FlexGrid(&step);
    FA->setObjectName("FA");
    FA->setGeometry(16, 52, 528, 308);
    // These labels are never shown; they only hold the pointer pictures, which FA_MouseMove picks
    // by the same index.
    for (int i = 0; i < 3; ++i) {
        Maus[i] = new QLabel(&step);
        Maus[i]->setObjectName(runtime::controlArrayName("Maus", i));
        Maus[i]->setPixmap(errorkamro::gridPointer(i));
        Maus[i]->setGeometry(0, 0, 32, 32);
        Maus[i]->hide();
    }
}

void frmErrorKamro::buildDialogSettings() {
    QGroupBox& step = *(fraStep[2] = new QGroupBox("Step 2 - Select Print Options", this));
    label(step, "Error dialog configuration ...", {16, 24, 520, 20}, true);
    label(step, "Select the components to include in the user's error dialog.", {16, 46, 520, 20});

    chkHinweis = checkBox(step, "chkHinweis", "Comment text", {16, 74});
    txtHinweis = new QPlainTextEdit(&step);
    txtHinweis->setObjectName("txtHinweis");
    txtHinweis->setGeometry(36, 98, 236, 72);
    chkFehler = checkBox(step, "chkFehler", "Error description", {16, 180});
    chkInfo = checkBox(step, "chkInfo", "Program info", {16, 206});
    chkCallStack = checkBox(step, "chkCallStack", "CallStack list", {16, 232});
    chkLogDatei = checkBox(step, "chkLogDatei", "Write log file", {16, 258});

    chkProtokoll = checkBox(step, "chkProtokoll", "Error protocol buttons", {292, 74});
    // The position in these arrays is the index in chkResume: 1 and 3 are the buttons that need an
    // address, and updateAddressBoxes relies on that. Their places leave room on the right for the
    // address boxes, so Save stands beside Print.
    const char* protocolCaptions[] = {"&Print", "&EMail", "&Save", "&WWW"};
    const QPoint protocolPlaces[] = {{312, 98}, {312, 124}, {420, 98}, {312, 150}};
    for (int i = 0; i < 4; ++i) {
        chkResume[i] = checkBox(step, runtime::controlArrayName("chkResume", i),
                                protocolCaptions[i], protocolPlaces[i]);
    }
    txtEMail = new QLineEdit(&step);
    txtEMail->setObjectName("txtEMail");
    txtEMail->setGeometry(400, 122, 144, 22);
    txtWWW = new QLineEdit(&step);
    txtWWW->setObjectName("txtWWW");
    txtWWW->setGeometry(400, 148, 144, 22);

    label(step, "Program continuation buttons...", {292, 184, 250, 20});
    const char* continueCaptions[] = {"&Repeat command", "&Continue w/ &next command",
                                      "&Leave procedure", "&Exit program"};
    // The continuation boxes follow the four protocol boxes in the same array, so 4 is taken off
    // for captions and places: box 6 gets the third caption and y = 206 + 24 * 2 = 254.
    for (int i = 4; i < 8; ++i) {
        chkResume[i] = checkBox(step, runtime::controlArrayName("chkResume", i),
                                continueCaptions[i - 4], {312, 206 + 24 * (i - 4)});
    }
    cmdTesten = new QPushButton("&Test", &step);
    cmdTesten->setObjectName("cmdTesten");
    cmdTesten->setGeometry(16, 326, 100, 28);
}

void frmErrorKamro::buildFinish() {
    QGroupBox& step = *(fraStep[3] = new QGroupBox("Finished!", this));
    picture(step);
    label(step,
          "If you select Finish now, your project will be modified according to your selections.",
          {192, 40, 350, 80});
}

void frmErrorKamro::buildNavigation() {
    const char* captions[] = {"&Help", "&Cancel", "< &Back", "&Next >", "&Finish"};
    const int lefts[] = {8, 196, 286, 376, 466};
    // The index decides what a button does: SetNavBtns and cmdNav_Click use the same numbers, so
    // the order of the captions cannot change alone.
    for (int i = 0; i < 5; ++i) {
        cmdNav[i] = new QPushButton(captions[i], this);
        cmdNav[i]->setObjectName(runtime::controlArrayName("cmdNav", i));
        cmdNav[i]->setGeometry(lefts[i], kStepHeight + 10, 86, 28);
        cmdNav[i]->setAutoDefault(false);
    }
    for (QGroupBox* step : fraStep) {
        step->setFlat(true);
        step->setGeometry(kOutOfSight, 0, kWidth, kStepHeight);
    }
}

void frmErrorKamro::connectHandlers() {
    for (int i = 0; i < 5; ++i) {
        connect(cmdNav[i], &QPushButton::clicked, this, [this, i] { cmdNav_Click(i); });
    }
    // Values set by code raise the handlers too, as VB's Click does.
    connect(chkShowIntro, &QCheckBox::toggled, this, [this] { chkShowIntro_Click(); });
    connect(chkHinweis, &QCheckBox::toggled, this, [this] { chkHinweis_Click(); });
    connect(chkProtokoll, &QCheckBox::toggled, this, [this] { chkProtokoll_Click(); });
    for (int i = 0; i < 8; ++i) {
        connect(chkResume[i], &QCheckBox::toggled, this, [this, i] { chkResume_Click(i); });
    }
    connect(cmdTesten, &QPushButton::clicked, this, [this] { cmdTesten_Click(); });
    connect(FA, &runtime::FlexGrid::mouseMove, this,
            [this](int button, int shift, int x, int y) { FA_MouseMove(button, shift, x, y); });
    connect(FA, &runtime::FlexGrid::mouseDown, this,
            [this](int button, int shift, int x, int y) { FA_MouseDown(button, shift, x, y); });
}

void frmErrorKamro::Form_Load() {
    runtime::guarded("frmErrorKamro", "Form_Load", [&](runtime::Guard& g) {
        finishAllowed_ = false;
        for (QGroupBox* step : fraStep)
            step->move(kOutOfSight, 0);
        bool skipIntroduction = g([] {
            return vbkamro_registry::introductionScreenSkipped(
                vbkamro_registry::Wizard::ErrorKamro);
        });
        if (skipIntroduction) {
            // The box was unticked until now and its handler is connected, so this also runs
            // chkShowIntro_Click, which saves the same setting once more.
            chkShowIntro->setChecked(true);
            // Skipping only changes the first page shown; Back is enabled on page 1 and still
            // leads to the introduction.
            SetStep(1, 0);
        } else {
            SetStep(0, 0);
        }
    });
}

void frmErrorKamro::scanProject() {
    {
        // Keeps the grid from repainting while the scan fills it; the lock ends with this block,
        // before the column widths are set.
        runtime::PaintingOff paintingOff(*FA);
        ErrKamro_Scan(FA->table());
    }
    runtime::GridTable& table = FA->table();
    int character = characterWidth(*this);
    int gridWidth = FA->width() * runtime::FlexGrid::kTwipsPerPixel;
    // The name column gets what 40 characters leave over, of which the three state columns take
    // 30. With a 528 pixel grid and 105 twips a character that is 7920 - 4200 = 3720 twips. The
    // lower bound of 0 keeps a wide font from giving a negative width.
    table.setColWidth(colName, std::max(0, gridWidth - 40 * character));
    for (int col : {colLineNo, colOnError, colCallStack})
        table.setColWidth(col, 10 * character);
}

void frmErrorKamro::SetStep(std::int16_t step, std::int16_t /*direction*/) {
    runtime::guarded("frmErrorKamro", "SetStep", [&](runtime::Guard&) {
        // Finish opens on the last page and closes again on the way back to page 2. This has to be
        // settled before SetNavBtns, which reads finishAllowed_.
        if (step == 2) finishAllowed_ = false;
        if (step == 3) finishAllowed_ = true;
        // step_ still names the old page here; SetNavBtns changes it at the end. A disabled page
        // cannot take the keyboard focus while parked. When step equals step_, the page is
        // disabled, stays in place and is enabled again below.
        fraStep[step_]->setEnabled(false);
        fraStep[step]->move(0, 0);
        if (step != step_) fraStep[step_]->move(kOutOfSight, 0);
        fraStep[step]->setEnabled(true);
        SetNavBtns(step);
    });
}

void frmErrorKamro::SetNavBtns(std::int16_t step) {
    runtime::guarded("frmErrorKamro", "SetNavBtns", [&](runtime::Guard&) {
        step_ = step;
        cmdNav[0]->setEnabled(true);
        cmdNav[1]->setEnabled(true);
        cmdNav[2]->setEnabled(step != 0);
        cmdNav[3]->setEnabled(step != kSteps - 1);
        cmdNav[4]->setEnabled(finishAllowed_);
    });
}

void frmErrorKamro::cmdNav_Click(int index) {
    runtime::guarded("frmErrorKamro", "cmdNav_Click", [&](runtime::Guard& g) {
        switch (index) {
            case 0:
                // Sends the key instead of opening help directly, so the button and F1 take the
                // same way.
                runtime::ui().sendKeys("{F1}");
                break;
            case 1:
                reject();
                break;
            case 2:
                if (step_ > 0) SetStep(static_cast<std::int16_t>(step_ - 1), 1);
                break;
            case 3:
                if (step_ < kSteps - 1) SetStep(static_cast<std::int16_t>(step_ + 1), 2);
                break;
            case 4: {
                ErrKamro_Einst2Temp();
                // Stays -1 unless ErrKamro_Apply sets it; in that case the wizard remains open
                // with the user's choices in place.
                std::int16_t result = -1;
                g([&] { ErrKamro_Apply(FA->table(), result); });
                if (result != -1) accept();
                break;
            }
            default:
                break;
        }
    });
}

void frmErrorKamro::chkShowIntro_Click() {
    runtime::guarded("frmErrorKamro", "chkShowIntro_Click", [&](runtime::Guard& g) {
        g([&] {
            vbkamro_registry::saveIntroductionScreenSkipped(vbkamro_registry::Wizard::ErrorKamro,
                                                            chkShowIntro->isChecked());
        });
    });
}

void frmErrorKamro::chkHinweis_Click() {
    runtime::guarded("frmErrorKamro", "chkHinweis_Click",
                     [&](runtime::Guard&) { txtHinweis->setEnabled(chkHinweis->isChecked()); });
}

void frmErrorKamro::chkProtokoll_Click() {
    runtime::guarded("frmErrorKamro", "chkProtokoll_Click", [&](runtime::Guard&) {
        // Only boxes 0 to 3 belong to the protocol buttons. They are disabled but keep their
        // ticks, so ticking chkProtokoll again brings the former choice back.
        for (int i = 0; i < 4; ++i)
            chkResume[i]->setEnabled(chkProtokoll->isChecked());
        updateAddressBoxes();
    });
}

void frmErrorKamro::chkResume_Click(int /*index*/) {
    runtime::guarded("frmErrorKamro", "chkResume_Click", [&](runtime::Guard&) {
        updateAddressBoxes();
        // The dialog always keeps one way to go on.
        bool anyContinuation = false;
        for (int i = 4; i < 8; ++i)
            anyContinuation = anyContinuation || chkResume[i]->isChecked();
        // Ticking the box raises this handler again, but that inner call finds a continuation
        // ticked and stops there. If box 4 itself was the last one ticked, it cannot be unticked.
        if (!anyContinuation) chkResume[4]->setChecked(true);
    });
}

// An address can be typed while its button will be shown.
void frmErrorKamro::updateAddressBoxes() {
    txtEMail->setEnabled(chkProtokoll->isChecked() && chkResume[1]->isChecked());
    txtWWW->setEnabled(chkProtokoll->isChecked() && chkResume[3]->isChecked());
}

void frmErrorKamro::cmdTesten_Click() {
    runtime::guarded("frmErrorKamro", "cmdTesten_Click", [&](runtime::Guard& g) {
        // The preview lays itself out from the display settings and not from these controls, so
        // this has to come before it.
        ErrKamro_Einst2Temp();
        g([] { runtime::Forms::get<ErrKamroTest>().TestOnError(); });
    });
}

void frmErrorKamro::FA_MouseMove(int, int, int, int) {
    runtime::guarded("frmErrorKamro", "FA_MouseMove", [&](runtime::Guard& g) {
        const runtime::GridTable& table = FA->table();
        int row = FA->mouseRow();
        int col = FA->mouseCol();
        // -1 stands for the default pointer; it remains when the mouse is over no cell and over a
        // state cell holding text other than kStateErrKamro.
        int icon = -1;
        if (row >= 0 && col >= 0) {
            // Row 0 is the header and group rows are the modules. Both get picture 0 in every
            // column, as does the name column of a procedure, because a click there marks more
            // than one cell.
            bool procedureRow = row > 0 && !table.isGroupRow(row);
            if (!procedureRow || col == colName) {
                icon = 0;
            } else if (col >= colLineNo && col <= colCallStack) {
                std::string text = table.textMatrix(row, col);
                if (text.empty()) icon = 1;
                if (text == kStateErrKamro) icon = 2;
            }
        }
        g([&] {
            if (icon < 0) {
                FA->setMousePointer(runtime::vbDefault);
                return;
            }
            // The hot spot (16, 16) is the middle of the 32 by 32 pointer picture.
            FA->setMouseIcon(QCursor(Maus[icon]->pixmap(), 16, 16));
            FA->setMousePointer(runtime::vbCustom);
        });
    });
}

void frmErrorKamro::FA_MouseDown(int button, int, int, int) {
    runtime::guarded("frmErrorKamro", "FA_MouseDown", [&](runtime::Guard& g) {
        int row = FA->mouseRow();
        int col = FA->mouseCol();
        // A negative row or column means that the mouse is over no cell.
        if (row < 0 || col < 0) return;
        g([&] { markCells(row, col, button); });
    });
}

// The name column takes all three state cells, a state column its own; the header row
// takes every procedure, a module row the module's procedures.
void frmErrorKamro::markCells(int row, int col, int button) {
    int firstCol = col;
    int lastCol = col;
    if (col == colName) {
        firstCol = colLineNo;
        lastCol = colCallStack;
    } else if (col < colLineNo || col > colCallStack) {
        runtime::ui().beep();
        return;
    }
    runtime::GridTable& table = FA->table();
    int firstRow = row;
    int lastRow = row;
    // With 9 rows and modules in rows 1 and 5, a click on row 1 takes rows 2 to 4, on row 5 rows 6
    // to 8, and on the header rows 1 to 8. The last module finds no further group row and keeps
    // the table's end as its limit. A module without procedures gives a last row before the first,
    // so nothing is marked.
    if (row == 0 || table.isGroupRow(row)) {
        firstRow = row + 1;
        lastRow = table.rows() - 1;
        if (row != 0) {
            for (int next = firstRow; next < table.rows(); ++next) {
                if (table.isGroupRow(next)) {
                    lastRow = next - 1;
                    break;
                }
            }
        }
    }
    runtime::PaintingOff paintingOff(*FA);
    for (int r = firstRow; r <= lastRow; ++r) {
        // A click on the header spans the module rows too, which have no state of their own to
        // mark.
        if (table.isGroupRow(r)) continue;
        for (int c = firstCol; c <= lastCol; ++c) {
            std::string text = table.textMatrix(r, c);
            // The text goes back as it was read and only the colour follows the click. Later
            // clicks therefore still judge the cell by its scanned state and can reverse an
            // earlier one.
            UPs_FA::FA__SetText(table, text, r, c, clickedColor(text, button), runtime::vbBlack);
        }
    }
}
