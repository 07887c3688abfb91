#pragma once

#include "vbide/api/code.h"
#include "vbide/model/ide_window.h"

namespace vbide::model {

class ModuleCode;

// The code pane of a module: selection, top line and the number of lines its
// window shows, which a desktop view binds to.
class Pane : public CodePane {
public:
    explicit Pane(ModuleCode& module);

    Selection getSelection() const override { return selection_; }
    // Puts the selection in order and scrolls it into view; lines outside the
    // module raise error 5.
    void setSelection(const Selection& selection) override;
    int topLine() const override { return topLine_; }
    // Below 1 raises error 380; beyond the last line lands on the last line.
    void setTopLine(int line) override;
    int countOfVisibleLines() const override { return visibleLines_; }
    Window& window() override { return window_; }
    CodeModule& codeModule() override;
    void show() override { window_.setFocus(); }

    IdeWindow& codeWindow() { return window_; }
    void setCountOfVisibleLines(int count);
    // After lines from firstLine on changed (removedCount went, insertedCount came): the
    // selection stays on its text, as an editor's caret does, and the selection and the
    // top line stay inside the module. True when they moved; the module tells the views
    // once they have the new lines (changed()).
    bool linesChanged(int firstLine, int removedCount, int insertedCount);
    // Tells the views that selection or top line moved.
    void changed();

private:
    int lastLine() const;

    ModuleCode& module_;
    IdeWindow window_;
    Selection selection_{1, 1, 1, 1};
    int topLine_ = 1;
    int visibleLines_ = 25;
};

}  // namespace vbide::model
