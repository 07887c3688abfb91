/*
 * Shows an error of the add-in in a modal dialog and returns the user's choice of how to go on.
 * OnError copies the current error report into the labels, lays the frames out again, appends the
 * protocol to the log and then blocks in showModal until continueWith stores an answer and hides
 * the window. The log, print, save, mail and web actions all take their text from currentProtocol,
 * which is built from the dialog, so the labels have to be filled first. CallStack and SetProgInfo
 * fill their fields independently of OnError.
 */
#include "errorkamro/dialog/errkamro.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "addin/settings/ups_ini.h"
#include "errorkamro/dialog/errkamro_protocol.h"
#include "runtime/ansi.h"
#include "runtime/file_error.h"
#include "runtime/forms.h"
#include "runtime/guard.h"
#include "runtime/multiline_text.h"
#include "runtime/paths.h"
#include "runtime/qt_clock.h"
#include "runtime/qt_paths.h"
#include "runtime/ui.h"
#include "runtime/vb_error.h"
#include "runtime/vb_string.h"
#include "runtime/window_services.h"
#include "services/app_object.h"
#include "services/prozbalken.h"

namespace {

constexpr int kMaxCallStack = 20;

// The add-in's own dialog: everything but the call stack and "E&xit program", a notice
// that asks the user to report the error, and the log file.
DialogSettings addInSettings() {
    DialogSettings settings;
    settings.fram_CallStack = 0;
    settings.cmd_End = 0;
    settings.LogFile = 1;
    // Without a configured address the notice falls back to general wording: an empty SupportEMail
    // makes the sentence end in "to technical support.".
    settings.EMail = UPs_Ini::Ini_GetString_NoKamro("VBKamro", "SupportEMail", "");
    settings.WWW = UPs_Ini::Ini_GetString_NoKamro("VBKamro", "SupportWWW", "");
    std::string address = settings.EMail.empty() ? "technical support" : settings.EMail;
    settings.Comment =
        "Please contact technical support about this error:" + std::string(vb::vbCrLf) +
        "e-mail the error description and the log file " + App().EXEName + ".EPT to " + address +
        ".";
    return settings;
}

// A short write counts as a failure just like a failed open: both throw a file error that carries
// the file name and Qt's message. The callers catch it, so a full disk or a locked file never
// leaves the dialog as an exception.
void writeFile(const std::string& file, const std::string& bytes, QIODevice::OpenMode mode) {
    QFile out(runtime::qtPath(file));
    if (!out.open(mode) || out.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
                               static_cast<qint64>(bytes.size())) {
        throw runtime::fileError(runtime::vberr::PathFileAccess, file,
                                 runtime::toAnsi(out.errorString()));
    }
}

}  // namespace

