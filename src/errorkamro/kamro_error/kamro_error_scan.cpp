#include <algorithm>
#include <optional>

#include "errorkamro/kamro_error/code_patterns.h"
#include "errorkamro/kamro_error/kamro_error.h"
#include "errorkamro/kamro_error/kamro_error_ide.h"
#include "runtime/grid/grid_table.h"
#include "runtime/guard.h"
#include "runtime/ui.h"
#include "runtime/vb_error.h"
#include "runtime/vb_string.h"
#include "services/progress_window.h"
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

// lines are the module's from the first procedure's line to its last line, lastLine.
std::string kindWordOf(const vbide::CodeModule& module, const LineRange& lines, int lastLine,
                       const vbide::ProcedureRef& proc) {
    switch (proc.kind) {
        case vbide::ProcKind::Proc: {
            int declaration = module.procBodyLine(proc.name, proc.kind);
            bool isSub = vb::InStr(declarationText(lines, declaration, lastLine, " "),
                                   "Sub " + proc.name, vb::Compare::Text) > 0;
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
        if (!errorkamro::holdsErr(logicalLine)) return;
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
                     const LineRange& lines, int lastLine, const std::string& component,
                     const vbide::ProcedureRef& proc) {
    std::string kind = std::to_string(static_cast<int>(proc.kind));
    FA.addItem("\t     " + proc.name + UPs_Wizard::procKindSuffix(proc.kind) + "\t\t\t\t" +
               component + "\t" + proc.name + "\t" + kind + "\t" +
               kindWordOf(module, lines, lastLine, proc));
}

// The lines of the procedure the IDE finds by the name and kind of a row. ErrorKamro
// reaches each procedure through them, so a line outside them, or a second declaration
// inside them, belongs to a block it cannot tell apart from the first.
class ProcedureBlock {
public:
    ProcedureBlock(const vbide::CodeModule& module, const vbide::ProcedureRef& proc)
        : name_(proc.name),
          start_(module.procStartLine(proc.name, proc.kind)),
          end_(start_ + module.procCountLines(proc.name, proc.kind) - 1),
          declaration_(module.procBodyLine(proc.name, proc.kind)) {}

    bool holds(int line) const { return start_ <= line && line <= end_; }

    // Why the line does not belong to the block as ErrorKamro would address it; "" when
    // it does. Lines come in order, each logical line once.
    std::string problem(int line, std::string_view logicalLine) {
        if (line < start_ || line > end_) {
            return "the procedure '" + name_ + "' has two blocks of its own";
        }
        nesting_ = std::max(0, nesting_ + errorkamro::conditionalNesting(logicalLine));
        if (line <= declaration_) {
            openAtDeclaration_ = nesting_;
            return {};
        }
        // Alternatives of the declaration stand in the #If block open around it.
        bool alternative = openAtDeclaration_ > 0 && nesting_ >= openAtDeclaration_;
        if (!alternative && errorkamro::declaresProcedure(logicalLine)) {
            return "line " + std::to_string(line) + " declares a procedure inside '" + name_ + "'";
        }
        return {};
    }

private:
    std::string name_;
    int start_;
    int end_;
    int declaration_;
    int nesting_ = 0;
    int openAtDeclaration_ = 0;
};

// Adds a row per procedure; why the module's procedures cannot be told apart, "" when
// they can.
std::string scanProcedures(runtime::GridTable& FA, runtime::Guard& g,
                           const vbide::CodeModule& module, const std::string& component) {
    int last = g([&] { return module.countOfLines(); });
    int first = g([&] { return module.countOfDeclarationLines(); }) + 1;
    std::optional<vbide::ProcedureRef> previous;
    std::optional<ProcedureBlock> block;
    ProcedureStates states;
    LineRange lines = g([&] { return LineRange(module, first, last); });
    std::string joined;
    for (int line = first; line <= last; ++line) {
        bool blockStarts = false;
        // A line of the block found by the procedure's name is that procedure's.
        if (!block || !block->holds(line)) {
            vbide::ProcedureRef proc = g([&] { return module.procOfLine(line); });
            blockStarts = !previous || proc.name != previous->name || proc.kind != previous->kind;
            if (blockStarts) {
                if (previous) states.write(FA, FA.rows() - 1);
                g([&] { addProcedureRow(FA, module, lines, last, component, proc); });
                previous = proc;
                block.reset();
                g([&] { block.emplace(module, proc); });
                states = {};
            }
        }
        int logicalStart = line;
        std::string_view logical = vb::TrimView(lines[line]);
        if (logical.ends_with(" _") && line < last) {
            joined = logical;
            while (joined.ends_with(" _") && line < last) {
                joined.resize(joined.size() - 2);
                joined += vb::TrimView(lines[++line]);
            }
            logical = joined;
        }
        if (std::string problem = block ? block->problem(logicalStart, logical) : std::string();
            !problem.empty()) {
            return problem;
        }
        // The block's first line is its declaration or what stands above it.
        if (!blockStarts) g([&] { states.examine(logical); });
    }
    if (previous) states.write(FA, FA.rows() - 1);
    return {};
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
            int groupRow = FA.rows();
            g([&] {
                FA.addItem("\t" + name);
                FA.setGroupRow(groupRow, true);
            });
            progress.setValue(100.0 * index / count);
            std::string problem = scanProcedures(FA, g, *module, name);
            if (problem.empty()) continue;
            // Left out whole: an edit addressed by name could land in the wrong block.
            g([&] {
                while (FA.rows() > groupRow)
                    FA.removeItem(FA.rows() - 1);
            });
            runtime::ui().msgBox("Module '" + name + "' is left out: " + problem +
                                 ", and ErrorKamro could not tell which is which.");
        }
    });
}

}  // namespace Kamro_Error
