/*
 * Builds the overlay window and turns mouse and key events into calls on the tag model, then
 * repaints what the model says. Input arrives through one event filter set on the window, the
 * picture, the tags and the focus holder; it ends in the model, after which refresh() copies
 * captions, colours, cursors and the chain of lines back to the widgets. Init() has to run first
 * because it creates the model, and createTags() has to run before the first refresh because it
 * makes the labels and their remembered states. freezePicture() belongs after the picture is
 * filled and before any line is drawn on it.
 */
#include "tabindex/form_tabindex.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

#include "runtime/ansi.h"
#include "runtime/guard.h"
#include "runtime/picture_box.h"
#include "runtime/ui.h"
#include "runtime/vb_color.h"
#include "services/ups_fonts.h"
#include "tabindex/tag_cursors.h"

using namespace tabindex;

namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int kStripHeight = 26;
constexpr int kButtonWidth = 26;
constexpr int kButtonHeight = 22;
constexpr const char* kTagProperty = "tagNumber";
constexpr const char* kTabTagProperty = "tabTag";
constexpr int kTabHelp = 6000;

// The red part sits in the lowest byte, as in VB colours: 0x0000FF gives QColor(255, 0, 0) and
// 0xFF0000 gives QColor(0, 0, 255).
QColor colorOf(std::int32_t rgb) {
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

// The strip becomes the Qt parent and so owns the button; a null family leaves the default font in
// place.
QPushButton* stripButton(QWidget* strip, const QString& caption, const char* tooltip,
                         const char* family) {
    auto* button = new QPushButton(caption, strip);
    // A click on the button must not take the keyboard focus away from cmdFocus.
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolTip(tooltip);
    button->resize(kButtonWidth, kButtonHeight);
    if (family) button->setFont(QFont(family, 9));
    return button;
}

// VB's key code of a key event; 0 for a key the window does not know.
int vbKeyCode(const QKeyEvent& event) {
    int key = event.key();
    // Qt's codes for letters and for the main row's digits equal VB's, so they pass unchanged.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return key;
    // A 5 on the number pad becomes 96 + 5 = 101, while a 5 on the main row stays 53.
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        // The number pad's digits have codes of their own.
        return event.modifiers() & Qt::KeypadModifier ? 96 + key - Qt::Key_0 : key;
    }
    switch (key) {
        case Qt::Key_Space:
            return 32;
        case Qt::Key_Delete:
            return 46;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Shift:
            return 16;
        case Qt::Key_Control:
            return 17;
        case Qt::Key_Alt:
            return 18;
        default:
            return 0;
    }
}

// The modifier state of a key-down, the pressed modifier key itself included (not
// every platform counts it yet).
int vbShift(const QKeyEvent& event) {
    Qt::KeyboardModifiers modifiers = event.modifiers();
    int key = event.key();
    return (modifiers & Qt::ShiftModifier || key == Qt::Key_Shift ? kShiftKey : 0) |
           (modifiers & Qt::ControlModifier || key == Qt::Key_Control ? kCtrlKey : 0) |
           (modifiers & Qt::AltModifier || key == Qt::Key_Alt ? kAltKey : 0);
}

// A tag: its text on its own background, drawn by itself so that no style or palette
// of the desktop changes the colours the overlay gives it.
class TagLabel : public QLabel {
public:
    explicit TagLabel(QWidget* parent) : QLabel(parent) {}

    // update() only schedules the repaint, so several changes in one refresh cost one painting.
    void setColors(QColor back, QColor fore) {
        back_ = back;
        fore_ = fore;
        update();
    }

protected:
    // QLabel's own painting is not called, so a frame, margin or alignment set on a tag would have
    // no effect.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), back_);
        painter.setPen(fore_);
        painter.setFont(font());
        painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, text());
    }

private:
    // These colours hold until the first refresh after createTags() sets the model's.
    QColor back_ = Qt::blue;
    QColor fore_ = Qt::white;
};

int vbButton(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return kLeftButton;
        case Qt::RightButton:
            return kRightButton;
        case Qt::MiddleButton:
            return kMiddleButton;
        default:
            return 8;
    }
}

}  // namespace

