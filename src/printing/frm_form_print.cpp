/*
 * Runs a wizard in four steps that lets the user pick a form, set print options and then preview
 * or print it. The constructor builds all steps at once, connects the handlers and leaves the
 * choice of the first step to Form_Load. SetStep brings one frame into view and hands over to
 * SetNavBtns, which records the step in step_ and sets the buttons. Column widths and fonts go
 * straight into settings(), while the other choices stay in the controls until
 * FormPrint_Einst2Ini2Einst is called with the window, before each print and on Done.
 */
#include "printing/frm_form_print.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

#include "addin/settings/vbkamro_registry.h"
#include "printing/kamro_print_form.h"
#include "runtime/ansi.h"
#include "runtime/control_array.h"
#include "runtime/guard.h"
#include "runtime/picture_box.h"
#include "runtime/ui.h"
#include "runtime/vb_string.h"

namespace {

using namespace Kamro_PrintForm;

constexpr int kWidth = 640;
constexpr int kStepHeight = 420;
constexpr int kOutOfSight = -10000;
constexpr const char* kSample = "ABC123";
constexpr const char* kRatios[] = {"-Full scale-", "640x480", "800x600", "1024x768", "1280x1024"};

// As with the other helpers below, the Qt parent owns the new widget and deletes it, so the caller
// may ignore the returned pointer.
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
    // In a dialog a push button is an automatic default, so without this the Enter key could press
    // it.
    pushButton->setAutoDefault(false);
    return pushButton;
}

QListWidget* checkList(QWidget& parent, const char* name, QRect place) {
    auto* list = new QListWidget(&parent);
    list->setObjectName(name);
    list->setGeometry(place);
    // An entry counts as chosen while it is highlighted; each click switches it on or off without
    // touching the others.
    list->setSelectionMode(QAbstractItemView::MultiSelection);
    return list;
}

// Shown once per session: many labels make a crowded map.
bool manyPropertiesNoted = false;

}  // namespace

// The order of the calls matters: buildNavigation places the step frames and connectHandlers
// reaches into the controls, so both need the build methods before them, and Form_Load needs
// everything.
frmFormPrint::frmFormPrint()
    : AddInWindow(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("frmFormPrint");
    setWindowTitle("VBKamro - FormPrint");
    runtime::setHelpContextId(*this, kHelpContext);
    setFixedSize(kWidth, kStepHeight + 48);
    buildIntroduction();
    buildForms();
    buildOptions();
    buildFinish();
    buildNavigation();
    connectHandlers();
    Form_Load();
}

void frmFormPrint::buildIntroduction() {
    QGroupBox& step = *(fraStep[0] = new QGroupBox("Introduction Screen", this));
    label(step, "This kamro lets you document your forms on a printer.", {200, 40, 420, 60}, true);
    chkShowIntro = new QCheckBox("Don't show this page next time.", &step);
    chkShowIntro->setObjectName("chkShowIntro");
    chkShowIntro->setGeometry(200, 370, 400, 24);
}

void frmFormPrint::buildForms() {
    QGroupBox& step = *(fraStep[1] = new QGroupBox("Step 1 - Select Form", this));
    label(step, "Please select the form to print ...", {16, 24, 600, 20}, true);
    List1 = new QListWidget(&step);
    List1->setObjectName("List1");
    List1->setGeometry(16, 52, 460, 350);
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Sorting means that a row number says nothing about the order in which forms were added, so
    // cmdPrint_Click goes by the entry's text.
    List1->setSortingEnabled(true);
}

