/*
 * Stores a module's lines in a gap buffer and writes them back in as few pieces as their bytes
 * allow. Reading appends views into the file's bytes; edits move the gap to the place of the
 * change and put new text in a pool whose blocks stay where they are. Reading must be finished
 * before the first edit, because appendRead works on the raw vector and sets the gap empty at its
 * end. Provisional runs and the byte totals are kept up by each edit, so write can skip the former
 * and writtenSizeBound can answer without a pass over the lines.
 */
#include "vbide/model/code_text.h"

#include <algorithm>
#include <cstring>

#include "vbide/model/vb_syntax.h"

namespace vbide::model {

namespace {

constexpr std::size_t kEditedBlockSize = 64 * 1024;
constexpr std::size_t kLongestEnd = 2;

}  // namespace

void CodeText::setText(CodeLine& line, std::string_view text) {
    line.endBytes = line.end == LineEnd::None ? LineEnd::CrLf : line.end;
    std::string_view endText = lineEndText(line.endBytes);
    std::size_t size = text.size() + endText.size();
    // What is left of the old block is abandoned, not freed, since earlier lines still point into
    // it. A text larger than a normal block gets a block of exactly its size.
    if (size > editedFree_) {
        editedFree_ = std::max(kEditedBlockSize, size);
        editedNext_ =
            edited_.emplace_back(std::make_unique_for_overwrite<char[]>(editedFree_)).get();
    }
    char* at = editedNext_;
    std::memcpy(at, text.data(), text.size());
    // At most two bytes, put by hand: a call to copy them costs more than they do.
    char* end = at + text.size();
    if (!endText.empty()) end[0] = endText[0];
    if (endText.size() == kLongestEnd) end[1] = endText[1];
    editedNext_ += size;
    editedFree_ -= size;
    line.text = {at, text.size()};
}

void CodeText::appendRead(LineView line) {
    // A line after a continued one belongs to the same logical line, so logicalStart_ stays on the
    // declaration's first line, where appendAttributeRead hangs the attributes.
    if (lines_.empty() || !continuesOnNextLine(lines_.back().text)) logicalStart_ = lines_.size();
    lines_.push_back({line.text, CodeLine::kNoAttributes, 0, line.end, line.end});
    textBytes_ += line.text.size();
    gapStart_ = gapEnd_ = lines_.size();
}

// Needs at least one line read before it. The list is made at the first attribute, so lines
// without attributes cost just the marker.
void CodeText::appendAttributeRead(TextLine line) {
    std::uint32_t& attributes = lines_[logicalStart_].attributes;
    if (attributes == CodeLine::kNoAttributes) {
        attributes = static_cast<std::uint32_t>(attributeLists_.size());
        attributeLists_.emplace_back();
    }
    attributeBytes_ += line.text.size() + kLongestEnd;
    attributeLists_[attributes].push_back(std::move(line));
}

// May reallocate lines_, so references to lines do not survive it. With 100 lines, no gap and 3 to
// insert, it grows by max(3, 164) = 164 slots. A size of 0 just moves the gap.
void CodeText::openGap(std::size_t i, std::size_t size) {
    auto storage = [&](std::size_t at) { return lines_.begin() + static_cast<std::ptrdiff_t>(at); };
    if (gapSize() < size) {
        // Room for as many lines again: the add-in's tools, which insert blocks into
        // every procedure, then move a module's lines to a new place once, not twice.
        std::size_t grow = std::max(size - gapSize(), lines_.size() + 64);
        // One copy of every line: those after the gap go straight to their new place.
        std::vector<CodeLine> grown;
        grown.reserve(lines_.size() + grow);
        grown.insert(grown.end(), lines_.begin(), storage(gapEnd_));
        grown.resize(gapEnd_ + grow);
        grown.insert(grown.end(), storage(gapEnd_), lines_.end());
        lines_ = std::move(grown);
        gapEnd_ += grow;
    }
    if (i < gapStart_) {
        std::move_backward(storage(i), storage(gapStart_), storage(gapEnd_));
        gapEnd_ -= gapStart_ - i;
        gapStart_ = i;
    } else if (i > gapStart_) {
        std::size_t moved = i - gapStart_;
        std::move(storage(gapEnd_), storage(gapEnd_ + moved), storage(gapStart_));
        gapStart_ += moved;
        gapEnd_ += moved;
    }
}

void CodeText::insert(int before, const std::vector<std::string_view>& texts) {
    std::size_t i = index(before);
    // Splitting a run makes it permanent; inserting at either edge of one leaves it provisional.
    if (i > 0 && i < static_cast<std::size_t>(count()) && at(i).provisional != 0 &&
        at(i - 1).provisional == at(i).provisional) {
        makePermanent(i);
    }
    openGap(i, texts.size());
    for (std::string_view text : texts) {
        CodeLine& line = lines_[gapStart_++];
        // The slot may still hold the attributes or provisional mark of a line that was moved or
        // erased.
        line = CodeLine{};
        setText(line, text);
        textBytes_ += text.size();
    }
}

void CodeText::insertProvisional(int before, const std::vector<std::string_view>& texts) {
    insert(before, texts);
    // The number wraps from 65535 to 0, which marks permanent lines, so 0 is skipped. A new number
    // per call keeps neighbouring runs apart.
    if (++lastProvisional_ == 0) ++lastProvisional_;
    for (std::size_t i = index(before); i < index(before) + texts.size(); ++i)
        at(i).provisional = lastProvisional_;
}

void CodeText::makePermanent(std::size_t i) {
    // Copied by value, because the loop below clears the mark of line i itself. Searching both
    // ways finds the whole run, since edits inside a run dissolve it.
    std::uint16_t run = at(i).provisional;
    std::size_t first = i;
    while (first > 0 && at(first - 1).provisional == run)
        --first;
    for (std::size_t j = first; j < static_cast<std::size_t>(count()) && at(j).provisional == run;
         ++j) {
        at(j).provisional = 0;
    }
}

void CodeText::erase(int first, int count) {
    for (int line = first; line < first + count; ++line) {
        if (at(index(line)).provisional != 0) makePermanent(index(line));
        textBytes_ -= at(index(line)).text.size();
    }
    // The gap now ends right before the first erased line, so widening it by count swallows them
    // without moving anything. Their attribute lists stay in attributeLists_, unreferenced.
    openGap(index(first), 0);
    gapEnd_ += static_cast<std::size_t>(count);
}

void CodeText::replace(int line, std::string_view text) {
    CodeLine& replaced = at(index(line));
    if (replaced.provisional != 0) makePermanent(index(line));
    // For a shorter text the unsigned difference wraps, but the sum still comes out right. It must
    // be taken before setText overwrites the old size.
    textBytes_ += text.size() - replaced.text.size();
    setText(replaced, text);
}

bool CodeText::runsOn(const CodeLine& line, const CodeLine& next, const TextWriter& out) {
    // Provisional lines are not written, so no run holds one.
    if (next.provisional != 0 || line.endBytes != out.endAfter(line.end)) return false;
    return next.text.data() ==
           line.text.data() + line.text.size() + lineEndText(line.endBytes).size();
}

void CodeText::write(TextWriter& out) const {
    std::vector<const CodeLine*> pending;
    auto flush = [&] {
        for (const CodeLine* owner : pending) {
            for (const TextLine& attribute : attributeLists_[owner->attributes])
                out.add(attribute);
        }
        pending.clear();
    };
    // Lines that lie one after the other, in the file's bytes or in the pool, go out in
    // one piece, line ends included.
    std::size_t count = lines_.size() - gapSize();
    for (std::size_t i = 0; i < count; ++i) {
        if (at(i).provisional != 0) continue;
        const char* runStart = at(i).text.data();
        for (;; ++i) {
            const CodeLine& line = at(i);
            if (line.attributes != CodeLine::kNoAttributes) pending.push_back(&line);
            // Attributes read with a declaration's first line wait until the line that ends the
            // logical line, so a run must stop there to let them out.
            bool attributesDue = !pending.empty() && !continuesOnNextLine(line.text);
            if (attributesDue || i + 1 == count || !runsOn(line, at(i + 1), out)) break;
        }
        // The piece spans the texts and the line ends between them; the last line's end is left to
        // the writer.
        const CodeLine& last = at(i);
        out.add(std::string_view(runStart, static_cast<std::size_t>(last.text.data() +
                                                                    last.text.size() - runStart)),
                last.end);
        if (!pending.empty() && !continuesOnNextLine(last.text)) flush();
    }
    // Reached with something pending when the code ends in a continued line.
    flush();
}

// Provisional lines and the attributes of erased lines are still counted, so the result can exceed
// what write adds.
std::size_t CodeText::writtenSizeBound() const {
    return textBytes_ + kLongestEnd * static_cast<std::size_t>(count()) + attributeBytes_;
}

}  // namespace vbide::model