// Every child gets a Qt parent, so the window frees them all. Centring is off because placeOver()
// decides the position.
Form_TabIndex::Form_TabIndex() : runtime::AddInWindow(nullptr, Qt::FramelessWindowHint | Qt::Tool) {
    setCentredWhenShown(false);
    setWindowTitle("Form_TabIndex");

    picForm = new runtime::PictureBox(this);
    picForm->setFrameStyle(QFrame::NoFrame);
    QPalette white = picForm->palette();
    white.setColor(QPalette::Window, Qt::white);
    picForm->setPalette(white);
    picForm->setAutoFillBackground(true);
    picForm->setToolTip("Move center of mouse cursor over a Tab or Index tag ...");
    // Without tracking, Qt reports mouse moves only while a button is held, and the hover tag
    // would not follow the pointer. The tags need the same setting.
    picForm->setMouseTracking(true);
    picForm->installEventFilter(this);

    picLeiste = new QWidget(this);
    picLeiste->setObjectName("picLeiste");
    picLeiste->setAttribute(Qt::WA_StyledBackground);
    // The selector names this one object, so the cyan does not spread to the buttons and the label
    // on the strip.
    picLeiste->setStyleSheet("#picLeiste { background: cyan; }");
    cmdTabIndex[0] = stripButton(picLeiste, "&T", "Edit Tab Order", "Arial");
    cmdTabIndex[1] = stripButton(picLeiste, "&I", "Edit Control Array", "Arial");
    cmdAuto[0] = stripButton(picLeiste, QString(QChar(0x2193)),
                             "Auto sort (priority top to bottom)", nullptr);
    cmdAuto[1] = stripButton(picLeiste, QString(QChar(0x2192)),
                             "Auto sort (priority left to right)", nullptr);
    lblNext = new QLabel("99", picLeiste);
    lblNext->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblNext->setAlignment(Qt::AlignCenter);
    lblNext->setToolTip("Next value w/ Shift+right mouse key");
    lblNext->setStyleSheet("background: white; color: black;");
    lblNext->resize(kButtonWidth + 8, kButtonHeight);
    cmdHelp = stripButton(picLeiste, "?", "Get Online Help", nullptr);
    cmdClose[0] = stripButton(picLeiste, QString(QChar(0x2713)),
                              "Exit with setting changes [ENTER]", nullptr);
    QFont bold = cmdClose[0]->font();
    bold.setBold(true);
    cmdClose[0]->setFont(bold);
    cmdClose[1] = stripButton(picLeiste, "X", "Exit without setting changes [ESC]", "Arial");
    QFont arialBold("Arial", 9);
    arialBold.setBold(true);
    cmdClose[1]->setFont(arialBold);
    // Each widget starts 2 pixels after the one before: the four buttons at 2, 30, 58 and 86, the
    // wider lblNext at 114 and cmdHelp at 150. The two cmdClose buttons hang on the right edge and
    // are placed by placeControls().
    int x = 2;
    for (QWidget* w : std::initializer_list<QWidget*>{cmdTabIndex[0], cmdTabIndex[1], cmdAuto[0],
                                                      cmdAuto[1], lblNext, cmdHelp}) {
        w->move(x, 2);
        x += w->width() + 2;
    }

    // Wraps a command so that it runs inside runtime::guarded under the given procedure name. The
    // name is kept as a bare pointer, so it has to be a string literal or live as long as the
    // connection.
    auto guardedCommand = [this](const char* procedure, std::function<void()> command) {
        return [procedure, command = std::move(command)] {
            runtime::guarded("Form_TabIndex", procedure, [&](runtime::Guard&) { command(); });
        };
    };
    for (int mode : {0, 1}) {
        // A click by its access key, or the mouse going down on it.
        auto switchMode = guardedCommand("cmdTabIndex_MouseDown", [this, mode] {
            // The buttons count from 0 and the model's modes from 1, hence mode + 1 below. A count
            // begun in one mode does not carry over into the other.
            model_->NextValue = 0;
            NeuZeigen(mode + 1);
        });
        QPushButton* button = cmdTabIndex[static_cast<std::size_t>(mode)];
        // A full mouse click emits both signals, so this command must bear being run twice in a
        // row.
        connect(button, &QPushButton::pressed, this, switchMode);
        connect(button, &QPushButton::clicked, this, switchMode);
        connect(cmdAuto[static_cast<std::size_t>(mode)], &QPushButton::pressed, this,
                guardedCommand("cmdAuto_MouseDown", [this, mode] {
                    model_->autoSort(mode);
                    refresh();
                }));
    }
    // The key sent here gets past eventFilter(), which lets F1 through and consumes the other
    // keys.
    connect(cmdHelp, &QPushButton::pressed, this,
            guardedCommand("cmdHelp_MouseDown", [] { runtime::ui().sendKeys("{F1}"); }));
    connect(cmdClose[0], &QPushButton::pressed, this,
            guardedCommand("cmdClose_MouseDown", [this] { apply(); }));
    connect(cmdClose[1], &QPushButton::pressed, this,
            guardedCommand("cmdClose_MouseDown", [this] { cancel(); }));

    // Tag 0 of each set exists from the start, out of sight until it is placed.
    for (bool tabTag : {true, false}) {
        // createTags() keeps this label when it deletes the others, reads it without a check and
        // takes the font of new tags from it, so both vectors must never be empty.
        auto* first = new TagLabel(picForm);
        first->setMouseTracking(true);
        first->setProperty(kTagProperty, 0);
        first->setProperty(kTabTagProperty, tabTag);
        first->installEventFilter(this);
        first->hide();
        (tabTag ? lblTab : lblIndex).push_back(first);
    }

    // This scroll bar exists to hold the keyboard focus. It is parked left of the window's visible
    // area, and the event filter gives the focus back to it when it is lost.
    cmdFocus = new QScrollBar(Qt::Vertical, this);
    cmdFocus->installEventFilter(this);
    cmdFocus->setFocusPolicy(Qt::StrongFocus);
    // Every key reaches the window's handlers first, wherever the focus is.
    installEventFilter(this);
}

