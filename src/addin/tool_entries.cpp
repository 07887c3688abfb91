#include "addin/tool_entries.h"

#include <string>

#include "errorkamro/form_config_error.h"
#include "errorkamro/kamro_error.h"
#include "runtime/forms.h"
#include "runtime/ui.h"

namespace {

// What a tool that is not in this build does: it says so.
std::function<void()> notInThisBuild(std::string tool) {
    return [tool] { runtime::ui().msgBox(tool + " is not available in this build yet."); };
}

std::function<void()> settingsNotInThisBuild(std::string tool) {
    return [tool] {
        runtime::ui().msgBox("The settings window of " + tool +
                             " is not available in this build yet.");
    };
}

}  // namespace

ToolEntries& toolEntries() {
    static ToolEntries entries{
        .RemKamro = notInThisBuild("RemKamro"),
        .CmntKamro_Main = notInThisBuild("CommentKamro"),
        .CodeKamro_Main = notInThisBuild("CodeKamro"),
        .Form_KeyKamro = []() -> QWidget* {
            notInThisBuild("KeyKamro")();
            return nullptr;
        },
        .SwitchKamro = notInThisBuild("SwitchKamro"),
        .SourcePrintKamro = notInThisBuild("SourcePrintKamro"),
        .FormPrintKamro = notInThisBuild("FormPrintKamro"),
        .TabIndexKamro =
            [](std::int16_t mode) { notInThisBuild(mode == 1 ? "TabKamro" : "IndexKamro")(); },
        .ErrorKamro = Kamro_Error::ErrorKamro,
        .MenueKamro = notInThisBuild("MenuKamro"),
        .Form_Config_Coment = settingsNotInThisBuild("CommentKamro"),
        .Form_Config_CodeKamro = settingsNotInThisBuild("CodeKamro"),
        .Form_Config_Switch = settingsNotInThisBuild("SwitchKamro"),
        .Form_Config_Error =
            [] {
                runtime::ui().showModal(runtime::Forms::get<Form_Config_Error>());
                runtime::Forms::unload<Form_Config_Error>();
            },
    };
    return entries;
}
