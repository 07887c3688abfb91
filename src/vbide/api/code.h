#pragma once

#include <string>
#include <string_view>

#include "vbide/api/enums.h"

namespace vbide {

class CodePane;
class VBComponent;

// A window of the IDE. Positions and sizes are in pixels.
class Window {
public:
    virtual ~Window() = default;
    virtual std::string caption() const = 0;
    virtual WindowType type() const = 0;
    virtual bool visible() const = 0;
    virtual void setVisible(bool visible) = 0;
    virtual int left() const = 0;
    virtual int top() const = 0;
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual void setLeft(int left) = 0;
    virtual void setTop(int top) = 0;
    virtual void setWidth(int width) = 0;
    virtual void setHeight(int height) = 0;
    virtual void setFocus() = 0;
    virtual void close() = 0;
};

struct ProcedureRef {
    std::string name;  // empty in the declarations section
    ProcKind kind = ProcKind::Proc;
};

// The code of a component as the code window shows it: header, designer block and
// attribute lines hidden. Lines count from 1; texts are Windows-1252 bytes.
class CodeModule {
public:
    virtual ~CodeModule() = default;
    virtual VBComponent& parent() = 0;
    virtual std::string name() const = 0;
    virtual int countOfLines() const = 0;
    virtual int countOfDeclarationLines() const = 0;
    // count lines from startLine joined by CR LF, without a final CR LF.
    virtual std::string lines(int startLine, int count) const = 0;
    // Inserts before line (countOfLines() + 1 appends); CR LF in text makes several lines.
    virtual void insertLines(int line, std::string_view text) = 0;
    virtual void deleteLines(int startLine, int count = 1) = 0;
    virtual void replaceLine(int line, std::string_view text) = 0;
    // Unknown names, or a kind the procedure lacks, raise error 35.
    virtual int procStartLine(std::string_view procName, ProcKind kind) const = 0;
    virtual int procBodyLine(std::string_view procName, ProcKind kind) const = 0;
    virtual int procCountLines(std::string_view procName, ProcKind kind) const = 0;
    // A line outside 1..countOfLines() raises error 9.
    virtual ProcedureRef procOfLine(int line) const = 0;
    virtual CodePane& codePane() = 0;
};

struct Selection {
    int startLine = 0;
    int startColumn = 0;
    int endLine = 0;
    int endColumn = 0;

    bool isCaret() const { return startLine == endLine && startColumn == endColumn; }
    friend bool operator==(const Selection&, const Selection&) = default;
};

// The code window of a module. Lines and columns count from 1; an empty selection
// is the caret.
class CodePane {
public:
    virtual ~CodePane() = default;
    virtual Selection getSelection() const = 0;
    virtual void setSelection(const Selection& selection) = 0;
    virtual int topLine() const = 0;
    virtual void setTopLine(int line) = 0;
    virtual int countOfVisibleLines() const = 0;
    virtual Window& window() = 0;
    virtual CodeModule& codeModule() = 0;
    virtual void show() = 0;
};

}  // namespace vbide
