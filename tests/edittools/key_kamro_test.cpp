// KeyKamro: key codes, names and SendKeys strings, the window's fields and buttons, and
// the command it builds.

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "edittools/form_keykamro.h"
#include "runtime/forms.h"
#include "runtime/virtual_keys.h"
#include "support/code_tool_fixture.h"

using testing_support::moduleHasLines;

namespace {

// Checks the static tables that turn a key code into a name and a SendKeys string, then the
// mapping of Qt key events to such codes, both without a window. The window tests send key events
// to FocusCtrl, click buttons by index and read codeField, KeysText and CommandText. A key press
// fills the fields, but text joins the command on a later click, so the order of the two matters.
// The number is the dispatcher's command, used where run opens and closes the window.
constexpr int kKeyKamro = 5;

// A code can have a name and still no SendKeys string, as Caps Lock does, and code 0 gives two
// empty strings. Keypad plus must come out as {+}, because a bare + already stands for Shift.
TEST(KeyCodes, NamesAndSendKeysStrings) {
    struct Case {
        int code;
        const char* name;
        const char* sendKeys;
    };
    const Case cases[] = {
        {8, "Backspace", "{BS}"},
        {9, "Tab", "{TAB}"},
        {13, "Enter", "{ENTER}"},
        {16, "Shift", "+"},
        {17, "Ctrl", "^"},
        {18, "Alt", "%"},
        {20, "Caps Lock", ""},
        {27, "Esc", "{ESC}"},
        {32, "Space", " "},
        {33, "Page Up", "{PGUP}"},
        {34, "Page Down", "{PGDN}"},
        {35, "End", "{END}"},
        {36, "Home", "{HOME}"},
        {37, "Left", "{LEFT}"},
        {38, "Up", "{UP}"},
        {39, "Right", "{RIGHT}"},
        {40, "Down", "{DOWN}"},
        {45, "Insert", "{INSERT}"},
        {46, "Delete", "{DEL}"},
        {48, "0", "0"},
        {57, "9", "9"},
        {65, "A", "A"},
        {90, "Z", "Z"},
        {96, "Num 0", "0"},
        {105, "Num 9", "9"},
        {106, "Num *", "*"},
        {107, "Num +", "{+}"},
        {109, "Num -", "-"},
        {110, "Num Del", ","},
        {111, "Num /", "/"},
        {112, "F1", "{F1}"},
        {116, "F5", "{F5}"},
        {135, "F24", "{F24}"},
        {144, "Num Lock", "{NUMLOCK}"},
        {145, "Scroll Lock", "{SCROLLLOCK}"},
        {186, ";", ";"},
        {187, "=", "="},
        {188, ",", ","},
        {189, "-", "-"},
        {190, ".", "."},
        {191, "/", "/"},
        {192, "`", "`"},
        {219, "[", "{[}"},
        {220, "\\", "{^}"},
        {221, "]", "\xB4"},
        {222, "'", "'"},
        {0, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Form_KeyKamro::GetKeyText(c.code), c.name) << c.code;
        EXPECT_EQ(Form_KeyKamro::Keys_Last(c.code), c.sendKeys) << c.code;
    }
}

// The code belongs to the key, not to the character: Shift+5 arrives as Key_Percent and still
// gives 53. The keypad flag separates keys that share a Qt key, so Key_5 gives 53 or 101 and
// Key_Plus 187 or 107. A key without a code here, such as volume up, gives 0.
TEST(KeyCodes, QtKeysAsVirtualKeyCodes) {
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        int code;
    };
    const Case cases[] = {
        {Qt::Key_A, Qt::NoModifier, 65},
        {Qt::Key_A, Qt::ShiftModifier, 65},
        {Qt::Key_5, Qt::NoModifier, 53},
        {Qt::Key_Percent, Qt::ShiftModifier, 53},
        {Qt::Key_5, Qt::KeypadModifier, 101},
        {Qt::Key_Plus, Qt::KeypadModifier, 107},
        {Qt::Key_Plus, Qt::ShiftModifier, 187},
        {Qt::Key_Asterisk, Qt::ShiftModifier, 56},
        {Qt::Key_Enter, Qt::KeypadModifier, 13},
        {Qt::Key_Return, Qt::NoModifier, 13},
        {Qt::Key_Home, Qt::KeypadModifier, 36},
        {Qt::Key_F5, Qt::NoModifier, 116},
        {Qt::Key_F24, Qt::NoModifier, 135},
        {Qt::Key_Shift, Qt::ShiftModifier, 16},
        {Qt::Key_Control, Qt::NoModifier, 17},
        {Qt::Key_Alt, Qt::NoModifier, 18},
        {Qt::Key_BraceLeft, Qt::ShiftModifier, 219},
        {Qt::Key_Backtab, Qt::ShiftModifier, 9},
        {Qt::Key_Period, Qt::KeypadModifier, 110},
        {Qt::Key_VolumeUp, Qt::NoModifier, 0},
    };
    for (const Case& c : cases) {
        QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers);
        EXPECT_EQ(runtime::virtualKeyCode(event), c.code) << std::hex << c.key;
    }
}

class KeyKamro : public testing_support::CodeToolTest {
protected:
    // The window belongs to runtime::Forms, so this pointer dangles after an unload and has to be
    // fetched again. Unloading in the destructor keeps typed keys from reaching the next test.
    KeyKamro() { window = &runtime::Forms::get<Form_KeyKamro>(); }
    ~KeyKamro() override { runtime::Forms::unload<Form_KeyKamro>(); }

