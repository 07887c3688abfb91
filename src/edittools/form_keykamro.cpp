/*
 * Shows the codes of a pressed key and builds a SendKeys command from keys. An event filter on the
 * focus control and the buttons takes each key press, fills the four code fields and remembers the
 * key code. Two buttons translate either the keys held down or the remembered key into SendKeys
 * notation and append it to KeysText. CommandText is rebuilt from that text, painted, and then
 * copied to the clipboard or inserted into the code window. Text is kept in ANSI and converted
 * only for painting.
 */
#include "edittools/form_keykamro.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

#include "runtime/ansi.h"
#include "runtime/control_array.h"
#include "runtime/guard.h"
#include "runtime/ui.h"
#include "runtime/vb_error.h"
#include "runtime/vb_string.h"
#include "runtime/virtual_keys.h"
#include "services/ups_hwnd.h"
#include "services/ups_wizard.h"
#include "services/vb_inst.h"

namespace {

// The width is fixed and heights follow the font: x() takes fractions of this width, y() takes
// lines of text.
constexpr int kInnerWidth = 320;
constexpr double kButtonLines = 1.7;
// Characters with a meaning of their own in SendKeys; Scan2String puts braces around them so that
// they are sent literally.
constexpr const char* kBraced = "[]{}()+^%~";
// Indexed by key code less 106, so its six characters must stay in step with the codes 106 to 111.
constexpr const char* kNumPadOperators = "*+\\-,/";
constexpr int kFirstKeyCode = 1;
constexpr int kLastKeyCode = 254;
// In the order of fields_: the row number passed to Show_Code picks the label as well.
constexpr std::array<const char*, 4> kFieldLabels{"KeyDown/Up - KeyCode", "KeyPress - KeyAscii",
                                                  "CHR$", "API KeyText"};

// The SendKeys names of keys that do not type themselves.
const char* namedKey(int keyCode) {
    switch (keyCode) {
        case 8:
            return "{BS}";
        case 9:
            return "{TAB}";
        case 13:
            return "{ENTER}";
        case 27:
            return "{ESC}";
        case 32:
            return " ";
        case 33:
            return "{PGUP}";
        case 34:
            return "{PGDN}";
        case 35:
            return "{END}";
        case 36:
            return "{HOME}";
        case 37:
            return "{LEFT}";
        case 38:
            return "{UP}";
        case 39:
            return "{RIGHT}";
        case 40:
            return "{DOWN}";
        case 45:
            return "{INSERT}";
        case 46:
            return "{DEL}";
        case 144:
            return "{NUMLOCK}";
        case 145:
            return "{SCROLLLOCK}";
        case 220:
            // Returned bare; Scan2String adds the braces, giving {^}, because a plain ^ would mean
            // Ctrl.
            return "^";
        case 221:
            return "\xB4";
        default:
            return nullptr;
    }
}

// A key cap, the window's picture.
QPixmap keyCapPicture() {
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColor(0xC0, 0xC0, 0xC0));
    painter.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 4, 4);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(5.5, 4.5, 21, 19), 3, 3);
    painter.drawText(QRect(5, 4, 22, 20), Qt::AlignCenter, QStringLiteral("K"));
    return picture;
}

}  // namespace

Form_KeyKamro::Form_KeyKamro()
    : AddInWindow(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowCloseButtonHint) {
    setObjectName("Form_KeyKamro");
    setWindowTitle("KeyKamro");
    // Closing also destroys the window, so it must be created with new and not be used after
    // close().
    setAttribute(Qt::WA_DeleteOnClose);
    // Form_Load places the window itself, at the right edge of the screen.
    setCentredWhenShown(false);
    runtime::setHelpContextId(*this, kHelpContext);
    // The focus stays out of sight, so that every key reaches the window.
    FocusCtrl = new QScrollBar(Qt::Horizontal, this);
    FocusCtrl->setObjectName("FocusCtrl");
    FocusCtrl->setGeometry(-1000, -1000, 20, 10);
    FocusCtrl->setFocusPolicy(Qt::StrongFocus);
    FocusCtrl->installEventFilter(this);
    // The numbers run from 1 to 7 and are the ones Buttons_Click switches on, so element 0 is left
    // alone.
    for (int i = 1; i <= 7; ++i) {
        Buttons[i] = new QPushButton(this);
        Buttons[i]->setObjectName(runtime::controlArrayName("Buttons", i));
        Buttons[i]->setAutoDefault(false);
        Buttons[i]->installEventFilter(this);
        connect(Buttons[i], &QPushButton::clicked, this, [this, i] { Buttons_Click(i); });
    }
    Buttons[7]->setText("Clear");
    Image_VBP = new QLabel(this);
    Image_VBP->setObjectName("Image_VBP");
    Image_VBP->setPixmap(keyCapPicture());
    runtime::watchKeyState();
    // Loading places the buttons and the picture, so it has to follow their creation.
    Form_Load();
}

