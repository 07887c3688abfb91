#pragma once

#include <QTimer>
#include <QWidget>
#include <string>
#include <vector>

#include "vbide/api/code.h"
#include "vbide/gui/code_objects.h"
#include "vbide/model/model_listener.h"

class QComboBox;
class QPlainTextEdit;
class QTextCursor;

namespace vbide::model {
class ModuleCode;
class Pane;
}  // namespace vbide::model

namespace vbide::gui {

class ListOnOpen;

// The inside of a code window: the object and procedure boxes over an editor that
// is bound both ways to the module and its pane. Typing edits the module line by
// line, so hidden member attributes stay with their lines; lines an add-in inserts,
// deletes or replaces show at once, with the caret kept on its text and the top
// line kept. Selection, top line and the number of visible lines go to the pane,
// and what an add-in sets there shows in the editor. What one command of an add-in
// changes is one step of the editor's undo, and the editor has the keyboard focus again
// when the command is over.
//
// The object box holds "(General)" and the objects of the code (the form, its
// controls); the procedure box the events of the chosen object (those with a
// procedure in bold), or for "(General)" the declarations and the other procedures.
// Choosing an object goes to its default event's procedure, choosing an event to its
// procedure; a missing one is made as the IDE makes it. Both boxes follow the caret.
class CodeView : public QWidget, public model::ModelListener {
    Q_OBJECT

public:
    explicit CodeView(model::ModuleCode& module, QWidget* parent = nullptr);
    ~CodeView() override;

    QPlainTextEdit& editor() { return *editor_; }
    QComboBox& objectBox();
    QComboBox& procedureBox();

    void codeLinesChanged(CodeModule& module, int firstLine, int removedCount,
                          int insertedCount) override;
    void codePaneChanged(CodePane& pane) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    model::Pane& pane();
    void loadText();
    void showLineChange(int firstLine, int removedCount, int insertedCount);
    void beginUndoStep(QTextCursor& cursor);
    void commandEnded(quint64 run);
    void showPaneState();
    void writeEdit(int position, int added);
    void writeLines(int firstLine, const std::vector<std::string>& oldLines,
                    const std::vector<std::string>& newLines);
    void writePaneState();
    void writeVisibleLines();
    Selection editorSelection() const;
    int documentPosition(int line, int column) const;
    void showCurrentProcedure();
    void fillObjects();
    void fillProcedures();
    void objectChosen(int index);
    void procedureChosen(int index);
    void goToLine(int line);
    // The object of the object box; nullptr for "(General)".
    const CodeObject* chosenObject() const;

    model::ModuleCode& module_;
    ListOnOpen* objects_;
    ListOnOpen* procedures_;
    std::vector<CodeObject> objectList_;
    QPlainTextEdit* editor_;
    // Set while one side is being brought in line with the other, so that the
    // change does not echo back.
    bool syncing_ = false;
    int blockCount_ = 1;
    int caretLine_ = 0;
    // The add-in command whose changes the last undo step holds; 0 for none.
    quint64 undoRun_ = 0;
    QTimer procedureLater_;
};

}  // namespace vbide::gui
