#pragma once

// "Load menu from VB": the forms of every project loaded in the IDE that have a menu; a
// click on one shows its menu, whose lines the user appends to the edited menu.

#include "menukamro/menu_pick_window.h"

class Form_Menue_AuswahlVB : public MenuPickWindow {
    Q_OBJECT
public:
    Form_Menue_AuswahlVB();

    // At least one loaded form has a menu.
    bool hasForms() const;
    // Reads the menu of List_FRM's entry into Transfer_List and List1.
    void List_FRM_Click(int entry);

    QListWidget* List_FRM;
};