// The window base is constructed before the controls, which need it as the parent of their frames.
// The window flags ask for a title bar without a close button; together with the empty reject(),
// this keeps the user from leaving without an answer.
ErrKamro::ErrKamro()
    : runtime::AddInWindow(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ErrKamroControls(static_cast<QWidget&>(*this)) {
    setWindowTitle("ERROR !");
    runtime::setHelpContextId(*this, kHelpContext);
    // The button index is the answer itself, so the order of cmdContinue must match the answer
    // codes; i is captured by value because the loop variable is gone when a click arrives.
    for (int i = 0; i < 4; ++i) {
        connect(cmdContinue[i], &QPushButton::clicked, this, [this, i] { continueWith(i); });
    }
    connect(cmdProtocol[0], &QPushButton::clicked, this, &ErrKamro::printProtocol);
    connect(cmdProtocol[1], &QPushButton::clicked, this, &ErrKamro::saveProtocol);
    connect(cmdProtocol[2], &QPushButton::clicked, this, &ErrKamro::mailProtocol);
    connect(cmdProtocol[3], &QPushButton::clicked, this, &ErrKamro::openWebPage);
    settings_ = addInSettings();
    ErrKamro_Layout(*this, *this, settings_);
}

std::int16_t ErrKamro::OnError(const std::string& AktModul, const std::string& AktProc) {
    // An error while the dialog already waits for an answer cannot be shown twice.
    if (waiting_) return runtime::kAnswerLeave;
    // The report is read before anything below can raise and handle an error of its own.
    const runtime::ErrorReport& error = runtime::Err();
    lblError[0]->setText(
        runtime::fromAnsi(vb::NumberText(error.number) + " (" + error.description + ")"));
    lblError[1]->setText(runtime::fromAnsi(AktModul));
    lblError[2]->setText(runtime::fromAnsi(AktProc));
    lblError[3]->setText(runtime::fromAnsi(vb::NumberText(error.line)));

    // The settings are fetched again for each error, so support entries changed since construction
    // show up here.
    settings_ = addInSettings();
    lblComment->setText(runtime::fromAnsiLines(settings_.Comment));
    ErrKamro_Layout(*this, *this, settings_);

    if (settings_.LogFile == 1) {
        try {
            // Appending keeps earlier errors in the log, and the extra line break separates one
            // protocol from the next.
            writeFile(protocolFile(".EPT"), currentProtocol() + std::string(vb::vbCrLf),
                      QIODevice::WriteOnly | QIODevice::Append);
        } catch (...) {
            // A log that cannot be written must not hide the error itself.
        }
    }
    if (runtime::Forms::isLoaded<ProzBalken>()) runtime::Forms::get<ProzBalken>().Del();

    runtime::ui().setMousePointer(runtime::vbDefault);
    runtime::ui().beep();
    // Leaving the procedure is preset, so a window that closes without a button press does not
    // return the answer of an earlier error.
    answer_ = runtime::kAnswerLeave;
    waiting_ = true;
    // Blocks until the window is hidden; waiting_ is true for just this span, which is what the
    // check at the top relies on.
    runtime::windowServices().showModal(*this);
    waiting_ = false;
    return static_cast<std::int16_t>(answer_);
}

void ErrKamro::CallStack(std::string& text) {
    text = runtime::toAnsi(runtime::qtDateTime(runtime::ui().now()).time().toString("hh:mm:ss")) +
           " " + text;
    // The newest entry goes on top, so the oldest is last: the 21st entry pushes out the one at
    // index 20. takeItem hands ownership to the caller, hence the delete.
    lstCallStack->insertItem(0, runtime::fromAnsi(text));
    if (lstCallStack->count() > kMaxCallStack)
        delete lstCallStack->takeItem(lstCallStack->count() - 1);
}

void ErrKamro::SetProgInfo(const std::string& text) {
    lblProgInfo->setText(runtime::fromAnsi(text));
}

std::string ErrKamro::LPSTRToVBString(std::string_view s) {
    auto end = s.find('\0');
    return end == std::string_view::npos ? std::string() : std::string(s.substr(0, end));
}

std::string ErrKamro::protocolFile(std::string_view extension) {
    std::string folder = App().Path;
    // A folder such as a drive root may already end in a separator; adding a second one is
    // avoided.
    if (folder.empty() || !runtime::isPathSeparator(folder.back())) folder += "\\";
    return runtime::nativePath(folder + App().EXEName + std::string(extension));
}

// Hiding the window ends the modal wait in OnError, so the answer has to be stored before it.
void ErrKamro::continueWith(int answer) {
    answer_ = answer;
    hide();
}

std::string ErrKamro::currentProtocol() {
    return protocolText(*this, runtime::qtDateTime(runtime::ui().now()), runtime::ui().osVersion());
}

// The protocol buttons have a handler of their own: a failing printer, file or shell
// ends the button's action and nothing else.

void ErrKamro::printProtocol() {
    try {
        std::string pdf = protocolFile(".pdf");
        // A true result means that the pages went to the PDF file instead of a printer, so the
        // user is told where to find them.
        if (printOnPrinter(printLines(currentProtocol()), pdf)) {
            runtime::ui().msgBox("No printer found: error protocol written to file '" +
                                 runtime::pathText(pdf) + "' !");
        }
    } catch (...) {
    }
}

void ErrKamro::saveProtocol() {
    try {
        std::string name = protocolFile(".ERR");
        // The question comes up just for an existing file, and No leaves that file untouched.
        // Otherwise the file is replaced, unlike the log, which grows.
        if (QFileInfo::exists(runtime::qtPath(name)) &&
            runtime::ui().msgBox("Overwrite existing file '" + runtime::pathText(name) + "' ?",
                                 runtime::vbYesNo + runtime::vbQuestion) == runtime::vbNo) {
            return;
        }
        writeFile(name, currentProtocol(), QIODevice::WriteOnly | QIODevice::Truncate);
        runtime::ui().msgBox("Error protocol written to file '" + runtime::pathText(name) + "' !");
    } catch (...) {
    }
}

void ErrKamro::mailProtocol() {
    try {
        // The mail link carries the address alone, so the protocol is put on the clipboard for the
        // user to paste.
        runtime::ui().setClipboardText(currentProtocol());
        runtime::ui().shellOpen("mailto:" + vb::Trim(settings_.EMail));
    } catch (...) {
    }
}

void ErrKamro::openWebPage() {
    try {
        runtime::ui().setClipboardText(currentProtocol());
        runtime::ui().shellOpen(settings_.WWW);
    } catch (...) {
    }
}