// Only a pointer to the rows is kept, so they must stay at their address while the overlay uses
// them. The model is new for each run, but NoLines is carried over from the previous one.
void Form_TabIndex::Init(TagTable& rows) {
    rows_ = &rows;
    std::int16_t noLines = model_ ? model_->NoLines : std::int16_t(0);
    model_ = std::make_unique<TagOverlayModel>(rows);
    model_->NoLines = noLines;
    model_->Init();
    cancelled_ = false;
}

// The two properties are how eventFilter() recognises a tag and tells its number and set. Text,
// colours and visibility come with the next refresh, as the tag starts hidden.
QLabel* Form_TabIndex::newTag(QLabel* model, int tag, bool tabTag) {
    auto* label = new TagLabel(picForm);
    label->setFont(model->font());
    label->setMouseTracking(true);
    label->setProperty(kTagProperty, tag);
    label->setProperty(kTabTagProperty, tabTag);
    label->installEventFilter(this);
    label->hide();
    return label;
}

// Rebuilds both sets of labels from the model. A tag's number is its place in the model's list,
// and the list entry is the row it stands for. The remembered states start out invalid, so the
// next refresh writes everything to every listed tag.
void Form_TabIndex::createTags(int clientLeft, int clientTop) {
    model_->createTags();
    for (bool tabTag : {true, false}) {
        std::vector<QLabel*>& labels = tabTag ? lblTab : lblIndex;
        UPs_Fonts::FontRec font;
        UPs_Fonts::Font_LaSi(font, 1, tabTag ? "Font1" : "Font0");
        // The font goes on label 0 before the others are made, because newTag() copies it from
        // there.
        UPs_Fonts::Font_Apply(font, *labels[0]);
        const std::vector<int>& rowsOfTags = tabTag ? model_->tabTags() : model_->indexTags();
        // Labels of an earlier run go, down to label 0; deleting one also takes it out of picForm.
        while (labels.size() > 1) {
            delete labels.back();
            labels.pop_back();
        }
        for (std::size_t t = 0; t < rowsOfTags.size(); ++t) {
            if (t > 0) labels.push_back(newTag(labels[0], static_cast<int>(t), tabTag));
            const TagRow& row = (*rows_)[static_cast<std::size_t>(rowsOfTags[t])];
            // Rows are in twips and widgets in pixels: a client left of 120 and an X of 1080 give
            // 1200 / 15 = 80.
            labels[t]->move((clientLeft + row.X) / kTwipsPerPixel,
                            (clientTop + row.Y) / kTwipsPerPixel);
        }
        (tabTag ? shownTab_ : shownIndex_).assign(labels.size(), Shown{});
    }
    // drawChain() compares tag numbers and colours but not positions, so moved labels have to
    // force a redraw.
    chainValid_ = false;
}

void Form_TabIndex::freezePicture() {
    // drawChain() paints right into the picture of picForm; this separate copy is what it uses to
    // wipe out old lines.
    frozen_ = picForm->picture().copy();
    chainValid_ = false;
}

void Form_TabIndex::NeuZeigen(int mode) {
    model_->NeuZeigen(mode);
    refresh();
}

