/*
 * Keeps the table that ties each toolbar button to its hot keys, the function it runs and the one
 * that shows its settings. Callers reach a row by button number or find the number by key. The
 * table is built on first use and handed out by non-const reference, so a change made through
 * command() is seen by every later lookup. A row may hold a stub that only shows a message, and
 * the queries recognise it by its type.
 */
#include "addin/command_table.h"

#include <QWidget>
#include <algorithm>
#include <array>
#include <string_view>

#include "addin/form_vbp_config.h"
#include "edittools/edittools_entry.h"
#include "edittools/form_keykamro.h"
#include "errorkamro/kamro_error/errorkamro_entry.h"
#include "menukamro/menukamro_entry.h"
#include "printing/formprint_entry.h"
#include "printing/sourceprint_entry.h"
#include "runtime/forms.h"
#include "runtime/ui.h"
#include "runtime/vb_error.h"
#include "tabindex/tabindex_entry.h"
#include "templates/templates_entry.h"

namespace command_table {

namespace {

// A type of its own, so that the table itself tells which tools this build has.
struct NotInThisBuild {
    std::string message;
    void operator()() const { runtime::ui().msgBox(message); }
};

void showConfiguration() {
    Form_VBP_Config& config = runtime::Forms::get<Form_VBP_Config>();
    // show() does not bring forward a window that is already open behind others; the next two
    // calls do, and ask for the keyboard focus.
    config.show();
    config.raise();
    config.activateWindow();
}

std::array<Command, kButtonCount>& table() {
    // The position is the button number, as command() indexes by number - 1. Any rows beyond those
    // written here have no hot keys and empty functions.
    static std::array<Command, kButtonCount> commands{{
        {"VBKamro Help/Configuration", "", 0, {}, showConfiguration, {}},
        {"RemKamro", "Ctrl+Alt+R", 1000, {Qt::Key_R}, Kamro_REM::RemKamro, {}},
        {"CommentKamro",
         "Ctrl+Alt+C",
         2000,
         {Qt::Key_C},
         Kamro_Comment::CmntKamro_Main,
         Kamro_Comment::showCommentSettings},
        {"CodeKamro",
         "Ctrl+Alt+D",
         2500,
         {Qt::Key_D},
         Kamro_Comment::CodeKamro_Main,
         Kamro_Comment::showCodeSettings},
        {"KeyKamro", "", 3000, {}, [] { toggleWindow(&runtime::Forms::get<Form_KeyKamro>()); }, {}},
        {"SwitchKamro",
         "Ctrl+Alt+S",
         4000,
         {Qt::Key_S, Qt::Key_T},
         Kamro_Switch::SwitchKamro,
         Kamro_Switch::showSettingsWindow},
        {"SourcePrintKamro", "", 9000, {}, Kamro_PrintSource::SourcePrintKamro, {}},
        {"FormPrintKamro", "", 10000, {}, Kamro_PrintForm::FormPrintKamro, {}},
        {"TabKamro", "", 7000, {}, Kamro_TabIndex::TabKamro, {}},
        {"IndexKamro", "", 8000, {}, Kamro_TabIndex::IndexKamro, {}},
        {"ErrorKamro", "", 11000, {}, Kamro_Error::ErrorKamro, Kamro_Error::showSettingsWindow},
        {"MenuKamro", "", 12000, {}, Kamro_Menue_UPs2::MenueKamro, {}},
    }};
    return commands;
}

}  // namespace

std::function<void()> notInThisBuild(std::string_view what) {
    return NotInThisBuild{std::string(what) + " is not available in this build yet."};
}

bool Command::isInThisBuild() const {
    // Both tests are needed: target() also gives null for an empty function, so without the first
    // a row with no tool would pass as present.
    return run && !run.target<NotInThisBuild>();
}

bool Command::hasSettingsInThisBuild() const {
    return showSettings && !showSettings.target<NotInThisBuild>();
}

std::string Command::notInThisBuildMessage() const {
    const NotInThisBuild* stub = run.target<NotInThisBuild>();
    // Empty for a real tool and also for a row without a function, so an empty message does not
    // prove that the tool exists.
    return stub ? stub->message : std::string();
}

Command& command(int number) {
    if (number < 1 || number > kButtonCount)
        throw runtime::VbError(runtime::vberr::SubscriptOutOfRange);
    return table()[static_cast<std::size_t>(number - 1)];
}

// Compares the key alone, so modifiers are the caller's to check. Key_S and Key_T both give 6; 0
// means no command, which is free because numbers start at 1. If two rows shared a key, the lower
// number would win.
int commandOfHotKey(int key) {
    for (int n = 1; n <= kButtonCount; ++n) {
        const std::vector<int>& keys = command(n).hotKeys;
        if (std::find(keys.begin(), keys.end(), key) != keys.end()) return n;
    }
    return 0;
}

// A visible window is destroyed, not hidden, so it must have been created with new, and the caller
// must not use the pointer afterwards.
void toggleWindow(QWidget* window) {
    if (!window) return;
    if (window->isVisible()) {
        delete window;  // unloads it: the loaded windows forget a deleted one
    } else {
        window->show();
    }
}

}  // namespace command_table

// The faces are compiled in; a static library must pull its resources in by name (outside
// any namespace). Registering them again is harmless.
static void initButtonFaces() {
    Q_INIT_RESOURCE(button_faces);
}

QImage command_table::buttonFace(int number) {
    initButtonFaces();
    // Position decides here too: button 9 loads 9000.xpm, though its row carries 7000.
    QImage face(QString(":/faces/%1.xpm").arg(number * 1000));
    if (face.isNull()) throw runtime::VbError(runtime::vberr::FileNotFound);
    return face;
}
