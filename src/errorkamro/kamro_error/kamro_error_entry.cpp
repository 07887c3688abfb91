#include <QCheckBox>

#include "addin/settings/ups_ini.h"
#include "errorkamro/kamro_error/frm_error_kamro.h"
#include "errorkamro/kamro_error/kamro_error.h"
#include "errorkamro/kamro_error/kamro_error_ide.h"
#include "runtime/ansi.h"
#include "runtime/forms.h"
#include "runtime/grid/flex_grid.h"
#include "runtime/grid/grid_table.h"
#include "runtime/guard.h"
#include "runtime/ui.h"
#include "runtime/window_services.h"
#include "services/ups_wizard.h"
#include "services/vb_inst.h"

namespace Kamro_Error {

namespace {

// The wizard is loaded for one run of the tool and unloaded however the run ends.
class WizardLoaded {
public:
    WizardLoaded() : wizard(runtime::Forms::get<frmErrorKamro>()) {}
    ~WizardLoaded() { runtime::Forms::unload<frmErrorKamro>(); }
    WizardLoaded(const WizardLoaded&) = delete;
    WizardLoaded& operator=(const WizardLoaded&) = delete;

    frmErrorKamro& wizard;
};

}  // namespace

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

void ErrorKamro() {
    runtime::guarded("Kamro_Error", "ErrorKamro", [&](runtime::Guard& g) {
        if (!projectReady()) return;
        vbide::VBProject* project = g([] { return &activeProject(); });
        if (!project) return;
        WizardLoaded loaded;
        frmErrorKamro& wizard = loaded.wizard;
        wizard.scanProject();
        if (wizard.FA->table().rows() <= 1) {
            runtime::ui().beep();
            runtime::ui().msgBox("Active project has no modules containing code !");
            return;
        }
        loadDisplaySettings();
        ErrKamro_Temp2Einst();
        g([&] {
            wizard.setWindowTitle(runtime::fromAnsi("ErrorKamro [" + project->name() + "]"));
            if (!endAllowed(project->type())) {
                wizard.chkResume[7]->setChecked(false);
                wizard.chkResume[7]->setEnabled(false);
            }
        });
        runtime::windowServices().showModal(wizard);
    });
}

}  // namespace Kamro_Error