// Fractions of the width in pixels, cut off rather than rounded: 0.03 of 320 is 9.6 and gives 9.
int Form_KeyKamro::x(double fraction) const {
    return static_cast<int>(fraction * kInnerWidth);
}

// Depends on LineHeight, which Form_Load measures before its first call.
int Form_KeyKamro::y(double lines) const {
    return static_cast<int>(lines * LineHeight);
}

void Form_KeyKamro::Form_Load() {
    runtime::guarded("Form_KeyKamro", "Form_Load", [&](runtime::Guard& g) {
        const char* captions[] = {"",
                                  "... currently pressed keys",
                                  "... last pressed key",
                                  "Clipboard",
                                  "Code Window",
                                  "Help",
                                  "Exit"};
        for (int i = 1; i <= 6; ++i)
            Buttons[i]->setText(captions[i]);
        // Must come before the first y(), since each vertical position and height below is a
        // multiple of it.
        LineHeight = fontMetrics().boundingRect(QStringLiteral("8")).height();
        Clear_Code();
        int buttonHeight = y(kButtonLines);
        Buttons[7]->setGeometry(x(0.03), y(10.7), x(0.17), buttonHeight);
        // Adds nothing, but builds the command text, so the box starts out with SendKeys and an
        // empty pair of quotes.
        Show_String("");
        int top = y(14.5);
        Buttons[1]->setGeometry(x(0.05), top, x(0.9), buttonHeight);
        Buttons[2]->setGeometry(x(0.05), top + buttonHeight + y(0.3), x(0.9), buttonHeight);
        // From here each row is placed from the one above, so a change higher up moves everything
        // below along with it, the window's height included.
        top = Buttons[2]->y() + buttonHeight + buttonHeight / 2 + y(1.5);
        Buttons[3]->setGeometry(x(0.05), top, x(0.43), buttonHeight);
        Buttons[4]->setGeometry(x(0.52), top, x(0.43), buttonHeight);
        top += buttonHeight + y(0.4);
        Buttons[5]->setGeometry(x(0.05), top, x(0.28), buttonHeight);
        Buttons[6]->setGeometry(x(0.37), top, x(0.28), buttonHeight);
        Image_VBP->setGeometry(x(0.8), top, 32, 32);
        setFixedSize(kInnerWidth, top + static_cast<int>(1.5 * buttonHeight) + y(0.6));
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect area = screen->availableGeometry();
            QRect frame = frameGeometry();
            // QRect::right() is the last pixel inside, hence the + 1: on an area from 0 to 1919 a
            // frame 330 wide goes to 1590 and ends at 1919. Vertically the frame is centred.
            move(area.right() - frame.width() + 1,
                 area.top() + (area.height() - frame.height()) / 2);
        }
        g([&] { UPs_hWnd::SetFormOnTop(*this); });
    });
}

void Form_KeyKamro::changeEvent(QEvent* event) {
    // Activating the window can leave the focus on a button, so it is put back on the hidden
    // control each time.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) FocusCtrl->setFocus();
    AddInWindow::changeEvent(event);
}

// The window sees every key first, and keeps it: a key shows its codes here and does
// nothing else (no button presses, no focus moves).
bool Form_KeyKamro::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        // Goes first because it clears all four fields; the character fields are filled after it.
        // A key that types nothing leaves those two empty.
        Form_KeyDown(runtime::virtualKeyCode(key));
        std::string typed = runtime::toAnsi(key.text());
        // The cast keeps characters above 127 positive; as a signed char they could show up as
        // negative codes.
        if (!typed.empty()) Form_KeyPress(static_cast<unsigned char>(typed[0]));
        return true;
    }
    // Releases are swallowed as well, so a button never sees half of a key stroke.
    if (event->type() == QEvent::KeyRelease) return true;
    return AddInWindow::eventFilter(watched, event);
}

