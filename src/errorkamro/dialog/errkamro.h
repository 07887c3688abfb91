#pragma once

// The run-time error dialog of the add-in itself: every guarded procedure of the
// add-in reports its errors here, and the answer (0 repeat, 1 next statement,
// 2 leave the procedure, 3 end) goes back to the guard.

#include <QDialog>
#include <cstdint>
#include <string>
#include <string_view>

#include "errorkamro/dialog/dialog_settings.h"
#include "errorkamro/dialog/errkamro_controls.h"
#include "runtime/add_in_window.h"

class ErrKamro : public runtime::AddInWindow, public ErrKamroControls {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 120;

    ErrKamro();

    // Shows runtime::Err() for the module and procedure, modally; returns the index
    // of the continuation button pressed.
    std::int16_t OnError(const std::string& AktModul, const std::string& AktProc);
    // Records a call-stack entry; text becomes the entry ("hh:mm:ss text").
    void CallStack(std::string& text);
    void SetProgInfo(const std::string& text);
    // The part of s before its first NUL; empty when s holds no NUL.
    static std::string LPSTRToVBString(std::string_view s);

    // The protocol files of the add-in: its folder, its base name and the extension
    // (".EPT" the log, ".ERR" a saved protocol, ".pdf" a protocol printed to a file).
    static std::string protocolFile(std::string_view extension);

public slots:
    // Only the continuation buttons end the dialog.
    void reject() override {}

private:
    void continueWith(int answer);
    void printProtocol();
    void saveProtocol();
    void mailProtocol();
    void openWebPage();
    std::string currentProtocol();

    DialogSettings settings_;
    int answer_ = 0;
    bool waiting_ = false;
};
