/*
 * Registers the hot keys of all commands with the keyboard hook and passes the command number of a
 * reported key to the same dispatcher that serves the toolbar clicks.
 */
#include "addin/form_hook.h"

#include "addin/command_table.h"
#include "addin/vbp_addin.h"
#include "runtime/guard.h"

Form_Hook::Form_Hook() {
    const Qt::KeyboardModifiers ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
    std::vector<runtime::KeyboardHook::Combination> combinations;
    for (int n = 1; n <= command_table::kButtonCount; ++n) {
        for (int key : command_table::command(n).hotKeys)
            combinations.push_back({key, ctrlAlt});
    }
    WinHook1.setCombinations(std::move(combinations));
    WinHook1.setKeyDownHandler(
        [this](int keyCode, bool& discard) { KeyDownHook(keyCode, discard); });
}

void Form_Hook::KeyDownHook(int keyCode, bool& discard) {
    // Stands before the guarded body, so a key without a command, or one whose command fails, is
    // swallowed as well.
    discard = true;
    runtime::guarded("Form_Hook", "KeyDownHook", [&](runtime::Guard&) {
        int command = command_table::commandOfHotKey(keyCode);
        if (command != 0) vbp_AddIn::AddIn_MenuHandler_All(static_cast<std::int16_t>(command));
    });
}