void Form_KeyKamro::Form_KeyDown(int keyCode) {
    runtime::guarded("Form_KeyKamro", "Form_KeyDown", [&](runtime::Guard&) {
        Clear_Code();
        Show_Code(0, vb::NumberText(keyCode));
        // Has to follow Clear_Code, which sets the remembered code back to 0.
        LastKeyCode = keyCode;
        Show_Code(3, GetKeyText(keyCode));
    });
}

void Form_KeyKamro::Form_KeyPress(int keyAscii) {
    runtime::guarded("Form_KeyKamro", "Form_KeyPress", [&](runtime::Guard&) {
        Show_Code(1, vb::NumberText(keyAscii));
        Show_Code(2, std::string(1, static_cast<char>(keyAscii)));
    });
}

void Form_KeyKamro::Show_Code(int row, const std::string& value) {
    runtime::guarded("Form_KeyKamro", "Show_Code", [&](runtime::Guard&) {
        // at() throws for a row outside the four fields, and the guard deals with it. The trimming
        // means that a typed space shows as an empty character field, with its code 32 still
        // visible.
        fields_.at(static_cast<std::size_t>(row)) = vb::Trim(value);
        update();
    });
}

void Form_KeyKamro::Clear_Code() {
    runtime::guarded("Form_KeyKamro", "Clear_Code", [&](runtime::Guard&) {
        fields_.fill({});
        LastKeyCode = 0;
        update();
    });
}

// Appends to the keys gathered so far and rebuilds the command from all of them: {F1} followed by
// {TAB} gives SendKeys "{F1}{TAB}". To start over, KeysText must be emptied before the call.
void Form_KeyKamro::Show_String(const std::string& text) {
    runtime::guarded("Form_KeyKamro", "Show_String", [&](runtime::Guard&) {
        KeysText += text;
        CommandText = "SendKeys \"" + KeysText + "\"";
        update();
    });
}

void Form_KeyKamro::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    auto box = [&](QRect area) {
        painter.setPen(Qt::black);
        painter.setBrush(Qt::white);
        // An outline one pixel wide reaches one pixel past the rectangle's width and height, so
        // both are reduced to stay inside the area.
        painter.drawRect(area.adjusted(0, 0, -1, -1));
    };
    for (int row = 0; row < 4; ++row) {
        int line = 2 * row + 1;
        // Set again for each row, because box() leaves a black pen behind for the field's own
        // text.
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(QRect(x(0.4), y(line - 0.3), x(0.6), y(1.6)), Qt::AlignVCenter,
                         QString::fromLatin1(kFieldLabels[static_cast<std::size_t>(row)]));
        QRect field(x(0.05), y(line - 0.3), x(0.3), y(1.6));
        box(field);
        painter.drawText(field, Qt::AlignCenter,
                         runtime::fromAnsi(fields_[static_cast<std::size_t>(row)]));
    }
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QRect(0, y(12.7), kInnerWidth, y(1.6)), Qt::AlignCenter,
                     QStringLiteral("'SendKeys' string shows ..."));
    // Placed from the button below it, so the caption follows when Form_Load moves that row.
    painter.drawText(QRect(0, Buttons[3]->y() - y(1.6), kInnerWidth, y(1.4)), Qt::AlignCenter,
                     QStringLiteral("Copy SendKeys command to ..."));
    QFont courier("Courier New");
    courier.setStyleHint(QFont::TypeWriter);
    courier.setPointSize(9);
    painter.setFont(courier);
    QRect command(x(0.2), y(10.7), x(0.75), y(1.6));
    box(command);
    painter.drawText(command, Qt::AlignCenter, runtime::fromAnsi(CommandText));
}

std::string Form_KeyKamro::GetKeyText(int keyCode) {
    return runtime::keyNameText(keyCode);
}

