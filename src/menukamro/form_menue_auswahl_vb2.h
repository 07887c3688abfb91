#pragma once

// "Save menu to VB": every form of the projects loaded in the IDE, those that have a menu
// marked with "*"; Accept names the form whose menu the edited one replaces.

#include "runtime/add_in_window.h"

#include <array>

class QListWidget;
class QPushButton;

class Form_Menue_AuswahlVB2 : public runtime::AddInWindow {
    Q_OBJECT
public:
    Form_Menue_AuswahlVB2();

    bool hasForms() const;

    QListWidget* List_FRM;
    // 0 "&Accept menu", 1 "&Close".
    std::array<QPushButton*, 2> Buttons{};

private:
    void Buttons_Click(int index);
};
