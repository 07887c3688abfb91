#include "vbide/model/partition.h"

#include <algorithm>
#include <ranges>

#include "vbide/model/vb_syntax.h"

namespace vbide::model {

namespace {

struct LogicalLine {
    int first = 0;  // physical lines, from 1
    int last = 0;
    std::string_view text;  // continuations joined
};

// Walks the logical lines of the code, continuations joined. Only a continued line is
// copied: most lines stand alone.
template <class Visit>
void forEachLogicalLine(const CodeText& code, Visit visit) {
    std::string joined;
    int n = code.count();
    for (int line = 1; line <= n; ++line) {
        LogicalLine logical{line, line, code.text(line)};
        if (continuesOnNextLine(logical.text) && line < n) {
            joined.clear();
            while (continuesOnNextLine(code.text(line)) && line < n) {
                joined += withoutContinuation(code.text(line));
                ++line;
            }
            joined += code.text(line);
            logical.last = line;
            logical.text = joined;
        }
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
        std::string_view text = trimCode(line.text);
        // A declaration inside a procedure that is still open, as alternative
        // declarations under #If are, opens no other: the first one and the End line
        // make one procedure.
        bool insideOpenProcedure = !found.empty() && found.back().closingLine == 0;
        if (insideOpenProcedure) {
            if (endsProcedure(text)) found.back().closingLine = line.last;
        } else if (auto declaration = procedureDeclaration(text)) {
            Found next;
            next.block.name = std::move(declaration->name);
            next.block.kind = declaration->kind;
            next.block.bodyLine = line.first;
            found.push_back(std::move(next));
        } else if (found.empty()) {
            if (!isBlankCommentOrDirective(text)) lastDeclaration = line.last;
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
        // Only the last procedure can lack its End line: it reaches to the end.
        block.endLine = i + 1 == found.size() ? code.count() : found[i].closingLine;
        start = block.endLine + 1;
        byName_[kindIndex(block.kind)].try_emplace(block.name, procedures_.size());
        procedures_.push_back(std::move(block));
    }
}

const ProcedureBlock* Partition::blockOfLine(int line) const {
    if (line <= declarationLines_) return nullptr;
    // Callers walk down a module: the block asked for last is the likely answer.
    if (lastAsked_ < procedures_.size()) {
        const ProcedureBlock& block = procedures_[lastAsked_];
        if (block.startLine <= line && line <= block.endLine) return &block;
    }
    auto after = std::upper_bound(procedures_.begin(), procedures_.end(), line,
                                  [](int l, const ProcedureBlock& b) { return l < b.startLine; });
    if (after == procedures_.begin()) return nullptr;
    lastAsked_ = static_cast<std::size_t>(std::prev(after) - procedures_.begin());
    return &*std::prev(after);
}

void Partition::moveLines(int line, int count) {
    // The blocks before the one that holds line end before it: they stay.
    const ProcedureBlock* holder = blockOfLine(line);
    auto first = procedures_.begin() + (holder ? holder - procedures_.data() : 0);
    for (ProcedureBlock& block : std::ranges::subrange(first, procedures_.end())) {
        if (block.startLine > line) {
            block.startLine += count;
            block.bodyLine += count;
        }
        if (block.endLine >= line) block.endLine += count;
    }
}

const ProcedureBlock* Partition::find(std::string_view name, ProcKind kind) const {
    // The add-in asks for one procedure several times in a row.
    if (lastFound_ < procedures_.size()) {
        const ProcedureBlock& last = procedures_[lastFound_];
        if (last.kind == kind && sameName(last.name, name)) return &last;
    }
    const auto& blocks = byName_[kindIndex(kind)];
    auto found = blocks.find(name);
    if (found == blocks.end()) return nullptr;
    lastFound_ = found->second;
    return &procedures_[found->second];
}

}  // namespace vbide::model
