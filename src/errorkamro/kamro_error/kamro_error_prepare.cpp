// The steps before a run that the wizard and the batch command share: the check that
// the active project can be changed, and the display settings read from the settings
// file.

#include "addin/settings/ups_ini.h"
#include "errorkamro/kamro_error/kamro_error.h"
#include "runtime/guard.h"
#include "runtime/ui.h"
#include "services/ups_wizard.h"
#include "services/vb_inst.h"

namespace Kamro_Error {

void loadDisplaySettings() {
    runtime::guarded("Kamro_Error", "loadDisplaySettings", [&](runtime::Guard& g) {
        DialogSettings& settings = displaySettings();
        settings = {};
        g([] { UPs_Ini::Ini_Kamro("ErrorKamro"); });
        settings.Comment = UPs_Wizard::HoleBlocktext("InfoText");
        settings.EMail = UPs_Wizard::HoleBlocktext("EMail");
        settings.WWW = UPs_Wizard::HoleBlocktext("WWW");
        std::int16_t read = 0;
        Source2Voreinst(read);
    });
}

bool projectReady() {
    bool ready = false;
    runtime::guarded("Kamro_Error", "projectReady", [&](runtime::Guard& g) {
        vbide::VBProject* project = g([] {
            vbide::VBE& vbe = VBInst();
            return vbe.vbProjects().count() == 0 ? nullptr : vbe.activeVBProject();
        });
        if (!project) {
            runtime::ui().msgBox("No project loaded !");
            return;
        }
        if (g([&] { return project->fileName().empty(); })) {
            runtime::ui().msgBox(
                "New project has no name yet !\r\nPlease save your project at least once.");
            return;
        }
        if (g([] { return UPs_Wizard::VBP_ModuleLocked("", true); }) &&
            runtime::ui().msgBox("Would you like to modify the project ?", runtime::vbYesNo) ==
                runtime::vbNo) {
            return;
        }
        ready = true;
    });
    return ready;
}

}  // namespace Kamro_Error
