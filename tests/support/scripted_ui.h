#pragma once

// The run-time services for tests: every message box must be expected, in order,
// and gets its queued answer; modal windows are driven by queued callbacks; file and
// font dialogs and pop-up menus get queued answers and are recorded; the machine has
// the printers the test lists (none unless it lists some), and what is printed on them
// is recorded; the clock stands still. A
// message or dialog nobody expected, or an expectation left over when the test ends,
// fails the test.

#include <QImage>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/qt_clock.h"
#include "runtime/ui.h"
#include "runtime/window_services.h"

namespace testing_support {

class ScriptedUi : public runtime::Ui, public runtime::WindowServices {
public:
    struct Message {
        std::string text;
        int buttons = 0;
        std::string title;
    };

    ScriptedUi();            // installs itself
    ~ScriptedUi() override;  // uninstalls itself and checks that nothing is left over

    // The next message box must show text; it is answered with answer.
    ScriptedUi& expectMessage(std::string text, int answer = runtime::vbOK);
    ScriptedUi& expectInput(std::string text);
    // The next modal window is handed to driver, which presses its buttons; the
    // window's result is what the driver returns.
    ScriptedUi& onModal(std::function<int(QDialog&)> driver);
    // The next file dialog (save or open) answers with path; "" is a cancel.
    ScriptedUi& answerFileDialog(std::string path);
    // The next font dialog answers with font; nothing is a cancel.
    ScriptedUi& answerFontDialog(std::optional<runtime::FontChoice> font);
    // The next pop-up menu answers with the item of this index; -1 closes it unchosen.
    ScriptedUi& answerPopupMenu(int choice);

    struct FontDialogShown {
        runtime::FontChoice initial;
        int options = 0;
    };
    struct PopupShown {
        std::vector<std::string> items;
        QPoint at;
    };
    // A job sent to one of the listed printers.
    struct Printed {
        std::string printer;
        std::string title;
        QPageLayout::Orientation orientation;
        int pages = 0;
    };

    std::vector<Message> messages;
    std::vector<std::string> sentKeys;
    std::vector<std::string> opened;  // shellOpen targets
    std::vector<std::pair<std::string, int>> helpShown;
    int beeps = 0;
    QDateTime clock{QDate(2026, 3, 14), QTime(9, 26, 53)};
    runtime::OsVersion version{2, 6, 1, 7601, "Service Pack 1"};
    std::map<std::string, std::string> environment;
    std::string owner;         // the registered owner; none unless a test sets one
    std::string organization;  // the registered organisation
    std::string clipboard;
    QImage clipboardImage;
    std::vector<int> pointerHistory;
    std::vector<runtime::FileDialog> fileDialogs;
    std::vector<FontDialogShown> fontDialogs;
    std::vector<PopupShown> popups;
    std::vector<runtime::PrinterDevice> printerList;
    std::vector<Printed> printed;

    int msgBox(std::string_view prompt, int buttons, std::string_view title) override;
    std::string inputBox(std::string_view prompt, std::string_view title,
                         std::string_view defaultText) override;
    void beep() override { ++beeps; }
    void sendKeys(std::string_view keys) override { sentKeys.emplace_back(keys); }
    void setMousePointer(int pointer) override;
    int mousePointer() const override { return pointer_; }
    void doEvents() override;
    int showModal(QDialog& window) override;
    void setClipboardText(std::string_view text) override { clipboard = text; }
    std::string clipboardText() override { return clipboard; }
    void setClipboardPicture(const std::any& picture) override {
        const auto* image = std::any_cast<QImage>(&picture);
        clipboardImage = image ? *image : QImage();
    }
    std::any clipboardPicture() override {
        return clipboardImage.isNull() ? std::any() : std::any(clipboardImage);
    }
    bool shellOpen(std::string_view target) override;
    void showHelp(std::string_view helpFile, int context) override;
    bool setTopmost(QWidget&) override { return true; }
    std::string saveFileName(const runtime::FileDialog& dialog) override;
    std::string openFileName(const runtime::FileDialog& dialog) override;
    std::optional<runtime::FontChoice> chooseFont(const runtime::FontChoice& initial,
                                                  int options) override;
    std::vector<runtime::PrinterDevice> printers() override { return printerList; }
    // Paints every page into a picture, as a printer would, and records the job; a
    // printer the test did not list fails with error 482.
    void print(const runtime::PrintJob& job) override;
    int popupMenu(const std::vector<std::string>& items, runtime::ScreenPoint at) override;
    runtime::LocalTime now() override { return runtime::localTime(clock); }
    std::string environ(std::string_view name) override;
    std::string registeredOwner() override { return owner; }
    std::string registeredOrganization() override { return organization; }
    runtime::OsVersion osVersion() override { return version; }

private:
    struct Expected {
        std::string text;
        int answer;
    };
    std::deque<Expected> expectedMessages_;
    std::deque<std::string> expectedInputs_;
    std::deque<std::function<int(QDialog&)>> modalDrivers_;
    std::deque<std::string> fileAnswers_;
    std::deque<std::optional<runtime::FontChoice>> fontAnswers_;
    std::deque<int> popupAnswers_;
    int pointer_ = runtime::vbDefault;
};

}  // namespace testing_support