// Brings the whole window in line with the model. It is called after each command, which stays
// cheap because tags and chain are compared with what they already show.
void Form_TabIndex::refresh() {
    int mode = model_->mode();
    for (int m : {kTabMode, kIndexMode}) {
        QPushButton* button = cmdTabIndex[static_cast<std::size_t>(m - 1)];
        QFont font = button->font();
        font.setBold(m == mode);
        button->setFont(font);
    }
    // Mode 1 gives help context 7000 and mode 2 gives 8000.
    runtime::setHelpContextId(*this, kTabHelp + 1000 * mode);
    refreshTags(lblTab, true);
    refreshTags(lblIndex, false);
    drawChain();
    lblNext->setText(QString::number(model_->NextValue));
}

void Form_TabIndex::refreshTags(std::vector<QLabel*>& tags, bool tabTags) {
    std::vector<Shown>& shown = tabTags ? shownTab_ : shownIndex_;
    // The count comes from the model and not from the labels: with an empty set, label 0 still
    // exists but has no entry to ask about.
    std::size_t count = tabTags ? model_->tabTags().size() : model_->indexTags().size();
    for (std::size_t t = 0; t < count; ++t) {
        int tag = static_cast<int>(t);
        Shown now;
        now.look = tabTags ? model_->tabLook(tag) : model_->indexLook(tag);
        now.cursor = tabTags ? model_->tabCursor(tag) : model_->indexCursor(tag);
        now.front = !tabTags && model_->indexTagInFront(tag);
        now.valid = true;
        Shown& before = shown[t];
        QLabel* label = tags[t];
        // The size follows text and font together, so changeFont() marks its tags invalid to get
        // here even when the caption is the same.
        if (!before.valid || before.look.caption != now.look.caption) {
            label->setText(runtime::fromAnsi(now.look.caption));
            label->adjustSize();
        }
        if (!before.valid || before.look.backColor != now.look.backColor ||
            before.look.foreColor != now.look.foreColor) {
            // The cast holds because every label in both vectors is created as a TagLabel.
            static_cast<TagLabel*>(label)->setColors(colorOf(now.look.backColor),
                                                     colorOf(now.look.foreColor));
        }
        if (!before.valid || before.cursor != now.cursor)
            label->setCursor(tagCursorPicture(now.cursor));
        if (!before.valid || before.look.visible != now.look.visible)
            label->setVisible(now.look.visible);
        // A label is raised only when it turns into a front tag; among those raised in one pass,
        // the highest number ends on top.
        if (now.front && (!before.valid || !before.front)) label->raise();
        before = now;
    }
}

// Redraws the lines between tab tags, but only if the chain differs from the one last drawn. Old
// lines cannot be erased singly, so each redraw starts from the frozen picture.
void Form_TabIndex::drawChain() {
    std::vector<ChainLine> chain = model_->chain();
    auto same = [](const ChainLine& a, const ChainLine& b) {
        return a.fromTag == b.fromTag && a.toTag == b.toTag && a.color == b.color;
    };
    bool unchanged = chainValid_ && chain.size() == shownChain_.size() &&
                     std::equal(chain.begin(), chain.end(), shownChain_.begin(), same);
    if (unchanged) return;
    QImage& picture = picForm->picture();
    // A frozen copy of another size would not match the tags' positions; then the lines go on
    // plain white.
    if (!frozen_.isNull() && frozen_.size() == picture.size()) {
        picture = frozen_.copy();
    } else {
        picture.fill(Qt::white);
    }
    // A line that cannot be drawn is left out.
    if (!picture.isNull()) {
        QPainter painter(&picture);
        for (const ChainLine& line : chain) {
            painter.setPen(colorOf(line.color));
            // Lines run between the tags' top-left corners. Label positions are relative to
            // picForm, so they serve as picture coordinates too.
            painter.drawLine(lblTab[static_cast<std::size_t>(line.fromTag)]->pos(),
                             lblTab[static_cast<std::size_t>(line.toTag)]->pos());
        }
    }
    picForm->update();
    shownChain_ = std::move(chain);
    chainValid_ = true;
}

// The redraw is inside the guard with the model's change, so both run under the same procedure
// name.
void Form_TabIndex::tagMouseDown(bool tabTag, int tag, int button) {
    runtime::guarded("Form_TabIndex", tabTag ? "lblTab_MouseDown" : "lblIndex_MouseDown",
                     [&](runtime::Guard&) {
                         if (tabTag) {
                             model_->tabTagMouseDown(tag, button);
                         } else {
                             model_->indexTagMouseDown(tag, button);
                         }
                         refresh();
                     });
}

void Form_TabIndex::keyDown(int keyCode, int shift) {
    runtime::guarded("Form_TabIndex", "Form_KeyDown", [&](runtime::Guard&) {
        KeyAction action = model_->keyDown(keyCode, shift);
        // The font change comes before the refresh because it invalidates the remembered states
        // that the refresh then rewrites.
        if (action == KeyAction::ChangeFont) changeFont();
        refresh();
        // Ending the window comes last, when the display already matches the model.
        if (action == KeyAction::Apply) apply();
        if (action == KeyAction::Cancel) cancel();
    });
}

