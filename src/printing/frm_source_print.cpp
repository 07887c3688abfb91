/*
 * Builds and runs a four-page wizard that prints source code listings. The constructor creates the
 * pages as group boxes at fixed pixel positions, parks them left of the window, connects the
 * handlers and then lets Form_Load pick the first page. From there SetStep moves one page to the
 * origin and the old one away, and SetNavBtns records the current page in step_ and enables the
 * buttons to match. Both print buttons pass the whole form to SourcePrint_Einst2Ini2Einst before
 * SourcePrint_Drucken runs; Done makes the same call before it closes the wizard.
 */
#include "printing/frm_source_print.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

#include "addin/settings/vbkamro_registry.h"
#include "printing/kamro_print_source.h"
#include "runtime/control_array.h"
#include "runtime/guard.h"
#include "runtime/picture_box.h"
#include "runtime/ui.h"

namespace {

using namespace Kamro_PrintSource;

// Geometry in pixels (the form's twips / 15).
constexpr int kWidth = 640;
// The window is 48 pixels higher than a page; that strip holds the navigation buttons, which stay
// put while the pages change.
constexpr int kStepHeight = 420;
// An x position. A page is 640 pixels wide, so a parked page ends at -9360 and no part of it
// reaches the window.
constexpr int kOutOfSight = -10000;

// The order matters: an entry's position here is its index in cmbRahmen.
constexpr const char* kFrameNames[] = {
    "None", "Bottom", "Top", "Top & Bottom", "Box", "Columns", "Columns, Top & Bottom", "All"};
// One caption for each of the styles 0 to 4, in the order of kSamples. The & marks the access key,
// which must stay unique among the controls usable at the same time.
constexpr const char* kStyleCaptions[] = {"&Procedure header", "VB &keywords", "&Remarks",
                                          "&Other source code", "&Text strings"};
// One more entry than the captions: sample 5 belongs to the header and footer font, whose line
// sits in another box.
constexpr const char* kSamples[] = {"Sub Test()", "For ... Next", "Rem abcde",
                                    "a=1+2+3",    "\"Hello !\"",  "Page 1"};

// The label is owned by its parent. Text wraps and starts at the top left, so the rectangle must
// be high enough for all its lines.
QLabel* label(QWidget& parent, const char* text, QRect place, bool bold = false) {
    auto* caption = new QLabel(text, &parent);
    caption->setGeometry(place);
    caption->setWordWrap(true);
    caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (bold) {
        // QLabel::font() gives no way to change the font in place, so a copy is altered and set
        // again.
        QFont font = caption->font();
        font.setBold(true);
        caption->setFont(font);
    }
    return caption;
}

QGroupBox* frame(QWidget& parent, const char* title, QRect place) {
    auto* box = new QGroupBox(title, &parent);
    box->setGeometry(place);
    return box;
}

QComboBox* comboBox(QWidget& parent, const QString& name, QRect place) {
    auto* box = new QComboBox(&parent);
    box->setObjectName(name);
    box->setGeometry(place);
    return box;
}

QPushButton* button(QWidget& parent, const QString& name, const char* caption, QRect place) {
    auto* pushButton = new QPushButton(caption, &parent);
    pushButton->setObjectName(name);
    pushButton->setGeometry(place);
    // In a dialog Qt makes push buttons auto-default, and Enter in an edit field could then press
    // one of them, such as Print or Cancel.
    pushButton->setAutoDefault(false);
    return pushButton;
}

// A sheet with a listing on it: a heading line and lines in the listing's colours.
QPixmap listingPicture(int width, int height) {
    QPixmap picture(width, height);
    picture.fill(QColor(0, 0, 128));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // For the 160 x 360 picture the sheet starts at (24, 43.2) and is 112 wide and 273.6 high,
    // which leaves a dark blue border all round.
    QRectF sheet(width * 0.15, height * 0.12, width * 0.7, height * 0.76);
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(Qt::white);
    painter.drawRect(sheet);
    const QColor colors[] = {Qt::darkBlue, Qt::black, QColor(0, 128, 0), Qt::black, Qt::darkRed};
    // The sheet is divided into 18 rows, of which rows 2 to 16 carry the 15 lines; the others are
    // the blank top and bottom.
    double lineHeight = sheet.height() / 18;
    for (int line = 0; line < 15; ++line) {
        double y = sheet.top() + lineHeight * (line + 2);
        // The first and last lines stand flush left and those between are indented one or two
        // levels, like a procedure with its body.
        double indent = line == 0 || line == 14 ? 0 : (line % 4 == 0 ? 0.08 : 0.16);
        double length = 0.3 + 0.45 * ((line * 37) % 10) / 10.0;
        painter.setPen(QPen(colors[line % 5], line == 0 ? 3 : 2));
        double left = sheet.left() + sheet.width() * (0.08 + indent);
        painter.drawLine(QPointF(left, y),
                         QPointF(std::min(sheet.right() - 8, left + sheet.width() * length), y));
    }
    return picture;
}

QLabel* picture(QWidget& parent) {
    auto* side = new QLabel(&parent);
    side->setGeometry(16, 28, 160, 360);
    side->setPixmap(listingPicture(160, 360));
    return side;
}

}  // namespace