// Translates one key code; at most one of the two texts is filled. Shift, Ctrl and Alt (16 to 18)
// become the prefixes +, ^ and %, and other keys become key text. Code 97 gives 1, 115 gives {F4},
// and 107 gives + and then {+}. A key that matches nothing leaves both empty.
void Form_KeyKamro::Scan2String(int keyCode, std::string& keyText, std::string& modifierText) {
    keyText.clear();
    modifierText.clear();
    if (keyCode == 16) {
        modifierText = '+';
    } else if (keyCode == 17) {
        modifierText = '^';
    } else if (keyCode == 18) {
        modifierText = '%';
    } else if (const char* named = namedKey(keyCode)) {
        keyText = named;
    } else if (keyCode >= 96 && keyCode <= 105) {
        keyText = std::string(1, static_cast<char>('0' + keyCode - 96));
    } else if (keyCode >= 106 && keyCode <= 111) {
        keyText = std::string(1, kNumPadOperators[keyCode - 106]);
    } else if (keyCode >= 112 && keyCode <= 135) {
        // Codes 112 to 135 are F1 to F24.
        keyText = "{F" + vb::NumberText(keyCode - 111) + "}";
    } else if (char typed = runtime::virtualKeyCharacter(keyCode); typed != 0) {
        keyText = std::string(1, typed);
    }
    // Names such as {TAB} do not occur in the list and so are not wrapped twice. The test for
    // empty text is needed because VB's InStr finds an empty string at position 1, which would
    // turn a lone modifier into {}.
    if (!keyText.empty() && vb::InStr(kBraced, keyText) > 0) keyText = "{" + keyText + "}";
}

std::string Form_KeyKamro::Keys_Last(int keyCode) {
    std::string keyText;
    std::string modifierText;
    Scan2String(keyCode, keyText, modifierText);
    return modifierText + keyText;
}

// Its own handler: a key that fails is reported and the others still count.
std::string Form_KeyKamro::Keys_Akt() {
    std::string modifiers;
    std::string keys;
    bool several = false;
    for (int keyCode = kFirstKeyCode; keyCode <= kLastKeyCode; ++keyCode) {
        // The try is inside the loop so that a failure costs one key code and not the whole scan.
        try {
            if (!runtime::keyIsDown(keyCode)) continue;
            std::string keyText;
            std::string modifierText;
            Scan2String(keyCode, keyText, modifierText);
            modifiers += modifierText;
            // Tested before the append, so it turns true at the second key that has text;
            // modifiers and keys without text do not count.
            if (!keys.empty() && !keyText.empty()) several = true;
            keys += keyText;
        } catch (...) {
            int number = runtime::describeCurrentException("Form_KeyKamro", "Keys_Akt").number;
            runtime::ui().msgBox("Keys_Akt-Error: " + vb::NumberText(number));
        }
    }
    if (several) keys = "(" + keys + ")";
    return modifiers + keys;
}

// Its own handler: without a code window, or on any other failure, it only beeps.
void Form_KeyKamro::Insert_Code(const std::string& text) {
    try {
        vbide::CodePane& pane = runtime::objectOf(VBInst().activeCodePane());
        vbide::CodeModule& module = pane.codeModule();
        // A locked module ends the insertion here without the beep.
        if (UPs_Wizard::VBP_ModuleLocked(module.parent().name(), true)) return;
        vbide::Selection selection = pane.getSelection();
        if (selection.startLine != 0) {
            module.insertLines(selection.startLine, text);
        } else {
            runtime::ui().beep();
        }
    } catch (...) {
        runtime::ui().beep();
    }
}

void Form_KeyKamro::Buttons_Click(int index) {
    runtime::guarded("Form_KeyKamro", "Buttons_Click", [&](runtime::Guard& g) {
        switch (index) {
            case 1:
                // The key state is read at the moment of the click, so the keys have to be held
                // down while the button is clicked with the mouse.
                Show_String(Keys_Akt());
                break;
            case 2:
                Show_String(Keys_Last(LastKeyCode));
                break;
            case 3:
                // A failing clipboard is left to the guard.
                g([&] { runtime::ui().setClipboardText(CommandText); });
                break;
            case 4:
                Insert_Code(CommandText);
                break;
            case 5:
                g([] { runtime::ui().sendKeys("{F1}"); });
                break;
            case 6:
                KeysText.clear();
                close();  // unloads the window
                // Skips the focus call below, as the window is closing.
                return;
            case 7:
                // Emptied first, because Show_String only appends. The four code fields and the
                // remembered key stay as they are.
                KeysText.clear();
                Show_String("");
                break;
            default:
                break;
        }
        // The click may have moved the focus to the button; the hidden control takes it back for
        // the next key.
        FocusCtrl->setFocus();
    });
}
