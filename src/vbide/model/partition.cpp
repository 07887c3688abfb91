#include "vbide/model/partition.h"

#include <algorithm>

#include "runtime/vb_string.h"
#include "vbide/model/vb_syntax.h"

namespace vbide::model {

namespace {

struct LogicalLine {
    int first = 0;  // physical lines, from 1
    int last = 0;
    std::string joined;
};

// Walks the logical lines of the code, continuations joined.
template <class Visit>
void forEachLogicalLine(const CodeText& code, Visit visit) {
    LogicalLine logical;
    int n = code.count();
    for (int line = 1; line <= n; ++line) {
        logical.first = line;
        logical.joined = code.text(line);
        while (continuesOnNextLine(code.text(line)) && line < n) {
            ++line;
            logical.joined += ' ';
            logical.joined += code.text(line);
        }
        logical.last = line;
        visit(logical);
    }
}

}  // namespace

Partition::Partition(const CodeText& code) {
    struct Found {
        ProcedureBlock block;
        int closingLine = 0;  // 0 while no End line was seen
    };
    std::vector<Found> found;
    int lastDeclaration = 0;
    forEachLogicalLine(code, [&](const LogicalLine& line) {
        if (auto declaration = procedureDeclaration(line.joined)) {
            Found next;
            next.block.name = std::move(declaration->name);
            next.block.kind = declaration->kind;
            next.block.bodyLine = line.first;
            found.push_back(std::move(next));
        } else if (found.empty()) {
            if (!isBlankCommentOrDirective(line.joined)) lastDeclaration = line.last;
        } else if (found.back().closingLine == 0 && endsProcedure(line.joined)) {
            found.back().closingLine = line.last;
        }
    });
    if (found.empty()) {
        declarationLines_ = code.count();
        return;
    }
    declarationLines_ = lastDeclaration;
    int start = lastDeclaration + 1;
    for (std::size_t i = 0; i < found.size(); ++i) {
        ProcedureBlock block = std::move(found[i].block);
        block.startLine = start;
        if (i + 1 == found.size()) {
            block.endLine = code.count();
        } else if (found[i].closingLine != 0) {
            block.endLine = found[i].closingLine;
        } else {
            // Without its End line a procedure reaches to the next declaration.
            block.endLine = found[i + 1].block.bodyLine - 1;
        }
        start = block.endLine + 1;
        byName_.emplace(vb::UCase(block.name), procedures_.size());
        procedures_.push_back(std::move(block));
    }
}

const ProcedureBlock* Partition::blockOfLine(int line) const {
    if (line <= declarationLines_) return nullptr;
    auto after = std::upper_bound(procedures_.begin(), procedures_.end(), line,
                                  [](int l, const ProcedureBlock& b) { return l < b.startLine; });
    if (after == procedures_.begin()) return nullptr;
    return &*std::prev(after);
}

void Partition::moveLines(int line, int count) {
    for (ProcedureBlock& block : procedures_) {
        if (block.startLine > line) {
            block.startLine += count;
            block.bodyLine += count;
        }
        if (block.endLine >= line) block.endLine += count;
    }
}

const ProcedureBlock* Partition::find(std::string_view name, ProcKind kind) const {
    const ProcedureBlock* found = nullptr;
    auto [first, last] = byName_.equal_range(vb::UCase(name));
    for (auto it = first; it != last; ++it) {
        const ProcedureBlock& block = procedures_[it->second];
        // The first of several blocks of one name and kind, as a walk in order finds it.
        if (block.kind == kind && (!found || &block < found)) found = &block;
    }
    return found;
}

}  // namespace vbide::model
