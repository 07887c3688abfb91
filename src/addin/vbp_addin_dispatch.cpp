#include <QWidget>

#include "addin/form_vbp_config.h"
#include "addin/tool_entries.h"
#include "addin/vbp_addin.h"
#include "runtime/forms.h"
#include "runtime/guard.h"
#include "runtime/ui.h"

namespace vbp_AddIn {

bool BusyFlag = false;

namespace {

// Clears the busy flag however the command ends: returned, skipped or left.
struct BusyWhileAlive {
    BusyWhileAlive() { BusyFlag = true; }
    ~BusyWhileAlive() { BusyFlag = false; }
};

void toggleKeyKamro() {
    QWidget* keyKamro = toolEntries().Form_KeyKamro();
    if (!keyKamro) return;
    if (keyKamro->isVisible()) {
        delete keyKamro;  // unloads it: the loaded windows forget a deleted one
    } else {
        keyKamro->show();
    }
}

void showConfiguration() {
    Form_VBP_Config& config = runtime::Forms::get<Form_VBP_Config>();
    config.show();
    config.raise();
    config.activateWindow();
}

void runCommand(std::int16_t number) {
    ToolEntries& tools = toolEntries();
    switch (number) {
        case 1:
            showConfiguration();
            break;
        case 2:
            tools.RemKamro();
            break;
        case 3:
            tools.CmntKamro_Main();
            break;
        case 4:
            tools.CodeKamro_Main();
            break;
        case 5:
            toggleKeyKamro();
            break;
        case 6:
            tools.SwitchKamro();
            break;
        case 7:
            tools.SourcePrintKamro();
            break;
        case 8:
            tools.FormPrintKamro();
            break;
        case 9:
            tools.TabIndexKamro(1);
            break;
        case 10:
            tools.TabIndexKamro(2);
            break;
        case 11:
            tools.ErrorKamro();
            break;
        case 12:
            tools.MenueKamro();
            break;
        default:
            break;
    }
}

}  // namespace

void AddIn_MenuHandler_All(std::int16_t number) {
    runtime::guarded("vbp_AddIn", "AddIn_MenuHandler_All", [&](runtime::Guard& g) {
        if (BusyFlag) {
            runtime::ui().beep();
            return;
        }
        BusyWhileAlive busy;
        g([&] { runCommand(number); });
    });
}

}  // namespace vbp_AddIn
