// The project file (.vbp) and the group file (.vbg): read as lines and written back
// unchanged, then loaded with the components they name, every component renamed and
// named back, and exported.

#include <string>

#include "fuzz_target.h"
#include "runtime/vb_error.h"
#include "vbide/model/component.h"
#include "vbide/model/ide.h"
#include "vbide/model/project.h"
#include "vbide/model/project_file.h"
#include "vbide/model/vb_syntax.h"

namespace {

// Components for the project lines to name, written once.
void writeComponents() {
    static bool written = false;
    if (written) return;
    written = true;
    fuzzing::writeScratch("Module1.bas", "Attribute VB_Name = \"Module1\"\r\nOption Explicit\r\n");
    fuzzing::writeScratch("Class1.cls",
                          "VERSION 1.0 CLASS\r\nBEGIN\r\n  MultiUse = -1  'True\r\nEND\r\n"
                          "Attribute VB_Name = \"Class1\"\r\nOption Explicit\r\n");
    fuzzing::writeScratch("Form1.frm",
                          "VERSION 5.00\r\nBegin VB.Form Form1 \r\n   Caption         =   "
                          "\"Form1\"\r\n   ClientHeight    =   3195\r\n   ClientWidth     =   "
                          "4680\r\nEnd\r\nAttribute VB_Name = \"Form1\"\r\n");
    fuzzing::writeScratch("App.res", std::string("\0\0\0\0\x20\0\0\0", 8));
    fuzzing::writeScratch("Project1.vbp", "Type=Exe\r\nModule=Module1; Module1.bas\r\n");
}

// The lock test's renames; false when a rename back was refused (a name the file had
// but a rename does not take), which leaves the component changed.
bool renameEachAndBack(vbide::model::Project& project) {
    for (const auto& component : project.components()) {
        std::string name = component->name();
        try {
            component->setName("SourceSaveTest");
        } catch (const runtime::VbError&) {
            continue;  // locked, or the name is taken
        }
        try {
            component->setName(name);
        } catch (const runtime::VbError&) {
            return false;
        }
        if (component->isDirty()) fuzzing::broken("a rename and its undoing changed a component");
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes = fuzzing::textOf(data, size);
    vbide::model::ProjectFile file(bytes);
    for (vbide::model::ProjectLine& line : file.lines()) {
        line.memberType();
        line.memberPath();
        line.memberName();
    }
    file.setting("Name");
    if (file.write() != bytes) fuzzing::broken("a project file read and written changed");

    writeComponents();
    bool group = vbide::model::sameName(bytes.substr(0, 7), "VBGROUP");
    std::string path = fuzzing::writeScratch(group ? "Fuzz.vbg" : "Fuzz.vbp", bytes);
    vbide::model::Ide ide;
    try {
        ide.open(path);
    } catch (const runtime::VbError&) {
        return 0;
    }
    for (const auto& project : ide.projects()) {
        if (renameEachAndBack(*project) && project->isDirty())
            fuzzing::broken("renames undone changed the project");
        project->exportTo(fuzzing::scratchFolder() + "/export");
    }
    return 0;
}