void Form_TabIndex::keyUp() {
    runtime::guarded("Form_TabIndex", "Form_KeyUp", [&](runtime::Guard&) {
        model_->keyUp();
        refresh();
    });
}

// Nothing is written to the form here. cancelled_ stays false as Init() left it, and the caller
// does the writing once the window has closed.
void Form_TabIndex::apply() {
    runtime::ui().beep();
    done(1);
}

void Form_TabIndex::cancel() {
    // The flag is set before done(), since the caller reads it as soon as the modal run returns.
    cancelled_ = true;
    done(0);
}

// Works on the set of the current mode only. The sections match those in createTags(): Font0 for
// index tags, Font1 for tab tags.
void Form_TabIndex::changeFont() {
    bool indexMode = model_->mode() == kIndexMode;
    const char* section = indexMode ? "Font0" : "Font1";
    UPs_Fonts::FontRec font;
    UPs_Fonts::Font_LaSi(font, 1, section);
    UPs_Fonts::Font_Dialog(font, 2);
    UPs_Fonts::Font_LaSi(font, 2, section);
    std::vector<QLabel*>& tags = indexMode ? lblIndex : lblTab;
    std::vector<Shown>& shown = indexMode ? shownIndex_ : shownTab_;
    for (std::size_t t = 0; t < tags.size(); ++t) {
        UPs_Fonts::Font_Apply(font, *tags[t]);
        shown[t].valid = false;  // each tag gets its own text colour back
    }
}

// Returning true ends the event here, and false lets the widget handle it as usual.
bool Form_TabIndex::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            auto* key = static_cast<QKeyEvent*>(event);
            // F1 is left to the normal handling, both press and release, so that help can open.
            if (key->key() == Qt::Key_F1) return false;
            if (event->type() == QEvent::KeyPress) {
                keyDown(vbKeyCode(*key), vbShift(*key));
            } else if (!key->isAutoRepeat()) {
                // Qt sends releases in between while a held key repeats; only the real one may
                // count as letting go.
                keyUp();
            }
            return true;
        }
        case QEvent::FocusOut:
            // The visibility test keeps the focus from being pulled back while the window is
            // hiding.
            if (watched == cmdFocus && isVisible()) cmdFocus->setFocus();
            return false;
        case QEvent::MouseMove:
            if (watched == picForm) {
                // Over the bare picture no tag is meant, which the model knows as -1.
                model_->HoverTag = -1;
            } else if (watched->property(kTagProperty).isValid()) {
                model_->HoverTag =
                    static_cast<std::int16_t>(watched->property(kTagProperty).toInt());
            }
            return false;
        case QEvent::MouseButtonPress:
            if (watched->property(kTagProperty).isValid()) {
                auto* mouse = static_cast<QMouseEvent*>(event);
                tagMouseDown(watched->property(kTabTagProperty).toBool(),
                             watched->property(kTagProperty).toInt(), vbButton(mouse->button()));
                // The press is used up here, so it does not travel on from the tag to the picture
                // beneath.
                return true;
            }
            return false;
        default:
            return false;
    }
}

void Form_TabIndex::showEvent(QShowEvent* event) {
    runtime::AddInWindow::showEvent(event);
    cmdFocus->move(-width(), 0);
    cmdFocus->setFocus();
}

void Form_TabIndex::resizeEvent(QResizeEvent* event) {
    runtime::AddInWindow::resizeEvent(event);
    placeControls();
}

// The children are placed at once because Qt may hold back the resize event of a hidden window,
// while picForm needs its size before the window is shown.
void Form_TabIndex::placeOver(const QRect& designer) {
    setGeometry(designer);
    placeControls();
}

void Form_TabIndex::placeControls() {
    picForm->setGeometry(0, 0, width(), height());
    picLeiste->setGeometry(0, 0, width(), kStripHeight);
    // The strip overlaps the top of the picture and has to lie above it.
    picLeiste->raise();
    int w = cmdClose[1]->width();
    // With a width of 800 and buttons 26 wide, this one lands at 800 - 39 = 761 and its neighbour
    // at 800 - 78 = 722, leaving 13 pixels between them and 13 at the edge.
    cmdClose[1]->move(width() - w * 3 / 2, 2);
    cmdClose[0]->move(width() - w * 3, 2);
    cmdFocus->move(-width(), 0);
}
