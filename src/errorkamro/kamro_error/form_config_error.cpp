/*
 * Lets the user edit the comment text, e-mail and web address kept for ErrorKamro. The constructor
 * places the controls by hand and ends with Form_Load, which fills the boxes from the stored text
 * blocks. OK writes the boxes back under the same three keys, while Cancel closes the window and
 * writes nothing. Loading and saving both call Ini_Kamro with the tool's name before they touch a
 * block, and that order has to be kept.
 */
#include "errorkamro/kamro_error/form_config_error.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "addin/settings/ups_ini.h"
#include "errorkamro/kamro_error/errorkamro_entry.h"
#include "errorkamro/kamro_error/frm_error_kamro.h"
#include "runtime/ansi.h"
#include "runtime/control_array.h"
#include "runtime/forms.h"
#include "runtime/guard.h"
#include "runtime/multiline_text.h"
#include "runtime/ui.h"
#include "runtime/window_services.h"
#include "services/ups_wizard.h"

namespace {

// The letter after the & in text moves the focus to buddy, as a label cannot take it itself. The
// buddy must exist first, so each caption is created after its box.
QLabel* caption(QWidget& window, const char* text, QWidget& buddy, QRect place) {
    auto* label = new QLabel(text, &window);
    label->setGeometry(place);
    label->setBuddy(&buddy);
    return label;
}

QLineEdit* lineBox(QWidget& window, const char* name, QRect place) {
    auto* box = new QLineEdit(&window);
    box->setObjectName(name);
    box->setGeometry(place);
    return box;
}

QPushButton* button(QWidget& window, int index, const char* text, const char* tip, int left) {
    auto* push = new QPushButton(text, &window);
    push->setObjectName(runtime::controlArrayName("Command1", index));
    push->setToolTip(tip);
    push->setGeometry(left, 236, 96, 28);
    // Keeps Enter, typed in one of the line boxes, from pressing a button, which a QDialog would
    // otherwise do.
    push->setAutoDefault(false);
    return push;
}

}  // namespace

Form_Config_Error::Form_Config_Error()
    : AddInWindow(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowCloseButtonHint) {
    setObjectName("Form_Config_Error");
    setWindowTitle("ErrorKamro - Configuration");
    runtime::setHelpContextId(*this, frmErrorKamro::kHelpContext);
    setFixedSize(420, 276);
    txtHinweis = new QPlainTextEdit(this);
    txtHinweis->setObjectName("txtHinweis");
    txtHinweis->setGeometry(12, 30, 396, 110);
    caption(*this, "&Info text", *txtHinweis, {12, 10, 396, 18});
    txtEMail = lineBox(*this, "txtEMail", {72, 156, 336, 24});
    caption(*this, "&EMail:", *txtEMail, {12, 158, 58, 20});
    txtWWW = lineBox(*this, "txtWWW", {72, 192, 336, 24});
    caption(*this, "&WWW:", *txtWWW, {12, 194, 58, 20});
    Command1[2] = button(*this, 2, "&OK", "Exit and save", 208);
    Command1[3] = button(*this, 3, "&Cancel", "Exit WITHOUT save", 312);
    // Entries 0 and 1 of Command1 stay null, so the two buttons are named here instead of walking
    // the whole array.
    for (int index : {2, 3}) {
        connect(Command1[index], &QPushButton::clicked, this,
                [this, index] { Command1_Click(index); });
    }
    // Comes last because it writes into the boxes created above.
    Form_Load();
}

void Form_Config_Error::Form_Load() {
    runtime::guarded("Form_Config_Error", "Form_Load", [&](runtime::Guard& g) {
        g([] { UPs_Ini::Ini_Kamro("ErrorKamro"); });
        runtime::setMultilineText(*txtHinweis, UPs_Wizard::HoleBlocktext("InfoText"));
        txtEMail->setText(runtime::fromAnsi(UPs_Wizard::HoleBlocktext("EMail")));
        txtWWW->setText(runtime::fromAnsi(UPs_Wizard::HoleBlocktext("WWW")));
    });
}

void Form_Config_Error::Command1_Click(int index) {
    runtime::guarded("Form_Config_Error", "Command1_Click", [&](runtime::Guard& g) {
        if (index == 2) {
            g([] { UPs_Ini::Ini_Kamro("ErrorKamro"); });
            UPs_Wizard::PutBlocktext("InfoText", runtime::multilineText(*txtHinweis));
            UPs_Wizard::PutBlocktext("EMail", runtime::toAnsi(txtEMail->text()));
            UPs_Wizard::PutBlocktext("WWW", runtime::toAnsi(txtWWW->text()));
            accept();
        } else {
            reject();
        }
    });
}

void Kamro_Error::showSettingsWindow() {
    runtime::windowServices().showModal(runtime::Forms::get<Form_Config_Error>());
    // After Cancel the form's boxes still hold the edits that were not saved; unloading keeps them
    // from turning up the next time.
    runtime::Forms::unload<Form_Config_Error>();
}