// The window hints ask for a title bar but no close button, which leaves Cancel and Done as the
// buttons that end the dialog.
frmSourcePrint::frmSourcePrint()
    : AddInWindow(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("frmSourcePrint");
    setWindowTitle("VBKamro - SourcePrint");
    runtime::setHelpContextId(*this, kHelpContext);
    // The controls have absolute positions and no layout, so the window must not be resized.
    setFixedSize(kWidth, kStepHeight + 48);
    buildIntroduction();
    buildProcedures();
    buildOptions();
    buildFinish();
    // Must follow the four page builders, because it also sets the geometry of every box in
    // fraStep.
    buildNavigation();
    connectHandlers();
    // Runs last: it needs the finished pages and buttons, and the check box it sets already has
    // its handler.
    Form_Load();
}

void frmSourcePrint::buildIntroduction() {
    // The box is stored in fraStep and used through a reference; as a child of the window it is
    // deleted with it. The other page builders do the same.
    QGroupBox& step = *(fraStep[0] = new QGroupBox("Introduction Screen", this));
    picture(step);
    label(step, "This kamro lets you print nicely formatted source code listings.",
          {200, 40, 420, 60}, true);
    chkShowIntro = new QCheckBox("Don't show this page next time.", &step);
    chkShowIntro->setObjectName("chkShowIntro");
    chkShowIntro->setGeometry(200, 370, 400, 24);
}

void frmSourcePrint::buildProcedures() {
    QGroupBox& step = *(fraStep[1] = new QGroupBox("Step 1 - Select Procedures", this));
    label(step, "Please select the procedures to include in the printout ...", {16, 24, 600, 20},
          true);
    List1 = new QListWidget(&step);
    List1->setObjectName("List1");
    List1->setGeometry(16, 52, 460, 350);
    // A plain click switches one entry on or off and leaves the others as they are. The list is
    // created empty and keeps itself sorted, so a row number says nothing about the order of
    // insertion.
    List1->setSelectionMode(QAbstractItemView::MultiSelection);
    List1->setSortingEnabled(true);
    cmdSelect[0] = button(step, "cmdSelect(0)", "Select &all", {492, 52, 132, 28});
    cmdSelect[1] = button(step, "cmdSelect(1)", "Select N&one", {492, 88, 132, 28});
}

