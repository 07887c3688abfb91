/*
 * Lets the user pick the form that is to receive the edited menu. The constructor lists every form
 * that ideForms returns, with a star before those that already have a menu. Accept stores the
 * choice in Target_Project and Target_Form before it closes the window, so the caller can read
 * both once the dialog was accepted; the menu itself is not written here.
 */
#include "menukamro/form_menue_auswahl_vb2.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "menukamro/form_menue_main.h"
#include "menukamro/ide_forms.h"
#include "menukamro/kamro_menue_ups1.h"
#include "runtime/ansi.h"
#include "runtime/control_array.h"
#include "runtime/guard.h"

using namespace Kamro_Menue_UPs1;

Form_Menue_AuswahlVB2::Form_Menue_AuswahlVB2()
    : AddInWindow(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowCloseButtonHint) {
    setObjectName("Form_Menue_AuswahlVB2");
    setWindowTitle("Save menu to VB");
    runtime::setHelpContextId(*this, Form_Menue_Main::kHelpContext);
    setFixedSize(320, 400);
    auto* formsLabel = new QLabel("Project &Forms", this);
    formsLabel->setGeometry(10, 8, 300, 18);
    List_FRM = new QListWidget(this);
    List_FRM->setObjectName("List_FRM");
    List_FRM->setGeometry(10, 28, 300, 270);
    List_FRM->setSortingEnabled(true);
    formsLabel->setBuddy(List_FRM);
    auto* note = new QLabel(
        "* These forms already contain a menu. Selecting such a form will completely replace "
        "its existing menu.",
        this);
    note->setWordWrap(true);
    note->setGeometry(10, 302, 300, 48);
    const char* captions[] = {"&Accept menu", "&Close"};
    for (int i = 0; i < 2; ++i) {
        Buttons[i] = new QPushButton(captions[i], this);
        Buttons[i]->setObjectName(runtime::controlArrayName("Buttons", i));
        Buttons[i]->setGeometry(10 + i * 154, 360, 146, 28);
        // Otherwise Enter pressed in the list could trigger one of the buttons, and accepting may
        // mean replacing a form's menu.
        Buttons[i]->setAutoDefault(false);
        connect(Buttons[i], &QPushButton::clicked, this, [this, i] { Buttons_Click(i); });
    }
    runtime::guarded("Form_Menue_AuswahlVB2", "Form_Load", [&](runtime::Guard& g) {
        g([&] {
            for (const IdeForm& form : ideForms()) {
                // The star becomes part of the item's text, so Buttons_Click has to take it off
                // again to get the form's name.
                auto* item =
                    new QListWidgetItem(runtime::fromAnsi((form.hasMenu ? "*" : "") + form.name));
                item->setData(Qt::UserRole, form.project);
                List_FRM->addItem(item);
            }
        });
    });
}

bool Form_Menue_AuswahlVB2::hasForms() const {
    return List_FRM->count() > 0;
}

void Form_Menue_AuswahlVB2::Buttons_Click(int index) {
    runtime::guarded("Form_Menue_AuswahlVB2", "Buttons_Click", [&](runtime::Guard&) {
        if (index == 0) {
            // With no form selected the click has no effect and the window stays open.
            QListWidgetItem* current = List_FRM->currentItem();
            if (!current) return;
            Target_Project = static_cast<std::int16_t>(current->data(Qt::UserRole).toInt());
            std::string name = runtime::toAnsi(current->text());
            // A VB name cannot begin with a star, so a leading one is the marker: "*Form1" gives
            // "Form1", and "Form1" stays as it is.
            Target_Form = name.starts_with('*') ? name.substr(1) : name;
            accept();
        } else {
            // Closing this way leaves Target_Project and Target_Form at their former values, so
            // the dialog's result has to be checked before they are used.
            reject();
        }
    });
}
