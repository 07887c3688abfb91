#pragma once

// The services of the form run time that the add-in's windows and tools call:
// message and input boxes, beep, SendKeys, mouse pointer, DoEvents, modal windows,
// clipboard, shell "Open", help, topmost windows, the clock, the environment and
// the OS version. Tests replace them with a scripted double (tests/support).

#include <QDateTime>
#include <QImage>
#include <string>
#include <string_view>

class QDialog;
class QWidget;

namespace runtime {

// MsgBox buttons and styles, and its answers, with VB's values.
enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};
enum MsgBoxResult : int {
    vbOK = 1,
    vbCancel = 2,
    vbAbort = 3,
    vbRetry = 4,
    vbIgnore = 5,
    vbYes = 6,
    vbNo = 7
};

enum MousePointer : int { vbDefault = 0, vbArrow = 1, vbHourglass = 11, vbCustom = 99 };

// What GetVersionExA reports.
struct OsVersion {
    int platformId = 0;
    int major = 0;
    int minor = 0;
    int build = 0;
    std::string servicePack;
};

class Ui {
public:
    virtual ~Ui() = default;

    // An empty title means the application's title.
    virtual int msgBox(std::string_view prompt, int buttons = vbOKOnly,
                       std::string_view title = {}) = 0;
    // The text typed, or "" when the user cancelled.
    virtual std::string inputBox(std::string_view prompt, std::string_view title = {},
                                 std::string_view defaultText = {}) = 0;
    virtual void beep() = 0;
    // VB's SendKeys syntax ("{F1}", "^c", "+{TAB}") to the window that has the focus.
    virtual void sendKeys(std::string_view keys) = 0;
    virtual void setMousePointer(int pointer) = 0;
    virtual int mousePointer() const = 0;
    virtual void doEvents() = 0;
    // Shows the window modally and returns its result when it closes.
    virtual int showModal(QDialog& window) = 0;

    virtual void setClipboardText(std::string_view text) = 0;
    virtual std::string clipboardText() = 0;
    virtual void setClipboardPicture(const QImage& picture) = 0;
    virtual QImage clipboardPicture() = 0;

    // The system's handler for a file or an address ("mailto:...", "https://...").
    virtual bool shellOpen(std::string_view target) = 0;
    // Opens the topic of a help context in the help book.
    virtual void showHelp(std::string_view helpFile, int context) = 0;
    virtual bool setTopmost(QWidget& window) = 0;

    virtual QDateTime now() = 0;
    virtual std::string environ(std::string_view name) = 0;
    virtual OsVersion osVersion() = 0;
};

// The services in use: the desktop's, unless a test installed its own.
Ui& ui();
// Installs services; nullptr goes back to the desktop's.
void setUi(Ui* services);

// The title of message and input boxes that name none.
const std::string& applicationTitle();
void setApplicationTitle(std::string title);

// VB's Timer: seconds since midnight by the services' clock.
double secondsSinceMidnight();

}  // namespace runtime