void frmSourcePrint::buildOptions() {
    QGroupBox& step = *(fraStep[2] = new QGroupBox("Step 2 - Select Print Options", this));
    label(step, "Printer options settings ...", {16, 20, 600, 20}, true);

    QGroupBox& printer = *frame(step, "Printer", {8, 44, 300, 156});
    cmbDrucker = comboBox(printer, "cmbDrucker", {12, 22, 276, 24});
    label(printer, "Orientation:", {12, 58, 84, 20});
    cmbOrient = comboBox(printer, "cmbOrient", {100, 54, 188, 24});
    cmbOrient->addItems({"Portrait", "Landscape"});
    label(printer, "Margin", {12, 88, 60, 20});
    label(printer, "(Inch)", {64, 88, 60, 20});
    // The index order of cmbRand: 0 top, 1 left, 2 right, 3 bottom. The boxes stand 70 pixels
    // apart, at 12, 82, 152 and 222, so the last one ends at 286 in a frame 300 wide.
    const char* sides[] = {"Top", "Left", "Right", "Bottom"};
    for (int i = 0; i < 4; ++i) {
        label(printer, sides[i], {12 + 70 * i, 106, 64, 18});
        cmbRand[i] =
            comboBox(printer, runtime::controlArrayName("cmbRand", i), {12 + 70 * i, 124, 64, 24});
        cmbRand[i]->addItems(UPs_vsPrinter::marginEntries());
    }

    QGroupBox& layout = *frame(step, "Page Layout", {8, 206, 300, 84});
    label(layout, "Columns:", {12, 26, 84, 20});
    cmbSpalten = comboBox(layout, "cmbSpalten", {100, 22, 64, 24});
    cmbSpalten->addItems({"1", "2", "3", "4"});
    label(layout, "Frame:", {12, 56, 84, 20});
    cmbRahmen = comboBox(layout, "cmbRahmen", {100, 52, 188, 24});
    for (const char* name : kFrameNames)
        cmbRahmen->addItem(name);

    QGroupBox& text = *frame(step, "Text settings", {316, 44, 316, 246});
    label(text, "Font", {150, 18, 120, 18});
    // Makes one font line: sample k and its "..." button to the right. The sample text is kept in
    // the picture box's tag, from which cmdFontauswahl_Click draws it again after a font change.
    auto fontLine = [&](QWidget& parent, int k, int left, int top) {
        lblFontBsp[k] = new runtime::PictureBox(&parent);
        lblFontBsp[k]->setObjectName(runtime::controlArrayName("lblFontBsp", k));
        lblFontBsp[k]->setGeometry(left, top, 120, 34);
        lblFontBsp[k]->tag = kSamples[k];
        cmdFontauswahl[k] = button(parent, runtime::controlArrayName("cmdFontauswahl", k), "...",
                                   {left + 126, top + 5, 30, 24});
    };
    // Styles 0 to 4 only; style 5 gets its line in the Headers/Footers box below. fontLine has to
    // come before the label, since setBuddy needs the finished button.
    for (int k = 0; k < 5; ++k) {
        fontLine(text, k, 150, 38 + 40 * k);
        // The caption's access key goes to the style's font button.
        label(text, kStyleCaptions[k], {12, 46 + 40 * k, 136, 20})->setBuddy(cmdFontauswahl[k]);
    }

    QGroupBox& running = *frame(step, "Headers/Footers", {8, 296, 624, 118});
    // Index 0 is the header and 1 the footer, for the check box and its text field alike.
    for (int i = 0; i < 2; ++i) {
        chkKoFu[i] = new QCheckBox(i == 0 ? "&Header" : "&Footer", &running);
        chkKoFu[i]->setObjectName(runtime::controlArrayName("chkKoFu", i));
        chkKoFu[i]->setGeometry(12, 22 + 28 * i, 84, 24);
        txtKoFu[i] = new QLineEdit(&running);
        txtKoFu[i]->setObjectName(runtime::controlArrayName("txtKoFu", i));
        txtKoFu[i]->setGeometry(100, 22 + 28 * i, 320, 24);
    }
    label(running, "Macros: %DATE, %TIME, %PROJECTNAME, %MODULENAME, %PAGE", {12, 78, 420, 18});
    label(running, "Justification: Left | Center | Right  (Delimiter = \"|\" )", {12, 96, 420, 18});
    label(running, "Font", {440, 6, 120, 18});
    fontLine(running, 5, 440, 24);
}