void frmFormPrint::buildOptions() {
    QGroupBox& step = *(fraStep[2] = new QGroupBox("Step 2 - Select Print Options", this));
    label(step, "Printer options settings ...", {16, 18, 300, 20}, true);
    const char* contents[] = {"Bitmap", "Control table", "ControlMap"};
    // The index follows chkInhalt, not the screen: from left to right the boxes read "Control
    // table", "Bitmap", "ControlMap".
    const int lefts[] = {150, 16, 260};
    for (int i = 0; i < 3; ++i) {
        chkInhalt[i] = new QCheckBox(contents[i], &step);
        chkInhalt[i]->setObjectName(runtime::controlArrayName("chkInhalt", i));
        chkInhalt[i]->setGeometry(lefts[i], 40, 110, 22);
    }
    // Sample box and button share the index k, which is also the font's index in settings().Fonts;
    // cmdFontauswahl_Click relies on this. The tag keeps the sample text so that it can be drawn
    // again after a font change.
    auto fontLine = [&](QWidget& parent, int k, int left, int top) {
        lblFontBsp[k] = new runtime::PictureBox(&parent);
        lblFontBsp[k]->setObjectName(runtime::controlArrayName("lblFontBsp", k));
        lblFontBsp[k]->setGeometry(left, top, 110, 30);
        lblFontBsp[k]->tag = kSample;
        cmdFontauswahl[k] = button(parent, runtime::controlArrayName("cmdFontauswahl", k), "...",
                                   {left + 114, top + 3, 28, 24});
    };

    // The content frames are numbered from 1 to 3, and showContentFrames uses the same numbers;
    // slot 0 gets no frame here.
    framInhalt[1] = frame(step, "Width+Title (RM-Click to edit)", {8, 66, 200, 230});
    lstCntrTab = checkList(*framInhalt[1], "lstCntrTab", {8, 22, 184, 164});
    // Mouse events of a scrolling list arrive at its viewport, so a filter on the list itself
    // would miss the right click.
    lstCntrTab->viewport()->installEventFilter(this);
    fontLine(*framInhalt[1], fontTable, 8, 192);
    framInhalt[2] = frame(step, "ControlMap", {214, 66, 200, 230});
    lstCntrMap = checkList(*framInhalt[2], "lstCntrMap", {8, 22, 184, 164});
    fontLine(*framInhalt[2], fontMap, 8, 192);
    framInhalt[3] = frame(step, "Screen size ratio:", {420, 4, 212, 56});
    cmbVerh = comboBox(*framInhalt[3], "cmbVerh", {8, 22, 196, 24});
    for (const char* ratio : kRatios)
        cmbVerh->addItem(ratio);

    QGroupBox& printer = *frame(step, "Printer", {420, 66, 212, 156});
    cmbDrucker = comboBox(printer, "cmbDrucker", {8, 22, 196, 24});
    label(printer, "Orientation:", {8, 56, 84, 20});
    cmbOrient = comboBox(printer, "cmbOrient", {92, 52, 112, 24});
    cmbOrient->addItems({"Portrait", "Landscape"});
    cmbOrient->setEnabled(false);
    label(printer, "Margin", {8, 86, 50, 18});
    label(printer, "(Inch)", {60, 86, 50, 18});
    const char* sides[] = {"Top", "Left", "Right", "Bottom"};
    // The margin boxes are indexed top, left, right, bottom, and printerControls passes them on in
    // this order. They stand 50 apart, at 8, 58, 108 and 158.
    for (int i = 0; i < 4; ++i) {
        label(printer, sides[i], {8 + 50 * i, 104, 48, 18});
        cmbRand[i] =
            comboBox(printer, runtime::controlArrayName("cmbRand", i), {8 + 50 * i, 122, 48, 24});
        cmbRand[i]->addItems(UPs_vsPrinter::marginEntries());
    }

    QGroupBox& running = *frame(step, "Headers/Footers", {8, 300, 624, 116});
    // Index 0 is the header and 1 the footer, for the check box and the text field alike.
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
    fontLine(running, fontKoFu, 440, 24);

    // A child of the window rather than of a step, and hidden, so changing steps does not affect
    // it.
    pic = new runtime::PictureBox(this);
    pic->setObjectName("pic");
    pic->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pic->setLineWidth(2);
    pic->hide();
}

