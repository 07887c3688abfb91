#include "vbide/model/module_code.h"

#include <algorithm>

#include "runtime/vb_error.h"
#include "vbide/model/component.h"
#include "vbide/model/pane.h"
#include "vbide/model/vb_syntax.h"

namespace vbide::model {

using runtime::VbError;
namespace vberr = runtime::vberr;

namespace {

// A line inside a procedure body that cannot move a boundary of the partition: it
// neither closes the procedure nor joins the next line to itself. A declaration there
// opens nothing, as alternative declarations under #If do not, so it is not asked for:
// edits ask this of every line they touch.
bool isPlainBodyLine(std::string_view text) {
    return !continuesOnNextLine(text) && !endsProcedure(text);
}

}  // namespace

ModuleCode::ModuleCode(Component& component, CodeText& code)
    : component_(component), code_(code), pane_(std::make_unique<Pane>(*this)) {}

ModuleCode::~ModuleCode() = default;

VBComponent& ModuleCode::parent() {
    return component_;
}

std::string ModuleCode::name() const {
    return component_.name();
}

int ModuleCode::countOfLines() const {
    return code_.count();
}

int ModuleCode::countOfDeclarationLines() const {
    return partition().declarationLines();
}

std::string ModuleCode::lines(int startLine, int count) const {
    if (count < 0) throw VbError(vberr::InvalidCall);
    if (count == 0) return {};
    if (startLine < 1 || startLine > code_.count()) throw VbError(vberr::SubscriptOutOfRange);
    int last = std::min(code_.count(), startLine + count - 1);
    std::size_t size = 2 * static_cast<std::size_t>(last - startLine);
    for (int line = startLine; line <= last; ++line)
        size += code_.text(line).size();
    // Sized once and filled by copies: the add-in reads whole procedures at a time.
    std::string text(size, '\0');
    char* out = text.data();
    for (int line = startLine; line <= last; ++line) {
        if (line > startLine) out = std::copy_n("\r\n", 2, out);
        std::string_view piece = code_.text(line);
        out = std::copy(piece.begin(), piece.end(), out);
    }
    return text;
}

void ModuleCode::insertLines(int line, std::string_view text) {
    if (line < 1 || line > code_.count() + 1) throw VbError(vberr::SubscriptOutOfRange);
    std::vector<std::string_view> pieces = splitText(text);
    int inserted = static_cast<int>(pieces.size());
    // Statements inserted into a procedure body, as the add-in's generated blocks are,
    // leave the partition as it is but for the lines that move.
    bool keepsPartition =
        bodyBlock(line, line) && std::all_of(pieces.begin(), pieces.end(), isPlainBodyLine);
    code_.insert(line, pieces);
    if (keepsPartition) {
        partition_->moveLines(line, inserted);
    } else {
        partition_.reset();
    }
    changed(line, 0, inserted);
}

void ModuleCode::deleteLines(int startLine, int count) {
    if (count < 0) throw VbError(vberr::InvalidCall);
    if (count == 0) return;
    if (startLine < 1 || startLine + count - 1 > code_.count()) {
        throw VbError(vberr::SubscriptOutOfRange);
    }
    int last = startLine + count - 1;
    bool keepsPartition = bodyBlock(startLine, last) != nullptr;
    for (int line = startLine; keepsPartition && line <= last; ++line) {
        keepsPartition = isPlainBodyLine(code_.text(line));
    }
    code_.erase(startLine, count);
    if (keepsPartition) {
        partition_->moveLines(startLine, -count);
    } else {
        partition_.reset();
    }
    changed(startLine, count, 0);
}

void ModuleCode::replaceLine(int line, std::string_view text) {
    if (line < 1 || line > code_.count()) throw VbError(vberr::SubscriptOutOfRange);
    // A text of several lines replaces the line with its first and inserts the others.
    std::vector<std::string_view> pieces;
    std::string_view first = text;
    if (holdsLineEnd(text)) {
        pieces = splitText(text);
        first = pieces.front();
    }
    int inserted = std::max(1, static_cast<int>(pieces.size()));
    // Rewriting a statement inside a procedure body, as line numbering does line by
    // line, leaves the partition as it is. Of the old line only a continuation matters:
    // a declaration inside a body opens nothing, and the End line that closes a block is
    // its last line unless the block is the module's last, which reaches to the end anyway.
    const ProcedureBlock* block = bodyBlock(line, line);
    bool keepsPartition = inserted == 1 && block && line < block->endLine &&
                          !continuesOnNextLine(code_.text(line)) && isPlainBodyLine(first);
    code_.replace(line, first);
    if (inserted > 1) code_.insert(line + 1, {pieces.begin() + 1, pieces.end()});
    if (!keepsPartition) partition_.reset();
    changed(line, 1, inserted);
}

const ProcedureBlock* ModuleCode::bodyBlock(int first, int last) const {
    if (!partition_ || (first > 1 && continuesOnNextLine(code_.text(first - 1)))) return nullptr;
    const ProcedureBlock* block = partition_->blockOfLine(first);
    bool inside = block && block->bodyLine < first && last <= block->endLine;
    return inside ? block : nullptr;
}

const Partition& ModuleCode::partition() const {
    if (!partition_) partition_.emplace(code_);
    return *partition_;
}

const ProcedureBlock& ModuleCode::procedure(std::string_view name, ProcKind kind) const {
    const ProcedureBlock* block = partition().find(name, kind);
    if (!block) throw VbError(vberr::SubNotDefined);
    return *block;
}

int ModuleCode::procStartLine(std::string_view procName, ProcKind kind) const {
    return procedure(procName, kind).startLine;
}

int ModuleCode::procBodyLine(std::string_view procName, ProcKind kind) const {
    return procedure(procName, kind).bodyLine;
}

int ModuleCode::procCountLines(std::string_view procName, ProcKind kind) const {
    const ProcedureBlock& block = procedure(procName, kind);
    return block.endLine - block.startLine + 1;
}

ProcedureRef ModuleCode::procOfLine(int line) const {
    if (line < 1 || line > code_.count()) throw VbError(vberr::SubscriptOutOfRange);
    const ProcedureBlock* block = partition().blockOfLine(line);
    if (!block) return {};
    return {block->name, block->kind};
}

CodePane& ModuleCode::codePane() {
    return *pane_;
}

int ModuleCode::createEventProc(std::string_view procName, std::string_view parameters) {
    if (const ProcedureBlock* existing = partition().find(procName, ProcKind::Proc))
        return existing->bodyLine;
    int count = code_.count();
    bool separated = count > 0 && !trimCode(code_.text(count)).empty();
    std::string declaration =
        "Private Sub " + std::string(procName) + "(" + std::string(parameters) + ")";
    std::vector<std::string_view> lines;
    if (separated) lines.push_back("");
    lines.insert(lines.end(), {declaration, "", "End Sub"});
    code_.insertProvisional(count + 1, lines);
    partition_.reset();
    changed(count + 1, 0, static_cast<int>(lines.size()), false);
    return count + 1 + (separated ? 1 : 0);
}

void ModuleCode::changed(int firstLine, int removedCount, int insertedCount, bool changesFile) {
    bool paneMoved = pane_->linesChanged(firstLine, removedCount, insertedCount);
    component_.codeChanged(firstLine, removedCount, insertedCount, changesFile);
    if (paneMoved) pane_->changed();
}

}  // namespace vbide::model
