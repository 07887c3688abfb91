/*
 * Shows the forms loaded in the IDE that have a menu, and the menu of the one clicked. The
 * constructor fills the form list, so a caller can ask hasForms before showing the window. A click
 * finds the form's designer by project number and name, has its menu read, and turns Transfer_List
 * into the lines displayed.
 */
#include "menukamro/form_menue_auswahl_vb.h"

#include <QLabel>
#include <QListWidget>

#include "menukamro/ide_forms.h"
#include "menukamro/kamro_menue_ups1.h"
#include "runtime/ansi.h"
#include "runtime/guard.h"
#include "runtime/ui.h"

using namespace Kamro_Menue_UPs1;

Form_Menue_AuswahlVB::Form_Menue_AuswahlVB()
    : MenuPickWindow("&Menu in project form:", QRect(220, 28, 280, 300)) {
    setObjectName("Form_Menue_AuswahlVB");
    setWindowTitle("Load menu from VB");
    setFixedSize(510, 400);
    auto* formsLabel = new QLabel("Project &Forms", this);
    formsLabel->setGeometry(10, 8, 200, 18);
    List_FRM = new QListWidget(this);
    List_FRM->setObjectName("List_FRM");
    List_FRM->setGeometry(10, 28, 200, 300);
    // Sorting means a row number says nothing about the order of ideForms, so each item has to
    // carry what identifies its form.
    List_FRM->setSortingEnabled(true);
    formsLabel->setBuddy(List_FRM);
    auto* note =
        new QLabel("Only names of currently loaded forms containing a menu are displayed.", this);
    note->setGeometry(10, 372, 490, 18);
    connect(List_FRM, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { List_FRM_Click(List_FRM->row(item)); });
    runtime::guarded("Form_Menue_AuswahlVB", "Form_Load", [&](runtime::Guard& g) {
        g([&] {
            for (const IdeForm& form : ideForms()) {
                if (!form.hasMenu) continue;
                auto* item = new QListWidgetItem(runtime::fromAnsi(form.name));
                // Two projects may hold forms of the same name; the project number kept with the
                // item tells them apart when it is clicked.
                item->setData(Qt::UserRole, form.project);
                List_FRM->addItem(item);
            }
        });
    });
}

bool Form_Menue_AuswahlVB::hasForms() const {
    return List_FRM->count() > 0;
}

void Form_Menue_AuswahlVB::List_FRM_Click(int entry) {
    runtime::guarded("Form_Menue_AuswahlVB", "List_FRM_Click", [&](runtime::Guard& g) {
        if (entry < 0 || entry >= List_FRM->count()) return;
        runtime::Hourglass hourglass;
        // The previous form's menu leaves the list before the new one is read.
        List1->clear();
        QListWidgetItem* item = List_FRM->item(entry);
        g([&] {
            readDesignerMenu(
                ideDesigner(item->data(Qt::UserRole).toInt(), runtime::toAnsi(item->text())));
        });
        std::vector<std::string> entries;
        // Transfer_List is counted from 1, so the last line is at Transfer_Count itself.
        for (int i = 1; i <= Transfer_Count; ++i)
            AddMen2ListBox(entries, Transfer_List[i]);
        // When the loop added no line, a placeholder tells the user so instead of leaving the list
        // blank.
        if (entries.empty()) entries.push_back("- no menu included -");
        showEntries(entries);
        List1_Click();
    });
}
