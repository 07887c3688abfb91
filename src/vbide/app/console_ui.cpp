#include "vbide/app/console_ui.h"

#include <QDialog>
#include <ostream>
#include <vector>

#include "runtime/vb_string.h"

namespace vbide::app {

// The answer is the box's default button.
int ConsoleUi::msgBox(std::string_view prompt, int buttons, std::string_view) {
    using namespace runtime;
    messages_ << vb::Replace(prompt, "\r\n", "\n") << "\n";
    static const std::vector<std::vector<int>> kAnswers{
        {vbOK},        {vbOK, vbCancel},   {vbAbort, vbRetry, vbIgnore}, {vbYes, vbNo, vbCancel},
        {vbYes, vbNo}, {vbRetry, vbCancel}};
    const std::vector<int>& answers = kAnswers[std::min<std::size_t>(buttons & 7, 5)];
    std::size_t chosen = static_cast<std::size_t>((buttons >> 8) & 3);
    return answers[std::min(chosen, answers.size() - 1)];
}

std::string ConsoleUi::inputBox(std::string_view prompt, std::string_view, std::string_view) {
    messages_ << vb::Replace(prompt, "\r\n", "\n") << "\n";
    return {};
}

int ConsoleUi::showModal(QDialog&) {
    return QDialog::Rejected;
}

}  // namespace vbide::app