void frmFormPrint::buildFinish() {
    QGroupBox& step = *(fraStep[3] = new QGroupBox("Finished!", this));
    cmdVorschau = button(step, "cmdVorschau", "Print previe&w", {200, 60, 150, 30});
    label(step, "Here you will see print preview. The Zoom button lets you review details.",
          {364, 60, 260, 60});
    cmdDrucken = button(step, "cmdDrucken", "&Print", {200, 160, 150, 30});
    label(step, "Printing the document.", {364, 160, 260, 60});
}

void frmFormPrint::buildNavigation() {
    const char* captions[] = {"&Help", "&Cancel", "< &Back", "&Next >", "&Done"};
    const int lefts[] = {8, 276, 366, 456, 546};
    for (int i = 0; i < 5; ++i) {
        cmdNav[i] = button(*this, runtime::controlArrayName("cmdNav", i), captions[i],
                           {lefts[i], kStepHeight + 10, 86, 28});
    }
    // Every frame starts out of sight, and SetStep later moves in the one that is needed.
    for (QGroupBox* step : fraStep) {
        step->setFlat(true);
        step->setGeometry(kOutOfSight, 0, kWidth, kStepHeight);
    }
}

void frmFormPrint::connectHandlers() {
    // The index is captured by value because the handler runs long after the loop variable is
    // gone.
    for (int i = 0; i < 5; ++i)
        connect(cmdNav[i], &QPushButton::clicked, this, [this, i] { cmdNav_Click(i); });
    for (int k = 0; k < kFonts; ++k) {
        if (!cmdFontauswahl[k]) continue;  // fonts 2 to 4 have no line
        connect(cmdFontauswahl[k], &QPushButton::clicked, this,
                [this, k] { cmdFontauswahl_Click(k); });
    }
    // clicked reports only the user's clicks, not a setChecked from code; for boxes set that way
    // showEvent brings the frames up to date.
    for (QCheckBox* box : chkInhalt)
        connect(box, &QCheckBox::clicked, this, [this] { showContentFrames(); });
    // toggled, unlike clicked, also fires when Form_Load sets the box.
    connect(chkShowIntro, &QCheckBox::toggled, this, [this] { chkShowIntro_Click(); });
    // On the form step the Next button depends on the selection, so the buttons are worked out
    // again for the unchanged step.
    connect(List1, &QListWidget::itemSelectionChanged, this, [this] { SetNavBtns(step_); });
    connect(lstCntrMap, &QListWidget::itemClicked, this, [this] { lstCntrMap_Click(); });
    connect(cmdVorschau, &QPushButton::clicked, this, [this] { cmdPrint_Click(true); });
    connect(cmdDrucken, &QPushButton::clicked, this, [this] { cmdPrint_Click(false); });
}

UPs_vsPrinter::DrKoFuControls frmFormPrint::printerControls() const {
    return {chkKoFu, txtKoFu, cmbDrucker, cmbOrient, cmbRand};
}

// Turns a right click in the table list into an edit of the column width. Returning true keeps
// that click from the list, which might otherwise change the selection; every other event takes
// the normal way.
bool frmFormPrint::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lstCntrTab->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            // The position is relative to the viewport, which is what itemAt expects; below the
            // last entry it finds nothing and the click has no effect.
            QListWidgetItem* item = lstCntrTab->itemAt(mouse->position().toPoint());
            if (item) lstCntrTab_RightClick(lstCntrTab->row(item));
            return true;
        }
    }
    return AddInWindow::eventFilter(watched, event);
}

// The check boxes may have been set between construction and display, so the frames are matched to
// them once more.
void frmFormPrint::showEvent(QShowEvent* event) {
    AddInWindow::showEvent(event);
    showContentFrames();
}

