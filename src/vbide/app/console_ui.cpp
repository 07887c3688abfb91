/*
 * Answers message boxes, input boxes and modal windows at once without showing anything; prompts
 * go to the stream with CR LF turned into plain newlines, and titles are dropped.
 */
#include "vbide/app/console_ui.h"

#include <QDialog>
#include <ostream>

#include "runtime/vb_string.h"

namespace vbide::app {

// The answer is the box's default button.
int ConsoleUi::msgBox(std::string_view prompt, int buttons, std::string_view) {
    messages_ << vb::Replace(prompt, "\r\n", "\n") << "\n";
    return defaultAnswer(buttons);
}

std::string ConsoleUi::inputBox(std::string_view prompt, std::string_view, std::string_view) {
    messages_ << vb::Replace(prompt, "\r\n", "\n") << "\n";
    return {};
}

int ConsoleUi::showModal(QDialog&) {
    return QDialog::Rejected;
}

}  // namespace vbide::app
