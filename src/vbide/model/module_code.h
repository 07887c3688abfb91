#pragma once

#include <memory>
#include <optional>

#include "vbide/api/code.h"
#include "vbide/model/code_text.h"
#include "vbide/model/partition.h"

namespace vbide::model {

class Component;
class Pane;

// The code module of a component over its code lines. The partition into
// declarations and procedures is worked out once after each edit, when it is
// first asked for.
class ModuleCode : public CodeModule {
public:
    ModuleCode(Component& component, CodeText& code);
    ~ModuleCode() override;

    VBComponent& parent() override;
    std::string name() const override;
    int countOfLines() const override;
    int countOfDeclarationLines() const override;
    std::string lines(int startLine, int count) const override;
    void insertLines(int line, std::string_view text) override;
    void deleteLines(int startLine, int count = 1) override;
    void replaceLine(int line, std::string_view text) override;
    int procStartLine(std::string_view procName, ProcKind kind) const override;
    int procBodyLine(std::string_view procName, ProcKind kind) const override;
    int procCountLines(std::string_view procName, ProcKind kind) const override;
    ProcedureRef procOfLine(int line) const override;
    CodePane& codePane() override;

    Component& component() { return component_; }
    Pane& pane() { return *pane_; }

    // What the IDE does when a control is double-clicked: unless the module has a
    // procedure procName, appends "Private Sub procName(parameters)", an empty line for
    // the body and "End Sub" (after a blank line). Such a new procedure is in the module
    // but not in its file until it is edited: left as it is, it changes nothing. Returns
    // the line of the procedure's declaration.
    int createEventProc(std::string_view procName, std::string_view parameters);

private:
    const Partition& partition() const;
    // The block in whose body lines first to last lie, present or about to be inserted
    // before first (after its declaration's first line, not after a continued line), so
    // that an edit of plain lines there moves lines but no boundary; nullptr when none.
    const ProcedureBlock* bodyBlock(int first, int last) const;
    const ProcedureBlock& procedure(std::string_view name, ProcKind kind) const;
    void changed(int firstLine, int removedCount, int insertedCount, bool changesFile = true);

    Component& component_;
    CodeText& code_;
    mutable std::optional<Partition> partition_;
    std::unique_ptr<Pane> pane_;
};

}  // namespace vbide::model
