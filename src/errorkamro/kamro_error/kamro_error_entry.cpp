/*
 * Runs the wizard for the active project, from the first checks to the modal window. The project
 * must pass projectReady before the wizard is loaded; then it is scanned, and the settings are
 * read and shown in the controls. WizardLoaded ties the loaded form to the scope, so the early
 * return after an empty scan unloads it as well.
 */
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

void ErrorKamro() {
    runtime::guarded("Kamro_Error", "ErrorKamro", [&](runtime::Guard& g) {
        if (!projectReady()) return;
        vbide::VBProject* project = g([] { return &activeProject(); });
        if (!project) return;
        WizardLoaded loaded;
        frmErrorKamro& wizard = loaded.wizard;
        wizard.scanProject();
        // The grid's header takes one row, so the scan has listed something only from 2 rows on.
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
                // Box 7 shows cmd_End. This has to follow ErrKamro_Temp2Einst, which may just have
                // checked it; cleared and disabled, it reads back as 0 in ErrKamro_Einst2Temp.
                wizard.chkResume[7]->setChecked(false);
                wizard.chkResume[7]->setEnabled(false);
            }
        });
        runtime::windowServices().showModal(wizard);
    });
}

}  // namespace Kamro_Error