void frmFormPrint::Form_Load() {
    runtime::guarded("frmFormPrint", "Form_Load", [&](runtime::Guard& g) {
        // Must be set before SetStep, because SetNavBtns reads it for the Done button.
        doneAllowed_ = false;
        bool skipIntroduction = g([] {
            return vbkamro_registry::introductionScreenSkipped(vbkamro_registry::Wizard::FormPrint);
        });
        // If the introduction is skipped, this switches the box on and so runs chkShowIntro_Click,
        // which just stores the same value again.
        chkShowIntro->setChecked(skipIntroduction);
        // Skipping starts at the form step, but Back is enabled there and still leads to the
        // introduction.
        SetStep(skipIntroduction ? 1 : 0, 0);
    });
}

void frmFormPrint::showContentFrames() {
    runtime::guarded("frmFormPrint", "showContentFrames", [&](runtime::Guard&) {
        // The screen ratio concerns both graphic contents, so one of the two is enough to show its
        // frame.
        bool graphics = chkInhalt[contentBitmap]->isChecked() || chkInhalt[contentMap]->isChecked();
        framInhalt[1]->setVisible(chkInhalt[contentTable]->isChecked());
        framInhalt[2]->setVisible(chkInhalt[contentMap]->isChecked());
        framInhalt[3]->setVisible(graphics);
    });
}

// step_ still holds the old step while the frames are exchanged; SetNavBtns overwrites it and so
// has to come last.
void frmFormPrint::SetStep(std::int16_t step, std::int16_t /*direction*/) {
    runtime::guarded("frmFormPrint", "SetStep", [&](runtime::Guard&) {
        // Done is opened by the last step and closed again on the way back, since Back from there
        // always passes through step 2.
        if (step == 2) doneAllowed_ = false;
        if (step == kSteps - 1) doneAllowed_ = true;
        // Moving a frame away does not stop the keyboard from reaching it; disabling it keeps Tab
        // and shortcuts out of the hidden step.
        fraStep[step_]->setEnabled(false);
        // The first call may name the step that step_ already holds, and its frame must then not
        // be moved away.
        if (step != step_) fraStep[step_]->move(kOutOfSight, 0);
        fraStep[step]->move(0, 0);
        fraStep[step]->setEnabled(true);
        SetNavBtns(step);
    });
}

void frmFormPrint::SetNavBtns(std::int16_t step) {
    runtime::guarded("frmFormPrint", "SetNavBtns", [&](runtime::Guard&) {
        step_ = step;
        bool next = step != kSteps - 1;
        // Printing needs a form, so this step can't be left forwards until one is selected.
        if (step == 1) next = !List1->selectedItems().isEmpty();
        cmdNav[2]->setEnabled(step != 0);
        cmdNav[3]->setEnabled(next);
        cmdNav[4]->setEnabled(doneAllowed_);
    });
}

void frmFormPrint::cmdNav_Click(int index) {
    runtime::guarded("frmFormPrint", "cmdNav_Click", [&](runtime::Guard&) {
        // The numbers follow the captions in buildNavigation: Help, Cancel, Back, Next, Done.
        switch (index) {
            case 0:
                // Sends the key itself, so the button takes the same way to the help as a user
                // pressing F1.
                runtime::ui().sendKeys("{F1}");
                break;
            case 1:
                reject();
                break;
            case 2:
                // This test and the one for Next keep the step within the bounds of fraStep.
                if (step_ > 0) SetStep(static_cast<std::int16_t>(step_ - 1), 1);
                break;
            case 3:
                if (step_ < kSteps - 1) SetStep(static_cast<std::int16_t>(step_ + 1), 2);
                break;
            case 4:
                // Any PrintDone other than -1 brings up the question; answering No leaves the
                // wizard open with nothing stored by this click.
                if (UPs_vsPrinter::PrintDone != -1 &&
                    runtime::ui().msgBox("Nothing printed yet! Continue anway?",
                                         runtime::vbYesNo) == runtime::vbNo) {
                    return;
                }
                // Cancel rejects the dialog without these two calls, so they belong to Done alone
                // and must run before the window closes.
                FormPrint_Einst2Ini2Einst(*this, true);
                FormPrint_LaSi_Ini(2);
                accept();
                break;
            default:
                break;
        }
    });
}

