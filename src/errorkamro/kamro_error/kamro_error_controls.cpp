/*
 * Moves the display settings between the shared record that displaySettings returns and the
 * wizard's controls, in both directions. One table pairs each switch field with its check box, and
 * both functions loop over it, so reading and showing cannot disagree about a pairing. The three
 * texts are not in the table and are copied one by one after the loop.
 */
#include <QCheckBox>
#include <QLineEdit>

#include "errorkamro/kamro_error/frm_error_kamro.h"
#include "errorkamro/kamro_error/kamro_error.h"
#include "runtime/ansi.h"
#include "runtime/forms.h"
#include "runtime/guard.h"
#include "runtime/multiline_text.h"

namespace Kamro_Error {

namespace {

struct SwitchControl {
    std::int16_t DialogSettings::*field;
    QCheckBox* frmErrorKamro::*box;
    // A row fills either box or index: with -1 the member pointer is used, so it must not be null;
    // from 0 on box is ignored. The row of cmd_WWW, with index 3, therefore leads to chkResume[3].
    int index;  // into chkResume, or -1 for a box of its own
};

// Which check box of the wizard shows which switch of the display settings.
constexpr SwitchControl kSwitchControls[] = {
    {&DialogSettings::fram_Comment, &frmErrorKamro::chkHinweis, -1},
    {&DialogSettings::fram_ErrInfo, &frmErrorKamro::chkFehler, -1},
    {&DialogSettings::fram_ProgInfo, &frmErrorKamro::chkInfo, -1},
    {&DialogSettings::fram_Protocol, &frmErrorKamro::chkProtokoll, -1},
    {&DialogSettings::cmd_Print, nullptr, 0},
    {&DialogSettings::cmd_EMail, nullptr, 1},
    {&DialogSettings::cmd_FileSave, nullptr, 2},
    {&DialogSettings::cmd_WWW, nullptr, 3},
    {&DialogSettings::fram_CallStack, &frmErrorKamro::chkCallStack, -1},
    {&DialogSettings::cmd_Resume, nullptr, 4},
    {&DialogSettings::cmd_Next, nullptr, 5},
    {&DialogSettings::cmd_Exit, nullptr, 6},
    {&DialogSettings::cmd_End, nullptr, 7},
    {&DialogSettings::LogFile, &frmErrorKamro::chkLogDatei, -1},
};

QCheckBox& boxOf(frmErrorKamro& wizard, const SwitchControl& control) {
    return control.index >= 0 ? *wizard.chkResume[static_cast<std::size_t>(control.index)]
                              : *(wizard.*control.box);
}

}  // namespace

void ErrKamro_Einst2Temp() {
    runtime::guarded("Kamro_Error", "ErrKamro_Einst2Temp", [&](runtime::Guard&) {
        frmErrorKamro& wizard = runtime::Forms::get<frmErrorKamro>();
        DialogSettings& settings = displaySettings();
        for (const SwitchControl& control : kSwitchControls) {
            settings.*control.field = boxOf(wizard, control).isChecked() ? 1 : 0;
        }
        // The hint can run over several lines and so goes through the multiline helpers both ways;
        // the other two texts are plain line edits.
        settings.Comment = runtime::multilineText(*wizard.txtHinweis);
        settings.EMail = runtime::toAnsi(wizard.txtEMail->text());
        settings.WWW = runtime::toAnsi(wizard.txtWWW->text());
    });
}

void ErrKamro_Temp2Einst() {
    runtime::guarded("Kamro_Error", "ErrKamro_Temp2Einst", [&](runtime::Guard&) {
        frmErrorKamro& wizard = runtime::Forms::get<frmErrorKamro>();
        const DialogSettings& settings = displaySettings();
        for (const SwitchControl& control : kSwitchControls) {
            // Only the value 1 checks a box. A field holding something else, such as -1, shows
            // unchecked, and the next ErrKamro_Einst2Temp stores it as 0.
            boxOf(wizard, control).setChecked(settings.*control.field == 1);
        }
        runtime::setMultilineText(*wizard.txtHinweis, settings.Comment);
        wizard.txtEMail->setText(runtime::fromAnsi(settings.EMail));
        wizard.txtWWW->setText(runtime::fromAnsi(settings.WWW));
    });
}

}  // namespace Kamro_Error
