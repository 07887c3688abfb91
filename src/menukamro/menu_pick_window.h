#pragma once

// What the two load windows share: the list of a menu's lines (entry k is line k + 1 of
// Transfer_List) and the buttons that append the selected lines, or all of them, to the
// edited menu.

#include <array>
#include <string>
#include <vector>

#include "runtime/add_in_window.h"

class QLabel;
class QListWidget;
class QPushButton;

class MenuPickWindow : public runtime::AddInWindow {
    Q_OBJECT
public:
    // The list's label ("&Menu in FRM file:") at its place; the list below it.
    MenuPickWindow(const char* listLabel, QRect listPlace);

    // 0 "Get &selected menu lines", 1 "&Get complete menu", 2 "&Close".
    std::array<QPushButton*, 3> Buttons{};
    QListWidget* List1;

    // Shows the entries of a menu read into Transfer_List, or a message entry.
    void showEntries(const std::vector<std::string>& entries);
    // The Get buttons serve a list of menu lines; "selected" needs a selection.
    void List1_Click();

private:
    void Buttons_Click(int index);
    // Appends the lines of the entries, in list order, to the edited menu.
    void appendLines(bool selectedOnly);
};
