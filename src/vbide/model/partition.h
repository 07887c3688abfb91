#pragma once

// How the IDE divides a module: the declarations section, then procedure blocks
// that tile the rest without gaps. A block starts on the line after the previous
// block ends, so the comments above a procedure belong to it; the last block runs
// to the end of the module. A procedure reaches from its declaration to its End line:
// a declaration before that End line (one of several under #If) opens no other.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "vbide/api/code.h"
#include "vbide/model/code_text.h"
#include "vbide/model/vb_syntax.h"

namespace vbide::model {

struct ProcedureBlock {
    std::string name;
    ProcKind kind = ProcKind::Proc;
    int startLine = 0;
    int bodyLine = 0;  // the declaration's first line
    int endLine = 0;   // the block's last line
};

class Partition {
public:
    explicit Partition(const CodeText& code);

    int declarationLines() const { return declarationLines_; }
    // nullptr for a line of the declarations section.
    const ProcedureBlock* blockOfLine(int line) const;
    // nullptr when the module has no such procedure.
    const ProcedureBlock* find(std::string_view name, ProcKind kind) const;
    // Follows count lines inserted at line (count < 0: deleted from line on) inside the
    // body of the procedure block that holds line, none of them able to move a
    // boundary: that block grows or shrinks, the blocks after it move.
    void moveLines(int line, int count);

private:
    int declarationLines_ = 0;
    std::vector<ProcedureBlock> procedures_;
    mutable std::size_t lastAsked_ = 0;         // the block blockOfLine found last
    mutable std::size_t lastFound_ = SIZE_MAX;  // the block find found last
    static std::size_t kindIndex(ProcKind kind) { return static_cast<std::size_t>(kind); }
    // The first block of each name, one table per kind: the add-in asks for procedures by
    // name over and over.
    std::array<std::unordered_map<std::string, std::size_t, NameHash, SameName>, 4> byName_;
};

}  // namespace vbide::model