    // A key pressed and let go.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
               const QString& text = {}) {
        // The release matters as much as the press: a key without one would still count as held
        // for button 1. sendEvent returns after delivery, so the fields can be read at once.
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, modifiers, text);
            QCoreApplication::sendEvent(window->FocusCtrl, &event);
        }
    }
    // As the tests use them: 1 adds the keys held down, 2 the last key pressed, 3 copies the
    // command, 4 inserts it into the module, 5 asks for help, 6 exits and 7 empties the text.
    void click(int button) { window->Buttons[button]->click(); }

    Form_KeyKamro* window = nullptr;
};

TEST_F(KeyKamro, AKeyShowsItsCodesAndLastPressedKeyAddsIt) {
    EXPECT_EQ(window->windowTitle(), "KeyKamro");
    EXPECT_EQ(window->CommandText, "SendKeys \"\"");

    // F5 produces no text, so the character code in field 1 stays empty; keypad plus below brings
    // "+" and fills it with 43.
    press(Qt::Key_F5);
    EXPECT_EQ(window->codeField(0), "116");
    EXPECT_EQ(window->codeField(1), "");
    EXPECT_EQ(window->codeField(3), "F5");
    click(2);
    EXPECT_EQ(window->CommandText, "SendKeys \"{F5}\"");

    press(Qt::Key_Plus, Qt::KeypadModifier, "+");
    EXPECT_EQ(window->codeField(0), "107");
    EXPECT_EQ(window->codeField(1), "43");
    EXPECT_EQ(window->codeField(2), "+");
    EXPECT_EQ(window->codeField(3), "Num +");
    click(2);
    EXPECT_EQ(window->KeysText, "{F5}{+}");
    EXPECT_EQ(window->CommandText, "SendKeys \"{F5}{+}\"");
}

TEST_F(KeyKamro, KeysHeldDownTogether) {
    click(1);
    EXPECT_EQ(window->KeysText, "") << "no key held, the mouse gives no text";

    // QTest presses Shift and Control itself before A. The releases below pass no modifiers, so
    // both keys must be let go explicitly or they would still be held in the second half.
    QTest::keyPress(window->FocusCtrl, Qt::Key_A, Qt::ShiftModifier | Qt::ControlModifier);
    click(1);
    EXPECT_EQ(window->KeysText, "+^A");
    for (Qt::Key key : {Qt::Key_A, Qt::Key_Control, Qt::Key_Shift})
        QTest::keyRelease(window->FocusCtrl, key);

    click(7);
    EXPECT_EQ(window->CommandText, "SendKeys \"\"");
    QTest::keyPress(window->FocusCtrl, Qt::Key_A);
    QTest::keyPress(window->FocusCtrl, Qt::Key_B);
    click(1);
    // Two ordinary keys held together are put in parentheses, the SendKeys notation for a group.
    EXPECT_EQ(window->KeysText, "(AB)");
    QTest::keyRelease(window->FocusCtrl, Qt::Key_A);
    QTest::keyRelease(window->FocusCtrl, Qt::Key_B);
}

TEST_F(KeyKamro, TheCommandGoesToTheClipboardOrIntoTheCodeWindow) {
    open({"' 1", "' 2", "' 3", "' 4", "' 5", "' 6", "' 7", "' 8", "' 9", "' 10"});
    caret(10, 3);
    press(Qt::Key_Return, Qt::NoModifier, "\r");
    click(2);

    click(3);
    EXPECT_EQ(ui.clipboard, "SendKeys \"{ENTER}\"");
    click(4);
    EXPECT_EQ(module().lines(10, 2), "SendKeys \"{ENTER}\"\r\n' 10");
    EXPECT_EQ(module().countOfLines(), 11);
}

TEST_F(KeyKamro, WithoutACodeWindowCodeWindowOnlyBeeps) {
    click(4);
    EXPECT_EQ(ui.beeps, 1);
}

TEST_F(KeyKamro, HelpAsksForTheHelpOfTheWindow) {
    click(5);
    EXPECT_EQ(ui.sentKeys, std::vector<std::string>{"{F1}"});
}

TEST_F(KeyKamro, ButtonFiveShowsTheWindowAndUnloadsItAndExitStartsAnew) {
    // The fixture has already loaded the window, and run closes a loaded one, so it must go before
    // the first run can show it.
    runtime::Forms::unload<Form_KeyKamro>();
    run(kKeyKamro);
    ASSERT_TRUE(runtime::Forms::isLoaded<Form_KeyKamro>());
    window = &runtime::Forms::get<Form_KeyKamro>();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    run(kKeyKamro);
    EXPECT_FALSE(runtime::Forms::isLoaded<Form_KeyKamro>());

    run(kKeyKamro);
    window = &runtime::Forms::get<Form_KeyKamro>();
    press(Qt::Key_F5);
    click(2);
    click(6);
    // Exit leaves the window to a deferred deletion, which no event loop carries out here, so it
    // is forced before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(runtime::Forms::isLoaded<Form_KeyKamro>());
    run(kKeyKamro);
    window = &runtime::Forms::get<Form_KeyKamro>();
    EXPECT_EQ(window->CommandText, "SendKeys \"\"");
}

}  // namespace
