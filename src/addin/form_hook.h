#pragma once

// The window that is never shown: it hosts the keyboard hook, which lives as long as
// the window is loaded, and turns the hot keys into commands.

#include <QWidget>

#include "runtime/keyboard_hook.h"

class Form_Hook : public QWidget {
    Q_OBJECT
public:
    Form_Hook();

    // Runs the command of a hot key: Ctrl+Alt+R RemKamro, C CommentKamro, D CodeKamro,
    // S or T SwitchKamro. Every key the hook reports is swallowed.
    void KeyDownHook(int keyCode, bool& discard);

    runtime::KeyboardHook WinHook1;
};
