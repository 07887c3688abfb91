#pragma once

// Every command of the add-in, registered once: the toolbar button of its number
// (caption, hot-key text, help context, face), the Ctrl+Alt keys that run it, what it
// runs, and the tool's settings window that the configuration window opens. Button n
// stands at position n of the bar; numbers 1 to 12 carry a tool, 13 to 20 have no
// caption and stay hidden.

#include <QImage>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QWidget;

namespace command_table {

inline constexpr int kButtonCount = 20;

struct Command {
    std::string caption;       // the button's tooltip; empty for a button without a tool
    std::string shortcutText;  // the hot key the button announces, or ""
    int helpContext = 0;
    std::vector<int> hotKeys;  // Qt key codes that run the command with Ctrl+Alt
    std::function<void()> run;
    std::function<void()> showSettings;  // the tool's settings window, if it has one

    // The button's Tag: "-1" when the tool has a settings window, else "0".
    const char* tag() const { return showSettings ? "-1" : "0"; }
    // False for a button whose tool this build does not have: it only says so.
    bool isInThisBuild() const;
    // True when the tool has a settings window and this build has it.
    bool hasSettingsInThisBuild() const;
    // What such a button answers: "RemKamro is not available in this build yet."
    std::string notInThisBuildMessage() const;
};

// The command of button number, 1 to 20; error 9 for any other number. Tests may
// replace what a command runs.
Command& command(int number);

// The command that a hot key runs, 0 when the key runs none.
int commandOfHotKey(int key);

// What a button whose tool is not in this build runs: a message saying so, "what is not
// available in this build yet.", and nothing else.
std::function<void()> notInThisBuild(std::string_view what);

// The face of button n: the picture with resource number n * 1000.
QImage buttonFace(int number);

// What command 5 does with its tool window: shows it modeless, or unloads it when it
// is showing. nullptr (a tool that could not load its window) does nothing.
void toggleWindow(QWidget* window);

}  // namespace command_table