void frmFormPrint::chkShowIntro_Click() {
    runtime::guarded("frmFormPrint", "chkShowIntro_Click", [&](runtime::Guard& g) {
        // Stored at once and not with Done, so the choice holds even if the wizard is cancelled.
        g([&] {
            vbkamro_registry::saveIntroductionScreenSkipped(vbkamro_registry::Wizard::FormPrint,
                                                            chkShowIntro->isChecked());
        });
    });
}

void frmFormPrint::lstCntrTab_RightClick(int row) {
    runtime::guarded("frmFormPrint", "lstCntrTab_RightClick", [&](runtime::Guard&) {
        QListWidgetItem* item = lstCntrTab->item(row);
        if (!item) return;
        std::string entry = runtime::toAnsi(item->text());
        // An entry reads width, tab, title: "12", a tab and "Name" split into the width 12 and the
        // title "Name". Without a tab the whole text is the title and the input box starts empty.
        std::size_t tab = entry.find('\t');
        std::string title = tab == std::string::npos ? entry : entry.substr(tab + 1);
        std::string width = tab == std::string::npos ? "" : entry.substr(0, tab);
        std::string answer =
            runtime::ui().inputBox("Table column width (in characters) ...", title, width);
        // An empty answer leaves both the setting and the entry as they were.
        if (answer.empty()) return;
        std::int16_t length = vb::CInt(vb::Val(answer));
        // The row serves directly as index into PropCols, so the list must keep that order and
        // must not be sorted.
        settings().PropCols[static_cast<std::size_t>(row)].TabLeng = length;
        // Written back in the same form, so that the next right click can split it again.
        item->setText(runtime::fromAnsi(std::to_string(length) + "\t" + title));
    });
}

void frmFormPrint::lstCntrMap_Click() {
    runtime::guarded("frmFormPrint", "lstCntrMap_Click", [&](runtime::Guard&) {
        // The note appears when a fourth property is selected. The flag belongs to the program and
        // not to the window, so opening the wizard again does not repeat it.
        if (lstCntrMap->selectedItems().size() < 4 || manyPropertiesNoted) return;
        manyPropertiesNoted = true;
        runtime::ui().msgBox(
            "Please note that selecting many properties to include\r\n"
            "in the printout can lead to confusing print results.\r\n"
            "It is advised to use just a few options and a small font size.");
    });
}

void frmFormPrint::cmdFontauswahl_Click(int index) {
    runtime::guarded("frmFormPrint", "cmdFontauswahl_Click", [&](runtime::Guard&) {
        // A reference into the settings and not a copy, so the sample below is drawn from the
        // stored font.
        UPs_Fonts::FontRec& font = settings().Fonts[static_cast<std::size_t>(index)];
        UPs_Fonts::Font_Dialog(font, 0);
        // Only fonts with a button get here, and fontLine creates the sample box together with
        // that button.
        runtime::PictureBox& sample = *lblFontBsp[static_cast<std::size_t>(index)];
        UPs_Fonts::Font_Apply(font, sample);
        UPs_Fonts::Font_BspTextOut(sample, sample.tag);
    });
}

void frmFormPrint::cmdPrint_Click(bool preview) {
    runtime::guarded("frmFormPrint", "cmdPrint_Click", [&](runtime::Guard&) {
        // Runs before the selection is looked at, so it happens even if there is nothing to print.
        FormPrint_Einst2Ini2Einst(*this, true);
        QList<QListWidgetItem*> chosen = List1->selectedItems();
        if (chosen.isEmpty()) return;
        // The entry's text is all that identifies the form, so it has to stay exactly the name
        // that FormPrint_Drucken expects.
        FormPrint_Drucken(runtime::toAnsi(chosen.front()->text()), preview);
    });
}
