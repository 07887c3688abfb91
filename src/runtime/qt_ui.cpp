/*
 * Carries out the runtime's desktop requests with Qt: message and input boxes, keys, cursor,
 * clipboard, help and opening of files. One QtUi object, made on first use, stands behind both
 * ui() and windowServices(), though setWindowServices can put another object in place of the
 * latter. msgBox and defaultAnswer decode the same VB style number through the same helpers, so
 * the button shown as default and the answer given without a box agree. Text from callers is ANSI
 * and is converted on its way into and out of Qt.
 */
#include "runtime/qt_ui.h"

#include <sys/utsname.h>

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QImage>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>
#include <utility>

#include "runtime/ansi.h"
#include "runtime/environment.h"
#include "runtime/help_viewer.h"
#include "runtime/paths.h"
#include "runtime/send_keys.h"
#include "runtime/user_account.h"
#include "runtime/vb_string.h"

namespace runtime {

namespace {

// A local static is built at the first call. Loading the library stores just the address of
// desktopUi, so no QtUi is made during static initialisation.
QtUi& desktop() {
    static QtUi services;
    return services;
}

Ui& desktopUi() {
    return desktop();
}

// The desktop's services stand behind ui() from the moment this library is loaded.
[[maybe_unused]] const bool desktopInstalled = (setDesktopUi(&desktopUi), true);

WindowServices* installedWindowServices = nullptr;

}  // namespace

WindowServices& windowServices() {
    return installedWindowServices ? *installedWindowServices : desktop();
}

// Returns the services installed before, so that a caller can put them back; null goes back to the
// desktop's. The pointer is not owned.
WindowServices* setWindowServices(WindowServices* services) {
    return std::exchange(installedWindowServices, services);
}

QtUi::QtUi() = default;

QtUi::~QtUi() {
    // Without the application, a window can no longer be destroyed; the program ends.
    if (QCoreApplication::instance()) delete help_.data();
}

namespace {

struct ButtonChoice {
    const char* text;
    QMessageBox::ButtonRole role;
    int answer;
};

// The low three bits of a style choose the set of buttons, and values without a case get OK alone.
// The list is never empty, which defaultIndex relies on. For example, 292 is 4 + 32 + 256: Yes and
// No, the question icon, and the second button, No, as default.
std::vector<ButtonChoice> buttonsFor(int style) {
    switch (style & 7) {
        case vbOKCancel:
            return {{"OK", QMessageBox::AcceptRole, vbOK},
                    {"Cancel", QMessageBox::RejectRole, vbCancel}};
        case vbAbortRetryIgnore:
            return {{"&Abort", QMessageBox::RejectRole, vbAbort},
                    {"&Retry", QMessageBox::AcceptRole, vbRetry},
                    {"&Ignore", QMessageBox::AcceptRole, vbIgnore}};
        case vbYesNoCancel:
            return {{"&Yes", QMessageBox::YesRole, vbYes},
                    {"&No", QMessageBox::NoRole, vbNo},
                    {"Cancel", QMessageBox::RejectRole, vbCancel}};
        case vbYesNo:
            return {{"&Yes", QMessageBox::YesRole, vbYes}, {"&No", QMessageBox::NoRole, vbNo}};
        case vbRetryCancel:
            return {{"&Retry", QMessageBox::AcceptRole, vbRetry},
                    {"Cancel", QMessageBox::RejectRole, vbCancel}};
        default:
            return {{"OK", QMessageBox::AcceptRole, vbOK}};
    }
}

// Which of count buttons is the default; a style naming a button the box does not
// have gets the last one.
std::size_t defaultIndex(int style, std::size_t count) {
    // The bit of the third button is tested first, so a style with both bits set asks for index 2.
    // With OK alone, any request is brought down to 0.
    std::size_t index = (style & vbDefaultButton3) ? 2 : (style & vbDefaultButton2) ? 1 : 0;
    return std::min(index, count - 1);
}

QMessageBox::Icon iconFor(int style) {
    // The icon is a number in these bits, not a set of flags: vbExclamation (48) holds the bits of
    // both vbCritical (16) and vbQuestion (32), so the whole field is compared.
    switch (style & 0x70) {
        case vbCritical:
            return QMessageBox::Critical;
        case vbQuestion:
            return QMessageBox::Question;
        case vbExclamation:
            return QMessageBox::Warning;
        case vbInformation:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

QString titleOr(std::string_view title) {
    return fromAnsi(title.empty() ? std::string_view(applicationTitle()) : title);
}

}  // namespace

int QtUi::msgBox(std::string_view prompt, int buttons, std::string_view title) {
    QMessageBox box(iconFor(buttons), titleOr(title), fromAnsi(prompt), QMessageBox::NoButton,
                    QApplication::activeWindow());
    auto choices = buttonsFor(buttons);
    // Runs parallel to choices: the same index finds a button and its answer. The box owns the
    // buttons.
    std::vector<QPushButton*> pushButtons;
    for (const auto& choice : choices)
        pushButtons.push_back(box.addButton(choice.text, choice.role));
    box.setDefaultButton(pushButtons[defaultIndex(buttons, pushButtons.size())]);
    // Escape answers Cancel where there is one, else the only button.
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (choices[i].answer == vbCancel || choices.size() == 1)
            box.setEscapeButton(pushButtons[i]);
    }
    box.exec();
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (box.clickedButton() == pushButtons[i]) return choices[i].answer;
    }
    // Reached when the box closed without one of these buttons being clicked.
    return choices.size() == 1 ? vbOK : vbCancel;
}

int QtUi::defaultAnswer(int style) {
    std::vector<ButtonChoice> choices = buttonsFor(style);
    return choices[defaultIndex(style, choices.size())].answer;
}

std::string QtUi::inputBox(std::string_view prompt, std::string_view title,
                           std::string_view defaultText) {
    bool ok = false;
    QString text =
        QInputDialog::getText(QApplication::activeWindow(), titleOr(title), fromAnsi(prompt),
                              QLineEdit::Normal, fromAnsi(defaultText), &ok);
    // Cancelling and confirming an empty text both give an empty string, so a caller cannot tell
    // them apart.
    return ok ? toAnsi(text) : std::string();
}

void QtUi::beep() {
    QApplication::beep();
}

void QtUi::sendKeys(std::string_view keys) {
    for (const auto& stroke : parseSendKeys(keys)) {
        QWidget* target = QApplication::focusWidget();
        if (!target) target = QApplication::activeWindow();
        // Without a focused or active window there is nobody to type to, and the remaining keys
        // are dropped.
        if (!target) return;
        auto key = static_cast<Qt::Key>(stroke.key);
        // The event is queued and delivered by a later run of the event loop, such as doEvents. Qt
        // takes ownership of it and deletes it after delivery.
        QApplication::postEvent(
            target, new QKeyEvent(QEvent::KeyPress, key, stroke.modifiers, stroke.text));
        QApplication::postEvent(
            target, new QKeyEvent(QEvent::KeyRelease, key, stroke.modifiers, stroke.text));
    }
}

void QtUi::setMousePointer(int pointer) {
    // Qt stacks override cursors. Taking off the last one before setting another keeps at most one
    // of ours on the stack, so a single return to vbDefault restores the normal cursor however
    // often the pointer changed.
    if (pointer_ != vbDefault) QApplication::restoreOverrideCursor();
    pointer_ = pointer;
    if (pointer == vbHourglass)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else if (pointer != vbDefault)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
}

void QtUi::doEvents() {
    QApplication::processEvents();
}

int QtUi::showModal(QDialog& window) {
    return window.exec();
}

void QtUi::setClipboardText(std::string_view text) {
    QApplication::clipboard()->setText(fromAnsi(text));
}

std::string QtUi::clipboardText() {
    return toAnsi(QApplication::clipboard()->text());
}

void QtUi::setClipboardPicture(const std::any& picture) {
    // The pointer form of any_cast gives null instead of throwing when picture is empty or holds
    // another type; a null image is then set.
    const auto* image = std::any_cast<QImage>(&picture);
    QApplication::clipboard()->setImage(image ? *image : QImage());
}

std::any QtUi::clipboardPicture() {
    QImage picture = QApplication::clipboard()->image();
    return picture.isNull() ? std::any() : std::any(picture);
}

bool QtUi::shellOpen(std::string_view target) {
    QString text = fromAnsi(target);
    // "mailto:" is tested by itself because such an address has no "://". Everything else is taken
    // for a path and goes through nativePath.
    bool address = text.contains("://") || text.startsWith("mailto:", Qt::CaseInsensitive);
    QUrl url =
        address ? QUrl(text) : QUrl::fromLocalFile(QString::fromStdString(nativePath(target)));
    return QDesktopServices::openUrl(url);
}

void QtUi::showHelp(std::string_view helpFile, int context) {
    // The viewer is made at the first request and used again for later ones.
    if (!help_) help_ = new HelpViewer();
    // A modal window that asks for help waits for its answer: the help goes above it.
    if (!help_->showTopic(std::string(helpFile), context, QApplication::activeModalWidget())) {
        msgBox("Help file '" + pathText(helpFile) + "' not found!", vbExclamation, {});
    }
}

bool QtUi::setTopmost(QWidget& window) {
    // Changing a window flag hides the window in Qt, so its visibility is read beforehand and a
    // visible window is shown again.
    bool visible = window.isVisible();
    window.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (visible) window.show();
    return true;
}

LocalTime QtUi::now() {
    return localTimeNow();
}

std::string QtUi::environ(std::string_view name) {
    return environmentValue(name);
}

std::string QtUi::registeredOwner() {
    return accountOwnerName();
}

std::string QtUi::registeredOrganization() {
    return accountOrganization();
}

OsVersion QtUi::osVersion() {
    // The stand-in is the NT family of its platform; the real kernel's numbers and
    // name stand where Windows puts its version and service pack.
    OsVersion version;
    version.platformId = 2;
    utsname names{};
    if (uname(&names) == 0) {
        std::string release = names.release;
        // For a release such as "5.15.0-91", Val reads the number at the start and the cast drops
        // its fraction: 5.15 gives major 5. The text after the first dot gives minor 15, and that
        // after the second gives build 0. A part that is absent leaves its field as it was.
        version.major = static_cast<int>(vb::Val(release));
        auto dot = release.find('.');
        if (dot != std::string::npos) {
            version.minor = static_cast<int>(vb::Val(release.substr(dot + 1)));
            auto dot2 = release.find('.', dot + 1);
            if (dot2 != std::string::npos)
                version.build = static_cast<int>(vb::Val(release.substr(dot2 + 1)));
        }
        version.servicePack = std::string(names.sysname) + " " + names.release;
    }
    return version;
}

}  // namespace runtime
