#pragma once

// The run-time services of a batch run: no windows and nobody to ask. Messages go to
// the error stream; a question gets the answer that leaves the user's files as they
// are, unless the run agreed to it beforehand, and the answer is printed with it.

#include <map>
#include <ostream>
#include <string>

#include "runtime/ui.h"

namespace vbkamro {

class BatchUi : public runtime::Ui {
public:
    explicit BatchUi(std::ostream& messages);

    // The answer the run gives to this question instead of the safe one.
    void agree(std::string prompt, int answer);

    int msgBox(std::string_view prompt, int buttons, std::string_view title) override;
    std::string inputBox(std::string_view prompt, std::string_view title,
                         std::string_view defaultText) override;
    void beep() override {}
    void sendKeys(std::string_view) override {}
    void setMousePointer(int pointer) override { pointer_ = pointer; }
    int mousePointer() const override { return pointer_; }
    // Nothing waits for events: no window is on a screen and nobody gives input.
    void doEvents() override {}
    void setClipboardText(std::string_view text) override { clipboard_ = text; }
    std::string clipboardText() override { return clipboard_; }
    void setClipboardPicture(const std::any& picture) override { picture_ = picture; }
    std::any clipboardPicture() override { return picture_; }
    bool shellOpen(std::string_view) override { return false; }
    void showHelp(std::string_view, int) override {}
    bool setTopmost(QWidget&) override { return true; }
    // Files, fonts and printers come from the command line, never from a dialog.
    std::string saveFileName(const runtime::FileDialog&) override { return {}; }
    std::string openFileName(const runtime::FileDialog&) override { return {}; }
    std::optional<runtime::FontChoice> chooseFont(const runtime::FontChoice&, int) override {
        return std::nullopt;
    }
    int popupMenu(const std::vector<std::string>&, runtime::ScreenPoint) override { return -1; }
    runtime::LocalTime now() override { return runtime::localTimeNow(); }
    std::string environ(std::string_view name) override;
    std::string registeredOwner() override;
    std::string registeredOrganization() override;
    runtime::OsVersion osVersion() override { return {}; }

private:
    std::ostream& messages_;
    std::map<std::string, int, std::less<>> agreed_;
    int pointer_ = runtime::vbDefault;
    std::string clipboard_;
    std::any picture_;
};

}  // namespace vbkamro
