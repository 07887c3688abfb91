#pragma once

// "Test Menu": a small white window whose menu bar is the edited menu, built anew each
// time the window loads.

#include "runtime/add_in_window.h"

class QMenuBar;
class QPushButton;

class Form_Menue_Test : public runtime::AddInWindow {
    Q_OBJECT
public:
    Form_Menue_Test();
    ~Form_Menue_Test() override;

    QMenuBar* menuBar;
    QPushButton* cmdClose;

protected:
    void resizeEvent(QResizeEvent* event) override;
};
