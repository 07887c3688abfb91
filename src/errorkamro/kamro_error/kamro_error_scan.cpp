#include <optional>

#include "errorkamro/kamro_error/code_patterns.h"
#include "errorkamro/kamro_error/kamro_error.h"
#include "errorkamro/kamro_error/kamro_error_ide.h"
#include "runtime/grid/grid_table.h"
#include "runtime/guard.h"
#include "runtime/vb_error.h"
#include "runtime/vb_string.h"
#include "services/prozbalken.h"
#include "services/ups_fa.h"
#include "services/ups_wizard.h"

namespace Kamro_Error {

namespace {

constexpr std::string_view kGeneratedHandlerLabel = "ErrKamro_OnError";

// The visible columns' widths depend on the window's font; the window sets them.
void setUpGrid(runtime::GridTable& FA) {
    FA.setRows(1);
    FA.setCols(gridColumns);
    FA.setFixedRows(1);
    FA.setFixedCols(1);
    // Cells never coloured read as white: "keep" or "leave absent".
    FA.setBackColor(kKeepColor);
    FA.setFormatString("|<Module/Procedure|^LineNo|OnError|^CallStack");
    for (int col : {0, int{colComponent}, int{colProcName}, int{colKind}, int{colKindWord}})
        FA.setColWidth(col, 0);
}

std::string kindWordOf(const vbide::CodeModule& module, const vbide::ProcedureRef& proc) {
    switch (proc.kind) {
        case vbide::ProcKind::Proc: {
            int declaration = module.procBodyLine(proc.name, proc.kind);
            bool isSub = vb::InStr(declarationText(module, declaration, " "), "Sub " + proc.name,
                                   vb::Compare::Text) > 0;
            return isSub ? "Sub" : "Function";
        }
        default:
            return "Property";
    }
}

// What the scan found in one procedure; "" is absent.
struct ProcedureStates {
    std::string lineNo;
    std::string onError;
    std::string callStack;

    void examine(std::string_view logicalLine) {
        if (auto number = errorkamro::leadingLineNumber(logicalLine)) {
            if (vb::Val(number->digits) < kFirstGeneratedNumber) {
                lineNo = kStateUser;
            } else if (lineNo.empty()) {
                lineNo = kStateErrKamro;
            }
        }
        if (auto label = errorkamro::onErrorLabel(logicalLine)) {
            if (!vb::Equals(*label, kGeneratedHandlerLabel, vb::Compare::Text)) {
                onError = kStateUser;
            } else if (onError.empty()) {
                onError = kStateErrKamro;
            }
        }
        if (errorkamro::holdsCallStackCall(logicalLine)) callStack = kStateErrKamro;
    }

    void write(runtime::GridTable& FA, int row) const {
        auto put = [&](const std::string& state, int col) {
            if (state.empty()) return;
            UPs_FA::FA__SetText(FA, state, row, col, state == kStateUser ? kUserColor : kKeepColor,
                                runtime::vbBlack);
        };
        put(lineNo, colLineNo);
        put(onError, colOnError);
        put(callStack, colCallStack);
    }
};

void addProcedureRow(runtime::GridTable& FA, const vbide::CodeModule& module,
                     const std::string& component, const vbide::ProcedureRef& proc) {
    std::string kind = std::to_string(static_cast<int>(proc.kind));
    FA.addItem("\t     " + proc.name + UPs_Wizard::procKindSuffix(proc.kind) + "\t\t\t\t" +
               component + "\t" + proc.name + "\t" + kind + "\t" + kindWordOf(module, proc));
}

void scanProcedures(runtime::GridTable& FA, runtime::Guard& g, const vbide::CodeModule& module,
                    const std::string& component) {
    int last = g([&] { return module.countOfLines(); });
    int first = g([&] { return module.countOfDeclarationLines(); }) + 1;
    std::optional<vbide::ProcedureRef> previous;
    ProcedureStates states;
    LineRange lines = g([&] { return LineRange(module, first, last); });
    for (int line = first; line <= last; ++line) {
        vbide::ProcedureRef proc = g([&] { return module.procOfLine(line); });
        if (!previous || proc.name != previous->name || proc.kind != previous->kind) {
            if (previous) states.write(FA, FA.rows() - 1);
            g([&] { addProcedureRow(FA, module, component, proc); });
            previous = proc;
            states = {};
            continue;
        }
        std::string_view logical = vb::TrimView(lines[line]);
        std::string joined;
        if (vb::EndsWith(logical, " _") && line < last) {
            joined = logical;
            while (vb::EndsWith(joined, " _") && line < last) {
                joined.resize(joined.size() - 2);
                joined += vb::TrimView(lines[++line]);
            }
            logical = joined;
        }
        g([&] { states.examine(logical); });
    }
    if (previous) states.write(FA, FA.rows() - 1);
}

// The component's code module when the scan lists it; nullptr for one to skip.
const vbide::CodeModule* moduleToScan(vbide::VBComponent& component) {
    const vbide::CodeModule* module = component.codeModule();
    if (!module || vb::Equals(module->name(), kDialogFormName, vb::Compare::Text)) return nullptr;
    if (UPs_Wizard::VBP_ModuleLocked(component.name(), false)) return nullptr;
    if (module->countOfLines() - module->countOfDeclarationLines() <= 1) return nullptr;
    return module;
}

}  // namespace

void ErrKamro_Scan(runtime::GridTable& FA) {
    runtime::guarded("Kamro_Error", "ErrKamro_Scan", [&](runtime::Guard& g) {
        g([&] { setUpGrid(FA); });
        ProgressWindow progress;
        vbide::VBComponents* components = g([&] { return &activeProject().vbComponents(); });
        if (!components) return;
        int count = g([&] { return components->count(); });
        for (int index = 1; index <= count; ++index) {
            const vbide::CodeModule* module = nullptr;
            std::string name;
            // A component that cannot be reached is left out without a word.
            try {
                vbide::VBComponent& component = components->item(index);
                name = component.name();
                module = moduleToScan(component);
            } catch (const runtime::VbError&) {
                continue;
            }
            if (!module) continue;
            g([&] {
                FA.addItem("\t" + name);
                FA.setGroupRow(FA.rows() - 1, true);
            });
            progress.setValue(100.0 * index / count);
            scanProcedures(FA, g, *module, name);
        }
    });
}

}  // namespace Kamro_Error
