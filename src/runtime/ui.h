#pragma once

// The services of the form run time that the add-in's windows and tools call:
// message and input boxes, beep, SendKeys, mouse pointer, DoEvents, clipboard, shell
// "Open", help, topmost windows, file and font dialogs, pop-up menus, the clock, the
// environment and the OS version. They need no window system of their own, so a program
// without windows provides them too; modal windows and printers are the window services
// (window_services.h). Tests replace both with a scripted double (tests/support).

#include <any>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// A moment of the local clock, to the millisecond, as VB's Now reads it.
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

// The time since the midnight before the moment.
inline std::chrono::milliseconds timeOfDay(LocalTime time) {
    return time - std::chrono::floor<std::chrono::days>(time);
}

// A point of the screen, in pixels.
struct ScreenPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

// What GetVersionExA reports.
struct OsVersion {
    int platformId = 0;
    int major = 0;
    int minor = 0;
    int build = 0;
    std::string servicePack;
};

// What the common file dialog is shown with, in VB's terms.
struct FileDialog {
    std::string title;
    // "Description|pattern|Description|pattern"; a pattern may hold several, split by ";".
    std::string filter;
    int filterIndex = 1;  // the filter shown first, from 1
    // The file or folder the dialog starts at: a file system name, as paths are here.
    std::string fileName;
    // A save dialog asks before it names a file that exists.
    bool confirmOverwrite = true;
};

// A font as the font dialog shows and returns it.
struct FontChoice {
    std::string name;
    double size = 0;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    std::int32_t color = 0;  // a Windows RGB value
    friend bool operator==(const FontChoice&, const FontChoice&) = default;
};
// The font dialog's option bits.
enum FontDialogOption : int { fontFixedPitchOnly = 1, fontNoEffects = 2 };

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

    virtual void setClipboardText(std::string_view text) = 0;
    virtual std::string clipboardText() = 0;
    // A picture is a QImage; an empty value is no picture.
    virtual void setClipboardPicture(const std::any& picture) = 0;
    virtual std::any clipboardPicture() = 0;

    // The system's handler for a file or an address ("mailto:...", "https://...").
    virtual bool shellOpen(std::string_view target) = 0;
    // Opens the topic of a help context in the help book.
    virtual void showHelp(std::string_view helpFile, int context) = 0;
    virtual bool setTopmost(QWidget& window) = 0;

    // The file chosen (a file system name), or "" when the user cancelled.
    virtual std::string saveFileName(const FileDialog& dialog) = 0;
    virtual std::string openFileName(const FileDialog& dialog) = 0;
    // The font chosen, or nothing when the user cancelled; options are FontDialogOption bits.
    virtual std::optional<FontChoice> chooseFont(const FontChoice& initial, int options) = 0;
    // Pops up a menu of the items at a point of the screen (pixels); the index of the item
    // chosen, or -1 when the menu was closed without a choice.
    virtual int popupMenu(const std::vector<std::string>& items, ScreenPoint at) = 0;

    virtual LocalTime now() = 0;
    virtual std::string environ(std::string_view name) = 0;
    // Windows' registered owner and organisation; "" when the system has none.
    virtual std::string registeredOwner() = 0;
    virtual std::string registeredOrganization() = 0;
    virtual OsVersion osVersion() = 0;
};

// The services in use: the desktop's, unless a test or a program installed its own.
Ui& ui();
// Installs services; nullptr goes back to the desktop's. Returns the services installed
// before (nullptr for the desktop's).
Ui* setUi(Ui* services);
// The desktop's services, which the run time's windowed part provides when it is loaded.
// A program without it installs its own before it uses any.
void setDesktopUi(Ui& (*desktop)());

// The hourglass for as long as the object lives, then the default pointer.
class Hourglass {
public:
    Hourglass() { ui().setMousePointer(vbHourglass); }
    ~Hourglass() { ui().setMousePointer(vbDefault); }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;
};

// The title of message and input boxes that name none.
const std::string& applicationTitle();
void setApplicationTitle(std::string title);

// The system's clock, in its time zone.
LocalTime localTimeNow();
// VB's Timer: seconds since midnight by the services' clock.
double secondsSinceMidnight();

}  // namespace runtime
