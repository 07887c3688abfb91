#pragma once

// The wizard's preview of the project's error dialog: the dialog's frames laid out by
// the display settings the wizard shows, filled with a sample error.

#include <array>

#include "errorkamro/dialog/errkamro_controls.h"
#include "runtime/add_in_window.h"

class ErrKamroTest : public runtime::AddInWindow {
    Q_OBJECT
public:
    ErrKamroTest();

    // Lays the window out from the display settings and shows it modally.
    void TestOnError();

private:
    ErrKamroControls controls_;

public:
    QGroupBox* framHinweis;
    QGroupBox* framFehler;
    QGroupBox* framInfo;
    QGroupBox* framProtokoll;
    // 0 Print, 1 EMail, 2 Save, 3 WWW.
    std::array<QPushButton*, 4> cmdProtokoll;
    QGroupBox* framCallStack;
    QListWidget* lstCallStack;
    QGroupBox* framAblauf;
    std::array<QPushButton*, 4> cmdAblauf;
    QLabel* lblTestForm;
};
