#pragma once

// How the IDE divides a module: the declarations section, then procedure blocks
// that tile the rest without gaps. A block starts on the line after the previous
// block ends, so the comments above a procedure belong to it; the last block runs
// to the end of the module.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "vbide/api/code.h"
#include "vbide/model/code_text.h"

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
    const std::vector<ProcedureBlock>& procedures() const { return procedures_; }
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
    // The blocks by their names in capitals: the add-in asks for procedures by name
    // over and over.
    std::unordered_multimap<std::string, std::size_t> byName_;
};

}  // namespace vbide::model
