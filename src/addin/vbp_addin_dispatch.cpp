#include "addin/command_table.h"
#include "addin/vbp_addin.h"
#include "runtime/command_run.h"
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

}  // namespace

void AddIn_MenuHandler_All(std::int16_t number) {
    runtime::guarded("vbp_AddIn", "AddIn_MenuHandler_All", [&](runtime::Guard& g) {
        if (BusyFlag) {
            runtime::ui().beep();
            return;
        }
        BusyWhileAlive busy;
        // What the command changes in a code window is one step of its undo.
        runtime::CommandRun commandRun;
        if (number < 1 || number > command_table::kButtonCount) return;
        std::function<void()> run = command_table::command(number).run;
        if (run) g([&] { run(); });
    });
}

}  // namespace vbp_AddIn
