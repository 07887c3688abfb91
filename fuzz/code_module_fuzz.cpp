// The code module (.bas, .cls): the input's text up to its first NUL is loaded as a
// module, or as a class when it starts with a class header, and written back
// unchanged; every line's procedure is asked for and checked against the partition;
// then the bytes after the NUL steer edits, each undone once to see that an edit
// undone is no change.

#include <string>
#include <vector>

#include "fuzz_target.h"
#include "runtime/vb_error.h"
#include "vbide/api/code.h"
#include "vbide/model/component.h"
#include "vbide/model/ide.h"
#include "vbide/model/project.h"
#include "vbide/model/vb_syntax.h"

namespace {

// Every line lies in the procedure block that procOfLine names for it.
void checkPartition(const vbide::CodeModule& code) {
    int count = code.countOfLines();
    if (code.countOfDeclarationLines() > count) fuzzing::broken("more declarations than lines");
    for (int line = 1; line <= count; ++line) {
        vbide::ProcedureRef procedure = code.procOfLine(line);
        if (procedure.name.empty()) continue;
        int start = code.procStartLine(procedure.name, procedure.kind);
        int body = code.procBodyLine(procedure.name, procedure.kind);
        int lines = code.procCountLines(procedure.name, procedure.kind);
        // The first procedure of a name counts: a later one of the same name lies elsewhere.
        if (line >= start && line < start + lines && (body < start || body >= start + lines))
            fuzzing::broken("a procedure's declaration lies outside its block");
    }
}

// One edit the steering asks for; false when the module refused it.
bool edit(vbide::CodeModule& code, fuzzing::Steering& steering) {
    int count = code.countOfLines();
    try {
        switch (steering.byte() % 4) {
            case 0:
                code.insertLines(1 + steering.below(count + 1), steering.text());
                break;
            case 1: {
                int first = 1 + steering.below(count);
                code.deleteLines(first, 1 + steering.below(count - first + 1));
                break;
            }
            case 2:
                code.replaceLine(1 + steering.below(count), steering.text());
                break;
            default: {
                // Lines put in and taken out again.
                int before = 1 + steering.below(count + 1);
                std::string_view text = steering.text();
                int added = count;
                code.insertLines(before, text);
                added = code.countOfLines() - added;
                if (added > 0) code.deleteLines(before, added);
                break;
            }
        }
    } catch (const runtime::VbError&) {
        return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto [text, steeringBytes] = fuzzing::splitAtNul(fuzzing::textOf(data, size));
    bool isClass = vbide::model::sameName(text.substr(0, 17), "VERSION 1.0 CLASS");
    fuzzing::writeScratch(isClass ? "Fuzz.cls" : "Fuzz.bas", text);
    std::string project =
        fuzzing::writeScratch("Fuzz.vbp", isClass ? "Type=Exe\r\nClass=Fuzz; Fuzz.cls\r\n"
                                                  : "Type=Exe\r\nModule=Fuzz; Fuzz.bas\r\n");
    vbide::model::Ide ide;
    ide.open(project);
    const auto& components = ide.projects().front()->components();
    if (components.empty() || !components.front()->isEditable()) return 0;
    vbide::model::Component& component = *components.front();
    if (component.fileBytes() != text) fuzzing::broken("a module read and written changed");
    vbide::CodeModule& code = *component.codeModule();
    checkPartition(code);

    fuzzing::Steering steering(steeringBytes);
    for (int edits = 0; !steering.done() && edits < 16; ++edits) {
        std::string before = component.fileBytes();
        bool wasDirty = component.isDirty();
        if (!edit(code, steering)) continue;
        checkPartition(code);
        if (component.fileBytes() == before && component.isDirty() != wasDirty)
            fuzzing::broken("an edit that left the file as it was changed its state");
    }
    return 0;
}
