/*
 * Answers the run-time's dialogs, printing and shell calls from queues that a test fills
 * beforehand. Calls take their answers from the front of the matching queue, and most also record
 * what they were asked for the test to check. A call without a queued answer fails the test but
 * still returns a fallback, so the code under test runs on. Answers left over fail the test on
 * destruction.
 */
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPainter>
#include <QPicture>

#include "runtime/vb_error.h"

namespace testing_support {

ScriptedUi::ScriptedUi() {
    runtime::setUi(this);
    runtime::setWindowServices(this);
}

// Unregisters first, then reports every queued answer that was not used, so a dialog that failed
// to appear is noticed as well.
ScriptedUi::~ScriptedUi() {
    runtime::setUi(nullptr);
    runtime::setWindowServices(nullptr);
    for (const auto& left : expectedMessages_)
        ADD_FAILURE() << "expected message never shown: " << left.text;
    for (const auto& left : expectedInputs_)
        ADD_FAILURE() << "queued input never asked for: " << left;
    if (!modalDrivers_.empty())
        ADD_FAILURE() << modalDrivers_.size() << " modal window(s) never shown";
    if (!fileAnswers_.empty())
        ADD_FAILURE() << fileAnswers_.size() << " file dialog(s) never shown";
    if (!fontAnswers_.empty())
        ADD_FAILURE() << fontAnswers_.size() << " font dialog(s) never shown";
    if (!popupAnswers_.empty())
        ADD_FAILURE() << popupAnswers_.size() << " pop-up menu(s) never shown";
}

namespace {

// The next queued answer, or fallback after failing the test.
template <class Answer>
Answer nextAnswer(std::deque<Answer>& queue, const char* what, Answer fallback) {
    if (queue.empty()) {
        ADD_FAILURE() << "unexpected " << what;
        return fallback;
    }
    Answer next = std::move(queue.front());
    queue.pop_front();
    return next;
}

}  // namespace

// Returns the object itself, as the other queueing methods do, so that expectations can be chained
// in the order the dialogs appear.
ScriptedUi& ScriptedUi::expectMessage(std::string text, int answer) {
    expectedMessages_.push_back({std::move(text), answer});
    return *this;
}

ScriptedUi& ScriptedUi::expectInput(std::string text) {
    expectedInputs_.push_back(std::move(text));
    return *this;
}

ScriptedUi& ScriptedUi::onModal(std::function<int(QDialog&)> driver) {
    modalDrivers_.push_back(std::move(driver));
    return *this;
}

ScriptedUi& ScriptedUi::answerFileDialog(std::string path) {
    fileAnswers_.push_back(std::move(path));
    return *this;
}

ScriptedUi& ScriptedUi::answerFontDialog(std::optional<runtime::FontChoice> font) {
    fontAnswers_.push_back(std::move(font));
    return *this;
}

ScriptedUi& ScriptedUi::answerPopupMenu(int choice) {
    popupAnswers_.push_back(choice);
    return *this;
}

std::string ScriptedUi::saveFileName(const runtime::FileDialog& dialog) {
    fileDialogs.push_back(dialog);
    return nextAnswer(fileAnswers_, "file dialog", std::string());
}

std::string ScriptedUi::openFileName(const runtime::FileDialog& dialog) {
    fileDialogs.push_back(dialog);
    return nextAnswer(fileAnswers_, "file dialog", std::string());
}

std::optional<runtime::FontChoice> ScriptedUi::chooseFont(const runtime::FontChoice& initial,
                                                          int options) {
    fontDialogs.push_back({initial, options});
    return nextAnswer(fontAnswers_, "font dialog", std::optional<runtime::FontChoice>());
}

int ScriptedUi::popupMenu(const std::vector<std::string>& items, runtime::ScreenPoint at) {
    popups.push_back({items, QPoint(at.x, at.y)});
    return nextAnswer(popupAnswers_, "pop-up menu", -1);
}

int ScriptedUi::msgBox(std::string_view prompt, int buttons, std::string_view title) {
    // Recorded before the queue is looked at, so messages also holds the unexpected ones.
    messages.push_back({std::string(prompt), buttons, std::string(title)});
    if (expectedMessages_.empty()) {
        ADD_FAILURE() << "unexpected message box: " << prompt;
        // The low three bits of buttons select the button set. A box with only OK answers vbOK;
        // vbYesNo + vbQuestion is 36, whose low bits are 4, so it answers vbCancel.
        return (buttons & 7) == runtime::vbOKOnly ? runtime::vbOK : runtime::vbCancel;
    }
    Expected next = expectedMessages_.front();
    // The entry is used up before the texts are compared, so a wrong message still gets its answer
    // and the following ones stay in step.
    expectedMessages_.pop_front();
    EXPECT_EQ(next.text, std::string(prompt)) << "a different message box than expected";
    return next.answer;
}

// Answers go out by order alone; the prompt appears only in the failure text, and the title and
// default are ignored.
std::string ScriptedUi::inputBox(std::string_view prompt, std::string_view, std::string_view) {
    if (expectedInputs_.empty()) {
        ADD_FAILURE() << "unexpected input box: " << prompt;
        return {};
    }
    std::string next = expectedInputs_.front();
    expectedInputs_.pop_front();
    return next;
}

void ScriptedUi::setMousePointer(int pointer) {
    pointer_ = pointer;
    // The history lets a test check that the pointer was set back at the end, not only its present
    // state.
    pointerHistory.push_back(pointer);
}

void ScriptedUi::doEvents() {
    QApplication::processEvents();
}

// The window is shown without an event loop of its own: the driver works its controls, and the
// driver's return value becomes the dialog's result.
int ScriptedUi::showModal(QDialog& window) {
    if (modalDrivers_.empty()) {
        ADD_FAILURE() << "unexpected modal window: " << window.windowTitle().toStdString();
        return QDialog::Rejected;
    }
    // The driver leaves the queue before it runs, so a modal window opened from inside it gets the
    // next driver.
    auto driver = std::move(modalDrivers_.front());
    modalDrivers_.pop_front();
    window.show();
    int result = driver(window);
    window.hide();
    return result;
}

// A printer that is not in printerList raises PrinterError before anything is painted. Otherwise
// each page, counted from 1, is painted into a picture that is thrown away, which still runs the
// job's paint code. The job is recorded only after its last page, so one that throws while
// painting leaves no entry.
void ScriptedUi::print(const runtime::PrintJob& job) {
    bool listed = false;
    for (const auto& device : printerList)
        listed = listed || device.name == job.printer;
    if (!listed) throw runtime::VbError(runtime::vberr::PrinterError);
    for (int page = 1; page <= job.pageCount; ++page) {
        QPicture picture;
        QPainter painter(&picture);
        job.paintPage(painter, page);
    }
    printed.push_back({job.printer, job.title, job.paper.orientation(), job.pageCount});
}

// Only notes the target and reports success; nothing is opened.
bool ScriptedUi::shellOpen(std::string_view target) {
    opened.emplace_back(target);
    return true;
}

void ScriptedUi::showHelp(std::string_view helpFile, int context) {
    helpShown.emplace_back(std::string(helpFile), context);
}

// Looks in the test's own map and not in the process environment; a name missing there gives an
// empty string.
std::string ScriptedUi::environ(std::string_view name) {
    auto it = environment.find(std::string(name));
    return it == environment.end() ? std::string() : it->second;
}

}  // namespace testing_support