void frmSourcePrint::buildFinish() {
    QGroupBox& step = *(fraStep[3] = new QGroupBox("Finished!", this));
    picture(step);
    cmdVorschau = button(step, "cmdVorschau", "Print previe&w", {200, 60, 150, 30});
    label(step, "Here you will see print preview. The Zoom button lets you review details.",
          {364, 60, 260, 60});
    cmdDrucken = button(step, "cmdDrucken", "&Print", {200, 160, 150, 30});
    label(step, "Printing the selected module(s) !", {364, 160, 260, 60});
}

void frmSourcePrint::buildNavigation() {
    // The position in these arrays is the index cmdNav_Click switches on, so captions, positions
    // and cases must be changed together.
    const char* captions[] = {"&Help", "&Cancel", "< &Back", "&Next >", "&Done"};
    const int lefts[] = {8, 276, 366, 456, 546};
    for (int i = 0; i < 5; ++i) {
        cmdNav[i] = button(*this, runtime::controlArrayName("cmdNav", i), captions[i],
                           {lefts[i], kStepHeight + 10, 86, 28});
    }
    for (QGroupBox* step : fraStep) {
        step->setFlat(true);
        // Parks all the pages, the first one included; none can be seen until SetStep moves it to
        // the origin.
        step->setGeometry(kOutOfSight, 0, kWidth, kStepHeight);
    }
}

// The lambdas capture the loop index by value, because they run long after the loop has ended.
void frmSourcePrint::connectHandlers() {
    for (int i = 0; i < 5; ++i)
        connect(cmdNav[i], &QPushButton::clicked, this, [this, i] { cmdNav_Click(i); });
    for (int i = 0; i < 2; ++i)
        connect(cmdSelect[i], &QPushButton::clicked, this, [this, i] { cmdSelect_Click(i); });
    for (int k = 0; k < kFonts; ++k) {
        connect(cmdFontauswahl[k], &QPushButton::clicked, this,
                [this, k] { cmdFontauswahl_Click(k); });
    }
    connect(chkShowIntro, &QCheckBox::toggled, this, [this] { chkShowIntro_Click(); });
    connect(List1, &QListWidget::itemSelectionChanged, this, [this] { List1_Click(); });
    connect(cmdVorschau, &QPushButton::clicked, this, [this] { cmdPrint_Click(true); });
    connect(cmdDrucken, &QPushButton::clicked, this, [this] { cmdPrint_Click(false); });
}

UPs_vsPrinter::DrKoFuControls frmSourcePrint::printerControls() const {
    return {chkKoFu, txtKoFu, cmbDrucker, cmbOrient, cmbRand};
}

void frmSourcePrint::Form_Load() {
    runtime::guarded("frmSourcePrint", "Form_Load", [&](runtime::Guard& g) {
        doneAllowed_ = false;
        bool skipIntroduction = g([] {
            return vbkamro_registry::introductionScreenSkipped(
                vbkamro_registry::Wizard::SourcePrint);
        });
        // Ticking the box emits toggled, so chkShowIntro_Click writes the value just read back
        // once more. With false nothing changes and no signal is sent.
        chkShowIntro->setChecked(skipIntroduction);
        SetStep(skipIntroduction ? 1 : 0, 0);
    });
}

// step must lie between 0 and kSteps - 1, because it indexes fraStep unchecked; cmdNav_Click tests
// the limits before it calls.
void frmSourcePrint::SetStep(std::int16_t step, std::int16_t /*direction*/) {
    runtime::guarded("frmSourcePrint", "SetStep", [&](runtime::Guard&) {
        // Done becomes available on the last page and is withdrawn on going back to page 2. The
        // flag has to be settled before SetNavBtns reads it below.
        if (step == 2) doneAllowed_ = false;
        if (step == kSteps - 1) doneAllowed_ = true;
        // step_ still names the old page here, as SetNavBtns changes it only at the end. The page
        // left behind is disabled so that its controls take no focus or access keys while parked.
        // At the start both numbers can be 0; the page is then disabled, not moved away, and
        // enabled again below.
        fraStep[step_]->setEnabled(false);
        if (step != step_) fraStep[step_]->move(kOutOfSight, 0);
        fraStep[step]->move(0, 0);
        fraStep[step]->setEnabled(true);
        SetNavBtns(step);
    });
}

