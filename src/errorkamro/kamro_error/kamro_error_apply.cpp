/*
 * Turns the colours of the procedure grid into edits of the active project. The dialog form comes
 * first: its settings are checked, it is added if entries will remain, and the settings are
 * written; a failure there ends the run before a procedure is touched. Then the marked rows are
 * worked through by way of the shared current procedure, from which the Doit functions take their
 * target, since they are passed only a mode. Removing the form is offered last, when no entries
 * remain.
 */
#include "errorkamro/kamro_error/kamro_error.h"
#include "errorkamro/kamro_error/kamro_error_dialog_form.h"
#include "errorkamro/kamro_error/kamro_error_ide.h"
#include "runtime/grid/grid_table.h"
#include "runtime/guard.h"
#include "runtime/ui.h"
#include "runtime/vb_error.h"
#include "runtime/vb_string.h"
#include "services/progress_window.h"
#include "services/ups_wizard.h"

namespace Kamro_Error {

namespace {

constexpr std::string_view kFormLockedQuestion =
    "The ErrorKamro dialog could not be modified\r\n"
    "because the form is locked by SourceSafe.\r\n\r\n"
    "Do you want to proceed anyway?";

struct RowStates {
    StateCell lineNo;
    StateCell onError;
    StateCell callStack;

    // Yellow counts as marked here too, but carryOut ignores it, so a row of yellow and white
    // cells passes through without an edit.
    bool anyMarked() const {
        return lineNo.color != kKeepColor || onError.color != kKeepColor ||
               callStack.color != kKeepColor;
    }
};

RowStates rowStates(const runtime::GridTable& FA, int row) {
    return {stateCell(FA, row, colLineNo), stateCell(FA, row, colOnError),
            stateCell(FA, row, colCallStack)};
}

// The procedure of the row; its component's code module is looked up when the
// component differs from the previous row's.
void loadCurrentProcedure(const runtime::GridTable& FA, int row, vbide::VBProject& project) {
    CurrentProcedure& current = currentProcedure();
    std::string component = FA.textMatrix(row, colComponent);
    if (component != current.component || !current.module) {
        current.module = runtime::objectOf(findComponent(project, component)).codeModule();
    }
    current.component = component;
    current.name = FA.textMatrix(row, colProcName);
    current.kind = vb::CInt(vb::Val(FA.textMatrix(row, colKind)));
    current.kindWord = FA.textMatrix(row, colKindWord);
    current.displayName = vb::Trim(FA.textMatrix(row, colName));
    current.firstLine = 0;
    current.lastLine = 0;
    current.carriesBody = true;
    // A range found for the previous row describes another procedure and must not reach this row's
    // first Doit.
    current.bodyFound.reset();
}

// Red inserts, blue removes; white and yellow leave the procedure as it is.
void carryOut(const StateCell& cell, void (*doit)(std::int16_t)) {
    if (cell.color == kInsertColor) doit(1);
    if (cell.color == kRemoveColor) doit(2);
}

// Writes the display settings into the dialog form; false when the run has to end.
bool writeSettings(runtime::Guard& g, vbide::VBComponent& form) {
    // With a locked form, OK lets the run go on to the procedures while the form keeps its old
    // settings; Cancel ends it.
    if (g([&] { return UPs_Wizard::VBP_ModuleLocked(form.name(), false); })) {
        return runtime::ui().msgBox(kFormLockedQuestion, runtime::vbOKCancel) != runtime::vbCancel;
    }
    vbide::CodeModule* module = g([&] { return form.codeModule(); });
    if (!module) return false;
    std::int16_t written = -1;
    Voreinst2Source(*module, written);
    return written == 0;
}

}  // namespace

bool entriesRemain(const runtime::GridTable& FA) {
    for (int row = 1; row < FA.rows(); ++row) {
        if (FA.isGroupRow(row)) continue;
        RowStates states = rowStates(FA, row);
        for (const StateCell& cell : {states.lineNo, states.onError, states.callStack}) {
            // A blue cell is about to lose its entry and does not count, nor does a white one with
            // any other text.
            bool kept = cell.color == kKeepColor && cell.text == kStateErrKamro;
            if (kept || cell.color == kInsertColor) return true;
        }
    }
    return false;
}

CurrentProcedure& currentProcedure() {
    static CurrentProcedure current;
    return current;
}

void ErrKamro_Apply(const runtime::GridTable& FA, std::int16_t& result) {
    result = -1;
    runtime::guarded("Kamro_Error", "ErrKamro_Apply", [&](runtime::Guard& g) {
        bool remain = g([&] { return entriesRemain(FA); });
        vbide::VBProject* project = g([&] { return &activeProject(); });
        if (!project) return;
        auto dialogForm = [&] {
            return g([&] { return findComponent(*project, kDialogFormName); });
        };
        vbide::VBComponent* form = dialogForm();
        // Refused before anything is written: VB could no longer load the form.
        if (remain || form) {
            if (std::string tooLong = settingTooLong(displaySettings()); !tooLong.empty()) {
                runtime::ui().msgBox(tooLong);
                return;
            }
        }
        if (remain && !form) {
            if (!addDialogForm(g, *project)) return;
            form = dialogForm();
        }
        if (form && !writeSettings(g, *form)) return;
        // Drops the module pointer of an earlier run; otherwise a first row with the same
        // component name would skip the lookup and use it.
        currentProcedure() = {};
        {
            ProgressWindow progress("Processing procedures ...");
            int rows = g([&] { return FA.rows(); });
            for (int row = 1; row < rows; ++row) {
                // Inside the loop rows is at least 2, so the divisor is not zero; with 5 rows the
                // values are 25, 50, 75 and 100.
                progress.setValue(100.0 * row / (rows - 1));
                if (g([&] { return FA.isGroupRow(row); })) continue;
                RowStates states = g([&] {
                    loadCurrentProcedure(FA, row, *project);
                    return rowStates(FA, row);
                });
                if (!states.anyMarked()) continue;
                // Numbering runs before this run's generated blocks exist. The handler precedes
                // the call stack because both insert at the body's first line, so the later block,
                // the call stack, ends up above the On Error lines.
                carryOut(states.lineNo, ErrKamro_Doit_ZNr);
                carryOut(states.onError, ErrKamro_Doit_OnError);
                carryOut(states.callStack, ErrKamro_Doit_CallStack);
            }
            currentProcedure().carriesBody = false;
            currentProcedure().bodyFound.reset();
        }
        if (!remain && form) {
            // No is the default button, so a hasty Enter keeps the form; either answer counts as a
            // completed run.
            int answer = runtime::ui().msgBox(kRemoveFormQuestion,
                                              runtime::vbYesNo | runtime::vbDefaultButton2);
            if (answer == runtime::vbYes) removeDialogForm(g, *project, *form);
        }
        result = 0;
    });
}

}  // namespace Kamro_Error
