// The save of the edited menu into a form file.

#include <filesystem>

#include "menukamro/kamro_menue_ups2.h"
#include "runtime/guard.h"
#include "runtime/paths.h"
#include "runtime/ui.h"
#include "runtime/vb_error.h"
#include "services/vb_inst.h"
#include "vbide/api/vbide.h"

namespace Kamro_Menue_UPs2 {

namespace {

// The file is that of a component loaded in the IDE, which keeps its own copy of the form
// and writes it back when the project is saved.
bool loadedInIde(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path wanted = fs::absolute(path, error).lexically_normal();
    try {
        for (vbide::VBProject& project : VBInst().vbProjects()) {
            for (vbide::VBComponent& component : project.vbComponents()) {
                if (component.fileCount() < 1) continue;
                fs::path file = fs::absolute(component.fileNames(1), error).lexically_normal();
                if (file == wanted || fs::equivalent(file, wanted, error)) return true;
            }
        }
    } catch (const runtime::VbError&) {
        // No IDE to ask: the file is nobody's copy.
    }
    return false;
}

}  // namespace

void Save_Menu_Dialog() {
    runtime::guarded("Kamro_Menue_UPs2", "Save_Menu_Dialog", [&](runtime::Guard& g) {
        using Kamro_Menue_UPs1::Menu_ErrorLevel;
        if (Menu_ErrorLevel == 1 &&
            runtime::ui().msgBox("Menu still has LIGHT errors. Continue anyway ?",
                                 runtime::vbYesNo) == runtime::vbNo) {
            return;
        }
        if (Menu_ErrorLevel == 2) {
            runtime::ui().msgBox("Menu still has SERIOUS errors.");
            return;
        }
        runtime::FileDialog dialog{"Save Menu to (new) FRM file", "FRM Files(*.FRM)|*.frm", 1, ""};
        // Replacing a form's menu asks its own question; the rest of the file stays.
        dialog.confirmOverwrite = false;
        std::string fileName = g([&] { return runtime::ui().saveFileName(dialog); });
        if (fileName.empty()) return;
        if (loadedInIde(fileName)) {
            runtime::ui().msgBox("The form\r'" + runtime::pathText(fileName) +
                                 "'\ris loaded in the VB IDE, which keeps its own copy of it and "
                                 "writes that back when the project is saved.\rUse \"Save menu to "
                                 "... VB\" for this form.");
            return;
        }
        Kamro_Menue_UPs1::Save_Menu_File(fileName, Kamro_Menue_UPs1::Menu_List,
                                         Kamro_Menue_UPs1::Menu_Count);
    });
}

}  // namespace Kamro_Menue_UPs2
