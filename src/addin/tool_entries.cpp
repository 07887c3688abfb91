/*
 * Builds the one table of tool entries that the dispatcher and the configuration window share. An
 * entry either runs its tool or window or shows a message box made from the tool's name. The table
 * is made on the first call and handed out by reference, so an entry replaced through it stays
 * replaced for later callers.
 */
#include "addin/tool_entries.h"

#include <string>
#include <string_view>

#include "errorkamro/kamro_error/form_config_error.h"
#include "errorkamro/kamro_error/kamro_error.h"
#include "runtime/forms.h"
#include "runtime/ui.h"

namespace {

// What a tool or settings window that is not in this build says.
std::string notInThisBuild(std::string_view what) {
    return std::string(what) + " is not available in this build yet.";
}

std::function<void()> placeholder(std::string_view what) {
    // The finished text is kept in the closure, since the view passed in may not outlive this
    // call.
    return [message = notInThisBuild(what)] { runtime::ui().msgBox(message); };
}

}  // namespace

ToolEntries& toolEntries() {
    static ToolEntries entries{
        .RemKamro = placeholder("RemKamro"),
        .CmntKamro_Main = placeholder("CommentKamro"),
        .CodeKamro_Main = placeholder("CodeKamro"),
        .Form_KeyKamro = []() -> QWidget* {
            runtime::ui().msgBox(notInThisBuild("KeyKamro"));
            return nullptr;
        },
        .SwitchKamro = placeholder("SwitchKamro"),
        .SourcePrintKamro = placeholder("SourcePrintKamro"),
        .FormPrintKamro = placeholder("FormPrintKamro"),
        .TabIndexKamro =
            [](std::int16_t mode) {
                // Mode 1 names TabKamro; any other value, 2 included, names IndexKamro.
                runtime::ui().msgBox(notInThisBuild(mode == 1 ? "TabKamro" : "IndexKamro"));
            },
        .ErrorKamro = Kamro_Error::ErrorKamro,
        .MenueKamro = placeholder("MenuKamro"),
        .Form_Config_Coment = placeholder("The settings window of CommentKamro"),
        .Form_Config_CodeKamro = placeholder("The settings window of CodeKamro"),
        .Form_Config_Switch = placeholder("The settings window of SwitchKamro"),
        .Form_Config_Error =
            [] {
                // Unloading waits until showModal has returned, when the user is done with the
                // window.
                runtime::ui().showModal(runtime::Forms::get<Form_Config_Error>());
                runtime::Forms::unload<Form_Config_Error>();
            },
    };
    return entries;
}
