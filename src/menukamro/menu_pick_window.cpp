/*
 * Builds a dialog that lists the lines of a menu and appends the chosen ones, or all of them, to
 * the grid of the menu editor. showEntries fills the list, a click on an entry makes List1_Click
 * compare it with Transfer_Count and switch the Get buttons, and a button then runs appendLines.
 * That method finds each line by its position in the list, so the entries must stand in the same
 * order as Transfer_List. The transfer list, the edited menu and their counts live outside the
 * window.
 */
#include "menukamro/menu_pick_window.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "menukamro/form_menue_main.h"
#include "menukamro/kamro_menue_ups2.h"
#include "runtime/ansi.h"
#include "runtime/control_array.h"
#include "runtime/forms.h"
#include "runtime/grid/flex_grid.h"
#include "runtime/guard.h"

using namespace Kamro_Menue_UPs1;

MenuPickWindow::MenuPickWindow(const char* listLabel, QRect listPlace)
    : AddInWindow(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowCloseButtonHint) {
    runtime::setHelpContextId(*this, Form_Menue_Main::kHelpContext);
    auto* label = new QLabel(listLabel, this);
    label->setGeometry(listPlace.left(), listPlace.top() - 20, listPlace.width(), 18);
    List1 = new QListWidget(this);
    List1->setObjectName("List1");
    List1->setGeometry(listPlace);
    List1->setSelectionMode(QAbstractItemView::MultiSelection);
    List1->setToolTip("Menu lines can be selected with left mouse key");
    label->setBuddy(List1);
    const char* captions[] = {"Get &selected menu lines", "&Get complete menu", "&Close"};
    int top = listPlace.bottom() + 10;
    for (int i = 0; i < 3; ++i) {
        Buttons[i] = new QPushButton(captions[i], this);
        Buttons[i]->setObjectName(runtime::controlArrayName("Buttons", i));
        // Each button gets a third of the list's width less a gap of 6: under a list 300 wide they
        // start 0, 100 and 200 from its left edge and are 94 wide.
        Buttons[i]->setGeometry(listPlace.left() + i * (listPlace.width() / 3), top,
                                listPlace.width() / 3 - 6, 28);
        Buttons[i]->setAutoDefault(false);
        connect(Buttons[i], &QPushButton::clicked, this, [this, i] { Buttons_Click(i); });
    }
    // Both Get buttons start disabled because the list is still empty; List1_Click decides when
    // they may be used.
    Buttons[0]->setEnabled(false);
    Buttons[1]->setEnabled(false);
    connect(List1, &QListWidget::itemClicked, this, [this] { List1_Click(); });
    // The editor shows what is appended while this window is open.
    Form_Menue_Main& editor = runtime::Forms::get<Form_Menue_Main>();
    editor.FA->setRedraw(true);
}

void MenuPickWindow::showEntries(const std::vector<std::string>& entries) {
    List1->clear();
    for (const std::string& entry : entries)
        List1->addItem(runtime::fromAnsi(entry));
}

void MenuPickWindow::List1_Click() {
    runtime::guarded("MenuPickWindow", "List1_Click", [&](runtime::Guard&) {
        // A message entry is no line; a menu of a single line is one.
        bool lines = Transfer_Count > 0 && List1->count() == Transfer_Count;
        Buttons[1]->setEnabled(lines);
        Buttons[0]->setEnabled(lines && !List1->selectedItems().isEmpty());
        // The click has already highlighted the message entry, so the highlight is taken back and
        // it does not look like a choice.
        if (!lines && List1->count() > 0) List1->item(0)->setSelected(false);
    });
}

void MenuPickWindow::appendLines(bool selectedOnly) {
    Form_Menue_Main& editor = runtime::Forms::get<Form_Menue_Main>();
    runtime::PaintingOff paintingOff(*editor.FA);
    std::int16_t full = 0;
    // The loop ends as soon as AddMen2FA_neu sets full, so the remaining entries are not tried.
    for (int entry = 0; entry < List1->count() && full == 0; ++entry) {
        if (selectedOnly && !List1->item(entry)->isSelected()) continue;
        Kamro_Menue_UPs2::AddMen2FA_neu(editor.FA->table(), Transfer_List[entry + 1], Menu_List,
                                        Menu_Count, full);
    }
}

void MenuPickWindow::Buttons_Click(int index) {
    runtime::guarded("MenuPickWindow", "Buttons_Click", [&](runtime::Guard& g) {
        // The window stays open here, so further lines can be picked; fetching the complete menu
        // closes it.
        if (index == 0) g([&] { appendLines(true); });
        if (index == 1) {
            g([&] { appendLines(false); });
            accept();
        }
        if (index == 2) reject();
    });
}
