#pragma once

// The run-time error dialog of the add-in itself: every guarded procedure of the
// add-in reports its errors here, and the answer (0 repeat, 1 next statement,
// 2 leave the procedure, 3 end) goes back to the guard.

#include <QDialog>
#include <cstdint>
#include <string>
#include <string_view>

#include "errorkamro/dialog_settings.h"

class ErrKamro : public QDialog {
    Q_OBJECT
public:
    ErrKamro();

    // Shows runtime::Err() for the module and procedure, modally; returns the index
    // of the continuation button pressed.
    std::int16_t OnError(const std::string& AktModul, const std::string& AktProc);
    // Records a call-stack entry; text becomes the entry ("hh:mm:ss text").
    void CallStack(std::string& text);
    void SetProgInfo(const std::string& text);
    // The part of s before its first NUL; empty when s holds no NUL.
    static std::string LPSTRToVBString(std::string_view s);
};
