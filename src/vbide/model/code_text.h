#pragma once

// The lines a code window shows, with the hidden member attributes read after
// them. A line's attributes stay with it through edits and are written after the
// end of its logical line, so they follow the member's declaration with all its
// continuation lines.
//
// Lines read from the file are views into the file's bytes, which the code keeps;
// a line that is inserted or replaced keeps its text in a pool of its own. So
// loading a module makes no copy per line.

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "vbide/model/text_lines.h"

namespace vbide::model {

struct CodeLine {
    std::string_view text;
    LineEnd end = LineEnd::None;  // None: the file's usual line end
    std::unique_ptr<std::vector<TextLine>> attributes;
};

class CodeText {
public:
    CodeText() = default;
    CodeText(CodeText&&) = default;
    CodeText& operator=(CodeText&&) = default;

    // Lines count from 1.
    int count() const { return static_cast<int>(lines_.size()); }
    std::string_view text(int line) const { return lines_[index(line)].text; }
    const std::vector<CodeLine>& lines() const { return lines_; }

    // Reading a file: the bytes the views of appendRead point into, a visible
    // line, or a hidden attribute line that belongs to the member declared on the
    // logical line read last.
    void keep(std::shared_ptr<const std::string> bytes) { source_ = std::move(bytes); }
    void reserve(std::size_t lines) { lines_.reserve(lines); }
    void appendRead(LineView line);
    void appendAttributeRead(TextLine line);

    void insert(int before, std::vector<std::string> texts);
    // Removed lines take their attributes with them, as the IDE's members do.
    void erase(int first, int count);
    // The first piece keeps the line's own end and attributes.
    void replace(int line, std::vector<std::string> texts);

    void write(TextWriter& out) const;

private:
    static std::size_t index(int line) { return static_cast<std::size_t>(line - 1); }
    std::string_view store(std::string text);
    // next was read right after line, and both are still as they were read.
    bool followsInFile(const CodeLine& line, const CodeLine& next) const;

    std::shared_ptr<const std::string> source_;
    // Texts made by edits; a deque never moves what it holds.
    std::deque<std::string> edited_;
    std::vector<CodeLine> lines_;
    std::size_t logicalStart_ = 0;  // first line of the logical line read last
};

}  // namespace vbide::model
