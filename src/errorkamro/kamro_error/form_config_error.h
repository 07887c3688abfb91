#pragma once

// The ErrorKamro settings of the configuration window: the comment text, e-mail and
// web address that a project's error dialog starts with.

#include <array>

#include "runtime/add_in_window.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class Form_Config_Error : public runtime::AddInWindow {
    Q_OBJECT
public:
    Form_Config_Error();

    QPlainTextEdit* txtHinweis;
    QLineEdit* txtEMail;
    QLineEdit* txtWWW;
    // 2 OK, 3 Cancel.
    std::array<QPushButton*, 4> Command1{};

private:
    void Form_Load();
    void Command1_Click(int index);
};
