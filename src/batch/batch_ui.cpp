/*
 * Answers the run time's questions when no user is there and writes each message to the stream.
 * msgBox looks first for an answer stored by agree and otherwise takes the one from safeAnswer;
 * inputBox answers as if cancelled. The account and environment queries are passed on to the run
 * time.
 */
#include "batch/batch_ui.h"

#include "runtime/ansi_utf8.h"
#include "runtime/environment.h"
#include "runtime/user_account.h"

namespace vbkamro {

namespace {

// The answer that changes nothing: No, Cancel or Abort where the buttons offer one.
int safeAnswer(int buttons) {
    // The low three bits hold the button set, the higher ones the icon and default button: 36 is
    // vbYesNo (4) plus the question icon (32), and 36 & 7 gives 4, so the answer is No.
    switch (buttons & 7) {
        case runtime::vbOKCancel:
        case runtime::vbYesNoCancel:
        case runtime::vbRetryCancel:
            return runtime::vbCancel;
        case runtime::vbAbortRetryIgnore:
            return runtime::vbAbort;
        case runtime::vbYesNo:
            return runtime::vbNo;
        default:
            return runtime::vbOK;
    }
}

const char* answerName(int answer) {
    switch (answer) {
        case runtime::vbOK:
            return "OK";
        case runtime::vbCancel:
            return "Cancel";
        case runtime::vbAbort:
            return "Abort";
        case runtime::vbRetry:
            return "Retry";
        case runtime::vbIgnore:
            return "Ignore";
        case runtime::vbYes:
            return "Yes";
        // vbNo has no case of its own, and an agreed number that is no VB answer would also print
        // as "No".
        default:
            return "No";
    }
}

// A message's lines on one line of the stream, in the terminal's encoding (a message
// is VB text).
std::string oneLine(std::string_view text) {
    // A run of line breaks becomes one space, with none at the start or after a space:
    // "A\r\n\r\nB" becomes "A B".
    std::string line;
    for (char c : text) {
        if (c != '\r' && c != '\n') {
            line += c;
        } else if (!line.empty() && line.back() != ' ') {
            line += ' ';
        }
    }
    return runtime::utf8FromAnsi(line);
}

}  // namespace

BatchUi::BatchUi(std::ostream& messages) : messages_(messages) {}

void BatchUi::agree(std::string prompt, int answer) {
    // A second answer for the same prompt replaces the first.
    agreed_[std::move(prompt)] = answer;
}

int BatchUi::msgBox(std::string_view prompt, int buttons, std::string_view) {
    messages_ << "vbkamro: " << oneLine(prompt);
    // An OK-only box asks nothing, so no answer is looked up or printed.
    if ((buttons & 7) == runtime::vbOKOnly) {
        messages_ << "\n";
        return runtime::vbOK;
    }
    // The whole prompt must match exactly, line breaks included, since the search uses the text
    // before oneLine folds it; otherwise the safe answer is given.
    auto agreed = agreed_.find(prompt);
    int answer = agreed != agreed_.end() ? agreed->second : safeAnswer(buttons);
    messages_ << " -> " << answerName(answer) << "\n";
    return answer;
}

std::string BatchUi::inputBox(std::string_view prompt, std::string_view, std::string_view) {
    messages_ << "vbkamro: " << oneLine(prompt) << " -> Cancel\n";
    // VB's InputBox also gives an empty text on Cancel; the default text is not used.
    return {};
}

std::string BatchUi::registeredOwner() {
    return runtime::accountOwnerName();
}

std::string BatchUi::registeredOrganization() {
    return runtime::accountOrganization();
}

std::string BatchUi::environ(std::string_view name) {
    return runtime::environmentValue(name);
}

}  // namespace vbkamro
