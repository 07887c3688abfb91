// The lists of UPs_Wizard's windows: a module's procedures, the project's forms.

#include <QListWidget>

#include "runtime/ansi.h"
#include "runtime/guard.h"
#include "runtime/vb_error.h"
#include "services/ups_wizard.h"
#include "services/vb_inst.h"

namespace UPs_Wizard {

namespace {

// Serves as the entry's name in ProcTable as well as its text in the list.
constexpr const char* kDeclarations = "(Declarations)";

// The numbers 5 to 9 of the IDE's component types; isTestedType accepts these too, along with 1
// and 2.
bool isFormLike(vbide::ComponentType type) {
    int number = static_cast<int>(type);
    return number >= 5 && number <= 9;
}

}  // namespace

void VBP_ProcedureList(QListWidget& list, vbide::CodeModule& module) {
    runtime::guarded("UPs_Wizard", "VBP_ProcedureList", [&](runtime::Guard& g) {
        list.clear();
        // For an empty module the list ends up cleared while ProcTable keeps its former entries.
        if (g([&] { return module.countOfLines(); }) == 0) return;
        // Entries grow with the module: a table of fixed size would cut long modules.
        ProcTable = {};
        auto addEntry = [&](const std::string& name, std::int32_t kind,
                            const std::string& display) {
            ProcTable.ProcName.push_back(name);
            ProcTable.ProcKind.push_back(kind);
            // The vectors start with a filler at index 0, so the raised count is the index of the
            // entry just added.
            ++ProcTable.ProcCount;
            list.addItem(runtime::fromAnsi(display));
            // The new item is looked up by its text because a sorting list may have inserted it
            // anywhere, not at the end.
            for (int i = 0; i < list.count(); ++i) {
                if (list.item(i)->text() == runtime::fromAnsi(display)) {
                    list.item(i)->setData(Qt::UserRole, ProcTable.ProcCount);
                }
            }
        };
        int declarations = g([&] { return module.countOfDeclarationLines(); });
        if (declarations > 0) addEntry(kDeclarations, -1, kDeclarations);
        std::string previousName;
        vbide::ProcKind previousKind = vbide::ProcKind::Proc;
        int last = g([&] { return module.countOfLines(); });
        // Every procedure spans at least two lines, so every second line finds them all.
        for (int line = declarations + 1; line <= last; line += 2) {
            vbide::ProcedureRef proc = g([&] { return module.procOfLine(line); });
            if (proc.name == previousName && proc.kind == previousKind) continue;
            previousName = proc.name;
            previousKind = proc.kind;
            addEntry(proc.name, static_cast<std::int32_t>(proc.kind),
                     proc.name + procKindSuffix(proc.kind));
        }
        list.update();
    });
}

void VBP_FormList(QListWidget& list) {
    runtime::guarded("UPs_Wizard", "VBP_FormList", [&](runtime::Guard&) {
        // Stays empty when the selected component cannot be read; the forms are listed all the
        // same.
        std::string selected;
        try {
            selected = runtime::objectOf(VBInst().selectedVBComponent()).name();
        } catch (const runtime::VbError&) {
        }
        vbide::VBProject& project = runtime::objectOf(VBInst().activeVBProject());
        // Items are added to what the list already holds, as it is not cleared here.
        for (vbide::VBComponent& component : project.vbComponents()) {
            if (isFormLike(component.type())) list.addItem(runtime::fromAnsi(component.name()));
        }
        list.update();
        // Runs after the filling, since the item to select must exist first.
        for (int i = 0; i < list.count(); ++i) {
            if (list.item(i)->text() == runtime::fromAnsi(selected))
                list.item(i)->setSelected(true);
        }
    });
}

}  // namespace UPs_Wizard
