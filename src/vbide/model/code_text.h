#pragma once

// The lines a code window shows, with the hidden member attributes read after
// them. A line's attributes stay with it through edits and are written after the
// end of its logical line, so they follow the member's declaration with all its
// continuation lines.
//
// Lines read from the file are views into the file's bytes, which the code keeps;
// a line that is inserted or replaced keeps its text in a pool of its own, followed by
// its line end, as read lines are in the file's bytes. So loading a module makes no
// copy per line, an edit allocates nothing per line, and lines that lie one after the
// other, as read or as edits going down a module stored them, are written in one piece.
// The lines keep a gap where the last edit was, so that edits going down a module,
// as the add-in's tools make them, move only the lines between two edits.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "vbide/model/text_lines.h"

namespace vbide::model {

struct CodeLine {
    static constexpr std::uint32_t kNoAttributes = UINT32_MAX;

    std::string_view text;
    std::uint32_t attributes = kNoAttributes;  // index into the code's attribute lists
    // Not 0: one of the lines inserted together as provisional (see insertProvisional).
    std::uint16_t provisional = 0;
    LineEnd end = LineEnd::None;  // None: the file's usual line end
    // The line end whose bytes follow the text where it lies; None when unknown.
    LineEnd endBytes = LineEnd::None;
};

class CodeText {
public:
    CodeText() = default;
    CodeText(CodeText&&) = default;
    CodeText& operator=(CodeText&&) = default;

    // Lines count from 1.
    int count() const { return static_cast<int>(lines_.size() - gapSize()); }
    std::string_view text(int line) const { return at(index(line)).text; }

    // Reading a file: the bytes the views of appendRead point into, a visible
    // line, or a hidden attribute line that belongs to the member declared on the
    // logical line read last.
    void keep(std::shared_ptr<const std::string> bytes) { source_ = std::move(bytes); }
    void reserve(std::size_t lines) { lines_.reserve(lines); }
    void appendRead(LineView line);
    void appendAttributeRead(TextLine line);

    void insert(int before, const std::vector<std::string_view>& texts);
    // Lines that show like all others but are no part of the file until they are
    // edited: replacing one of them, inserting lines among them or removing some of
    // them makes them all lines of the file. The IDE's new empty event procedure is
    // such lines.
    void insertProvisional(int before, const std::vector<std::string_view>& texts);
    // Removed lines take their attributes with them, as the IDE's members do.
    void erase(int first, int count);
    // The line keeps its own end and attributes.
    void replace(int line, std::string_view text);

    void write(TextWriter& out) const;
    // At least the bytes write adds: each line with an end of two bytes.
    std::size_t writtenSizeBound() const;

private:
    static std::size_t index(int line) { return static_cast<std::size_t>(line - 1); }
    std::size_t gapSize() const { return gapEnd_ - gapStart_; }
    // The line at index i of the text, the gap left out.
    CodeLine& at(std::size_t i) { return lines_[i < gapStart_ ? i : i + gapSize()]; }
    const CodeLine& at(std::size_t i) const { return lines_[i < gapStart_ ? i : i + gapSize()]; }
    // Moves the gap to index i of the text and makes it at least size lines wide.
    void openGap(std::size_t i, std::size_t size);
    // Makes a copy of text in the pool the line's text, followed by the bytes of the
    // line's end: CR LF, as VB writes them, for a line without an end of its own.
    void setText(CodeLine& line, std::string_view text);
    // next is written right after line and lies right after line's text and the line
    // end out puts there: both go out in one piece.
    static bool runsOn(const CodeLine& line, const CodeLine& next, const TextWriter& out);
    // The provisional lines inserted with the one at index i become lines of the file.
    void makePermanent(std::size_t i);

    std::shared_ptr<const std::string> source_;
    // Texts made by edits, in blocks that never move.
    std::vector<std::unique_ptr<char[]>> edited_;
    char* editedNext_ = nullptr;  // the first free byte of the last block
    std::size_t editedFree_ = 0;
    std::vector<std::vector<TextLine>> attributeLists_;
    std::vector<CodeLine> lines_;  // the gap included
    std::size_t gapStart_ = 0;
    std::size_t gapEnd_ = 0;
    std::size_t logicalStart_ = 0;  // first line of the logical line read last
    // Kept as the text changes, so that writing needs no pass to size its buffer: the
    // bytes of the lines' texts, and of the attribute lines with their ends.
    std::size_t textBytes_ = 0;
    std::size_t attributeBytes_ = 0;
    std::uint16_t lastProvisional_ = 0;
};

}  // namespace vbide::model