// Completes a page change by storing step_. Called with the current page it just refreshes the
// buttons, which is how List1_Click uses it.
void frmSourcePrint::SetNavBtns(std::int16_t step) {
    runtime::guarded("frmSourcePrint", "SetNavBtns", [&](runtime::Guard&) {
        step_ = step;
        bool next = step != kSteps - 1;
        // The procedure page can be left forwards only with at least one entry selected.
        if (step == 1) next = !List1->selectedItems().isEmpty();
        cmdNav[2]->setEnabled(step != 0);
        cmdNav[3]->setEnabled(next);
        cmdNav[4]->setEnabled(doneAllowed_);
    });
}

void frmSourcePrint::cmdNav_Click(int index) {
    runtime::guarded("frmSourcePrint", "cmdNav_Click", [&](runtime::Guard&) {
        switch (index) {
            case 0:
                // Help goes through the F1 key, so the button and the key take the same way to the
                // help context set in the constructor.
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
            case 4:
                // -1 stands for a finished print. With any other value the user is asked first,
                // and No leaves the wizard open with nothing stored.
                if (UPs_vsPrinter::PrintDone != -1 &&
                    runtime::ui().msgBox("Nothing printed yet! Continue anway?",
                                         runtime::vbYesNo) == runtime::vbNo) {
                    // Leaves the guarded lambda, and so skips the storing and closing below.
                    return;
                }
                // Cancel reaches neither of these two calls: it goes straight to reject().
                SourcePrint_Einst2Ini2Einst(*this, true);
                SourcePrint_LaSi_Ini(2);
                accept();
                break;
            default:
                break;
        }
    });
}

void frmSourcePrint::chkShowIntro_Click() {
    runtime::guarded("frmSourcePrint", "chkShowIntro_Click", [&](runtime::Guard& g) {
        g([&] {
            vbkamro_registry::saveIntroductionScreenSkipped(vbkamro_registry::Wizard::SourcePrint,
                                                            chkShowIntro->isChecked());
        });
    });
}

void frmSourcePrint::List1_Click() {
    runtime::guarded("frmSourcePrint", "List1_Click", [&](runtime::Guard&) { SetNavBtns(step_); });
}

// Needs no call of SetNavBtns: changing the selection emits itemSelectionChanged, and List1_Click
// then updates Next.
void frmSourcePrint::cmdSelect_Click(int index) {
    runtime::guarded("frmSourcePrint", "cmdSelect_Click", [&](runtime::Guard&) {
        if (index == 0)
            List1->selectAll();
        else
            List1->clearSelection();
    });
}

void frmSourcePrint::cmdFontauswahl_Click(int index) {
    runtime::guarded("frmSourcePrint", "cmdFontauswahl_Click", [&](runtime::Guard&) {
        // A reference into the shared settings, so the dialog works on the stored record itself.
        // The same index picks the style's sample.
        UPs_Fonts::FontRec& font = settings().Fonts[static_cast<std::size_t>(index)];
        UPs_Fonts::Font_Dialog(font, runtime::fontFixedPitchOnly);
        runtime::PictureBox& sample = *lblFontBsp[static_cast<std::size_t>(index)];
        // The font has to reach the sample before its text is drawn, or the text would still show
        // the old one.
        UPs_Fonts::Font_Apply(font, sample);
        UPs_Fonts::Font_BspTextOut(sample, sample.tag);
    });
}

void frmSourcePrint::cmdPrint_Click(bool preview) {
    runtime::guarded("frmSourcePrint", "cmdPrint_Click", [&](runtime::Guard&) {
        // Comes first because SourcePrint_Drucken is handed only the list and the preview flag,
        // not the other controls.
        SourcePrint_Einst2Ini2Einst(*this, true);
        SourcePrint_Drucken(*List1, preview);
    });
}
