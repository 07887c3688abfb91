/*
 * Keeps the selection and top line of one code module within its lines and announces changes to
 * them. Setters notify at once; linesChanged only reports whether the pane moved, and ModuleCode
 * calls changed after the component has heard of the edit.
 */
#include "vbide/model/pane.h"

#include <algorithm>

#include "runtime/vb_error.h"
#include "vbide/model/component.h"
#include "vbide/model/ide.h"
#include "vbide/model/module_code.h"
#include "vbide/model/project.h"

namespace vbide::model {

using runtime::VbError;
namespace vberr = runtime::vberr;

Pane::Pane(ModuleCode& module)
    : module_(module), window_(module.component(), WindowType::CodeWindow, [&module] {
          // Names are read at each call, so a renamed project or component shows up without
          // rebuilding the window.
          Component& component = module.component();
          return component.owner().name() + " - " + component.name() + " (Code)";
      }) {}

CodeModule& Pane::codeModule() {
    return module_;
}

int Pane::lastLine() const {
    return std::max(1, module_.countOfLines());
}

void Pane::changed() {
    module_.component().ide().listeners().notify(
        [this](ModelListener& listener) { listener.codePaneChanged(*this); });
}

void Pane::setSelection(const Selection& selection) {
    Selection ordered = selection;
    // A selection made backwards is turned round, so the stored start never lies after the end.
    if (ordered.endLine < ordered.startLine ||
        (ordered.endLine == ordered.startLine && ordered.endColumn < ordered.startColumn)) {
        std::swap(ordered.startLine, ordered.endLine);
        std::swap(ordered.startColumn, ordered.endColumn);
    }
    if (ordered.startLine < 1 || ordered.endLine > lastLine() || ordered.startColumn < 1 ||
        ordered.endColumn < 1) {
        throw VbError(vberr::InvalidCall);
    }
    selection_ = ordered;
    // Scrolls only when the start is out of view, and then puts it at the top.
    if (selection_.startLine < topLine_ || selection_.startLine >= topLine_ + visibleLines_) {
        topLine_ = selection_.startLine;
    }
    changed();
}

void Pane::setTopLine(int line) {
    if (line < 1) throw VbError(vberr::InvalidPropertyValue);
    topLine_ = std::min(line, lastLine());
    changed();
}

void Pane::setCountOfVisibleLines(int count) {
    visibleLines_ = std::max(1, count);
    changed();
}

bool Pane::linesChanged(int firstLine, int removedCount, int insertedCount) {
    // Lines above the edit stay where they are, and stay within the code: the add-in's
    // edits go down a module below a selection that stays on top.
    if (selection_.endLine < firstLine && topLine_ < firstLine) return false;
    int last = lastLine();
    auto follow = [&](int line) {
        if (line >= firstLine + removedCount) {
            line += insertedCount - removedCount;
        } else if (line >= firstLine + insertedCount) {
            line = std::max(firstLine, firstLine + insertedCount - 1);  // its line went
        }
        return std::clamp(line, 1, last);
    };
    Selection clamped = selection_;
    clamped.startLine = follow(clamped.startLine);
    clamped.endLine = follow(clamped.endLine);
    // The top line does not follow the edit; it is only kept within the code.
    int top = std::min(topLine_, last);
    if (clamped == selection_ && top == topLine_) return false;
    selection_ = clamped;
    topLine_ = top;
    return true;
}

}  // namespace vbide::model
