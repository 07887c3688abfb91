#pragma once

#include <QPointer>

#include "runtime/ui.h"
#include "runtime/window_services.h"

namespace runtime {

class HelpViewer;

// The run-time services and window services on the desktop, through Qt.
class QtUi : public Ui, public WindowServices {
public:
    QtUi();
    ~QtUi() override;

    int msgBox(std::string_view prompt, int buttons, std::string_view title) override;
    std::string inputBox(std::string_view prompt, std::string_view title,
                         std::string_view defaultText) override;
    void beep() override;
    void sendKeys(std::string_view keys) override;
    void setMousePointer(int pointer) override;
    int mousePointer() const override { return pointer_; }
    void doEvents() override;
    int showModal(QDialog& window) override;
    void setClipboardText(std::string_view text) override;
    std::string clipboardText() override;
    void setClipboardPicture(const std::any& picture) override;
    std::any clipboardPicture() override;
    bool shellOpen(std::string_view target) override;
    void showHelp(std::string_view helpFile, int context) override;
    bool setTopmost(QWidget& window) override;
    std::string saveFileName(const FileDialog& dialog) override;
    std::string openFileName(const FileDialog& dialog) override;
    std::optional<FontChoice> chooseFont(const FontChoice& initial, int options) override;
    std::vector<PrinterDevice> printers() override;
    void print(const PrintJob& job) override;
    int popupMenu(const std::vector<std::string>& items, ScreenPoint at) override;
    LocalTime now() override;
    std::string environ(std::string_view name) override;
    std::string registeredOwner() override;
    std::string registeredOrganization() override;
    OsVersion osVersion() override;

protected:
    // What the default button of a message box of this style answers.
    static int defaultAnswer(int style);

private:
    int pointer_ = vbDefault;
    // Qt's: a window dies with the application, and this object may outlive it.
    QPointer<HelpViewer> help_;
};

}  // namespace runtime
