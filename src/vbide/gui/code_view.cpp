/*
 * Keeps a text editor and a module in step in both directions, under two boxes for objects and
 * procedures. Typing reaches writeEdit, which writes the changed lines to the module; changes made
 * to the module elsewhere arrive in codeLinesChanged and enter the document through
 * showLineChange. Selection and top line travel likewise through writePaneState and showPaneState.
 * All of these set syncing_, so that the echo from the other side is ignored. blockCount_ holds
 * the editor's line count before the next change, and writeEdit depends on it being current.
 */
#include "vbide/gui/code_view.h"

#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextBlock>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <map>

#include "runtime/ansi.h"
#include "runtime/command_run.h"
#include "runtime/vb_error.h"
#include "runtime/vb_string.h"
#include "runtime/window_registry.h"
#include "vbide/gui/code_highlighter.h"
#include "vbide/gui/code_navigation.h"
#include "vbide/gui/control_events.h"
#include "vbide/model/component.h"
#include "vbide/model/ide.h"
#include "vbide/model/module_code.h"
#include "vbide/model/pane.h"

namespace vbide::gui {

namespace {

constexpr auto kGeneral = "(General)";
constexpr auto kDeclarations = "(Declarations)";

// Lines of the module as the editor holds them: one line break between lines.
QString editorLines(const model::ModuleCode& module, int firstLine, int count) {
    if (count <= 0) return {};
    QString text = runtime::fromAnsi(module.lines(firstLine, count));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

// Whether every character of the font is drawn equally wide. The metrics tell, not the
// font's flag: fontconfig leaves some monospaced fonts unmarked (Noto Sans Mono is one),
// and those read as proportional through QFontInfo.
bool drawsFixedPitch(const QFont& font) {
    QFontMetricsF metrics(font);
    qreal width = metrics.horizontalAdvance(QLatin1Char('W'));
    const QString others = QStringLiteral("il1. m_");
    // The sample mixes narrow characters, a blank and a wide m; a single width that differs from
    // that of W rules the font out.
    return width > 0 && std::all_of(others.begin(), others.end(),
                                    [&](QChar c) { return metrics.horizontalAdvance(c) == width; });
}

// The system's fixed font when it is drawn so on this machine, else the first family
// marked fixed pitch that is; the system's font when there is none.
QFont codeFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(10);
    if (drawsFixedPitch(font)) return font;
    for (const QString& family : QFontDatabase::families()) {
        if (!QFontDatabase::isFixedPitch(family)) continue;
        QFont candidate(family, 10);
        if (drawsFixedPitch(candidate)) return candidate;
    }
    return font;
}

// Takes the lines from "from" up to but not including "to", with no break after the last: of a, b,
// c, the range 1 to 3 gives b, CR LF, c.
std::string joined(const std::vector<std::string>& lines, std::size_t from, std::size_t to) {
    std::string text;
    for (std::size_t i = from; i < to; ++i) {
        if (i > from) text += "\r\n";
        text += lines[i];
    }
    return text;
}

}  // namespace

// A box that makes its list when it opens, not at every edit or caret move; in
// between it holds only what it shows.
class ListOnOpen : public QComboBox {
public:
    using QComboBox::QComboBox;
    std::function<void()> beforePopup;

    void showPopup() override {
        // Must run before the base class opens the list, or the popup would show the old entries.
        if (beforePopup) beforePopup();
        QComboBox::showPopup();
    }
    void showOnly(const QString& text) {
        clear();
        addItem(text);
    }
};

CodeView::CodeView(model::ModuleCode& module, QWidget* parent)
    : QWidget(parent),
      module_(module),
      objects_(new ListOnOpen(this)),
      procedures_(new ListOnOpen(this)),
      editor_(new QPlainTextEdit(this)) {
    setProperty(runtime::kWindowClassProperty, QStringLiteral("CodeWindow"));
    auto* boxes = new QHBoxLayout;
    boxes->setContentsMargins(0, 0, 0, 0);
    boxes->setSpacing(2);
    boxes->addWidget(objects_, 1);
    boxes->addWidget(procedures_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 2, 0, 0);
    layout->setSpacing(2);
    layout->addLayout(boxes);
    layout->addWidget(editor_, 1);

    objects_->showOnly(QString::fromLatin1(kGeneral));
    procedures_->showOnly(QString::fromLatin1(kDeclarations));
    objects_->beforePopup = [this] { fillObjects(); };
    procedures_->beforePopup = [this] { fillProcedures(); };
    // activated is sent for a choice by the user, not for changes made by code, so showOnly and
    // the fill methods do not set off these two slots.
    connect(objects_, &QComboBox::activated, this, &CodeView::objectChosen);
    connect(procedures_, &QComboBox::activated, this, &CodeView::procedureChosen);

    editor_->setFont(codeFont());
    // Without wrapping, each line of the module takes one row, so the scroll bar's value is the
    // top line less one. The pane methods count on that.
    editor_->setLineWrapMode(QPlainTextEdit::NoWrap);
    editor_->setTabStopDistance(4 * editor_->fontMetrics().horizontalAdvance(QLatin1Char(' ')));
    // The number of visible lines depends on the viewport's height, which eventFilter watches for
    // this view.
    editor_->viewport()->installEventFilter(this);
    setFocusProxy(editor_);
    // The document becomes the highlighter's parent and deletes it.
    new CodeHighlighter(editor_->document());

    loadText();
    connect(editor_->document(), &QTextDocument::contentsChange, this,
            [this](int position, int, int added) {
                if (!syncing_) writeEdit(position, added);
            });
    // An add-in that edits line after line moves the caret as often; the procedure
    // box catches up once it is done.
    procedureLater_.setSingleShot(true);
    connect(&procedureLater_, &QTimer::timeout, this, &CodeView::showCurrentProcedure);
    connect(editor_, &QPlainTextEdit::cursorPositionChanged, this, [this] {
        if (syncing_) {
            procedureLater_.start(0);
            return;
        }
        writePaneState();
        showCurrentProcedure();
    });
    connect(editor_, &QPlainTextEdit::selectionChanged, this, [this] {
        if (!syncing_) writePaneState();
    });
    connect(editor_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (!syncing_) writePaneState();
    });
    connect(&runtime::commandRuns(), &runtime::CommandRuns::ended, this, &CodeView::commandEnded);
    module_.component().ide().addListener(*this);
    showPaneState();
    showCurrentProcedure();
}

CodeView::~CodeView() {
    // The IDE would go on calling a destroyed view otherwise. The module, its component and the
    // IDE must therefore outlive this object.
    module_.component().ide().removeListener(*this);
}

model::Pane& CodeView::pane() {
    return module_.pane();
}

void CodeView::loadText() {
    // Setting the text reports a change of the document; without the guard writeEdit would send
    // the whole text back to the module.
    QScopedValueRollback<bool> guard(syncing_, true);
    // This also clears the editor's undo history.
    editor_->setPlainText(editorLines(module_, 1, module_.countOfLines()));
    blockCount_ = editor_->document()->blockCount();
}

void CodeView::codeLinesChanged(CodeModule& module, int firstLine, int removedCount,
                                int insertedCount) {
    // While syncing_ is set, the change comes from this editor's own typing and is already on the
    // screen.
    if (&module != &module_ || syncing_) return;
    showLineChange(firstLine, removedCount, insertedCount);
}

void CodeView::codePaneChanged(CodePane& changed) {
    if (&changed != &pane() || syncing_) return;
    showPaneState();
}

// The editor's text cursors move with the text, so the caret stays on its line;
// the top line is kept as it was.
void CodeView::showLineChange(int firstLine, int removedCount, int insertedCount) {
    QScopedValueRollback<bool> guard(syncing_, true);
    QTextDocument& document = *editor_->document();
    int count = module_.countOfLines();
    // The module has already changed, so its earlier size is worked out: 3 lines now, 3 inserted
    // and 0 removed make 0 before. The editor shows an empty module as one empty line, which has
    // to be replaced and not pushed down.
    bool wasEmpty = count - insertedCount + removedCount == 0;
    QString inserted = editorLines(module_, firstLine, insertedCount);
    int top = editor_->verticalScrollBar()->value();
    int left = editor_->horizontalScrollBar()->value();

    QTextCursor cursor(&document);
    beginUndoStep(cursor);
    if (count == 0 || wasEmpty) {
        cursor.select(QTextCursor::Document);
        cursor.insertText(inserted);
    } else if (removedCount > 0) {
        QTextBlock from = document.findBlockByNumber(firstLine - 1);
        QTextBlock to = document.findBlockByNumber(firstLine + removedCount - 2);
        int start = from.position();
        // A block's length includes its line break; the 1 taken off leaves the break in place for
        // the inserted text.
        int end = to.position() + to.length() - 1;
        if (insertedCount == 0) {
            // The removed lines take one line break with them.
            if (to.next().isValid()) {
                ++end;
            } else if (start > 0) {
                --start;
            }
        }
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        cursor.insertText(inserted);
    } else if (QTextBlock at = document.findBlockByNumber(firstLine - 1); at.isValid()) {
        // The new lines go in front of the line now at that place, and the added break pushes it
        // down.
        cursor.setPosition(at.position());
        cursor.insertText(inserted + QLatin1Char('\n'));
    } else {
        // There is no line at that place, so the text is appended and the break has to come before
        // it.
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(QLatin1Char('\n') + inserted);
    }
    cursor.endEditBlock();
    // writeEdit does not run for this change, so the count it starts from next time is brought up
    // to date here.
    blockCount_ = document.blockCount();
    editor_->verticalScrollBar()->setValue(top);
    editor_->horizontalScrollBar()->setValue(left);
    // The caret may have moved with the text, so the pane is told where it is now.
    writePaneState();
}

// The changes of one command join the undo step its first change began; a change
// outside a command is a step of its own.
void CodeView::beginUndoStep(QTextCursor& cursor) {
    // 0 means that no command is running. Two changes in run 7 become one undo step, while a
    // change in run 8 starts a new one.
    quint64 run = runtime::commandRuns().current();
    if (run != 0 && run == undoRun_) {
        cursor.joinPreviousEditBlock();
    } else {
        cursor.beginEditBlock();
    }
    // commandEnded compares this too, to tell whether the command that ended changed this view.
    undoRun_ = run;
}

// After a command that changed the active code window, typing goes on there.
void CodeView::commandEnded(quint64 run) {
    if (run != undoRun_ || module_.component().ide().activeCodePane() != &pane()) return;
    editor_->activateWindow();
    editor_->setFocus(Qt::OtherFocusReason);
}

void CodeView::showPaneState() {
    QScopedValueRollback<bool> guard(syncing_, true);
    Selection selection = pane().getSelection();
    QTextCursor cursor(editor_->document());
    // The first position sets the anchor and the second, with KeepAnchor, the caret, so the caret
    // ends up at the selection's end.
    cursor.setPosition(documentPosition(selection.startLine, selection.startColumn));
    cursor.setPosition(documentPosition(selection.endLine, selection.endColumn),
                       QTextCursor::KeepAnchor);
    editor_->setTextCursor(cursor);
    editor_->verticalScrollBar()->setValue(pane().topLine() - 1);
}

// Line and column count from 1 and are brought into range. In a line "abc" the block length is 4,
// so column 9 becomes offset 3, just after the c; a line past the end becomes the last one.
int CodeView::documentPosition(int line, int column) const {
    const QTextDocument& document = *editor_->document();
    int block = std::clamp(line - 1, 0, document.blockCount() - 1);
    QTextBlock text = document.findBlockByNumber(block);
    return text.position() + std::clamp(column - 1, 0, text.length() - 1);
}

// The start is the smaller position whichever way the user selected, so the direction is lost. A
// position 4 characters into a block gives column 5.
Selection CodeView::editorSelection() const {
    QTextCursor cursor = editor_->textCursor();
    const QTextDocument& document = *editor_->document();
    auto place = [&](int position) {
        QTextBlock block = document.findBlock(position);
        return std::pair{block.blockNumber() + 1, position - block.position() + 1};
    };
    auto [startLine, startColumn] = place(cursor.selectionStart());
    auto [endLine, endColumn] = place(cursor.selectionEnd());
    return {startLine, startColumn, endLine, endColumn};
}

void CodeView::writeEdit(int position, int added) {
    QScopedValueRollback<bool> guard(syncing_, true);
    const QTextDocument& document = *editor_->document();
    int blocks = document.blockCount();
    int first = document.findBlock(position).blockNumber();
    QTextBlock last = document.findBlock(position + added);
    // The end of the change can lie past the last block, in which case the last block is taken.
    int newCount = (last.isValid() ? last.blockNumber() : blocks - 1) - first + 1;
    int oldCount = newCount - (blocks - blockCount_);
    blockCount_ = blocks;
    int modelCount = module_.countOfLines();
    if (first < 0 || oldCount < 0 || first + oldCount > modelCount) {
        // A change the document reported in a way that does not add up: compare all.
        first = 0;
        oldCount = modelCount;
        newCount = blocks;
    }
    std::vector<std::string> oldLines;
    // The editor no longer has the old text, so it is read from the module, which has not been
    // written yet.
    for (int line = first + 1; line <= first + oldCount; ++line)
        oldLines.push_back(module_.lines(line, 1));
    std::vector<std::string> newLines;
    QTextBlock block = document.findBlockByNumber(first);
    for (int i = 0; i < newCount && block.isValid(); ++i, block = block.next())
        newLines.push_back(runtime::toAnsi(block.text()));
    // An empty module shows as one empty line.
    if (modelCount == 0 && blocks == 1 && newLines == std::vector<std::string>{""}) return;
    try {
        writeLines(first + 1, oldLines, newLines);
    } catch (const runtime::VbError&) {
        // The module refused the edit (it cannot be changed); show it as it is.
        loadText();
    }
}

// Only the lines between the unchanged head and tail are written, so a line that
// moves down as a whole keeps its hidden attributes.
void CodeView::writeLines(int firstLine, const std::vector<std::string>& oldLines,
                          const std::vector<std::string>& newLines) {
    // With old lines A, B, C and new lines A, X, B, C, the head is 1 and the tail 2. No old line
    // and one new line remain between them, so X is inserted at firstLine + 1 and nothing else is
    // touched.
    std::size_t shorter = std::min(oldLines.size(), newLines.size());
    std::size_t head = 0;
    while (head < shorter && oldLines[head] == newLines[head])
        ++head;
    std::size_t tail = 0;
    // The bound keeps head and tail from sharing a line. Going from a, a to a, the head takes the
    // one new line and the tail must stay 0; otherwise the unsigned subtraction below would wrap
    // round.
    while (tail < shorter - head &&
           oldLines[oldLines.size() - 1 - tail] == newLines[newLines.size() - 1 - tail]) {
        ++tail;
    }
    std::size_t oldMiddle = oldLines.size() - head - tail;
    std::size_t newMiddle = newLines.size() - head - tail;
    int line = firstLine + static_cast<int>(head);
    // Lines present on both sides are replaced in place, and the surplus is inserted or deleted
    // after them. A change of format alone leaves both lists equal and writes nothing.
    std::size_t paired = std::min(oldMiddle, newMiddle);
    for (std::size_t i = 0; i < paired; ++i) {
        if (oldLines[head + i] != newLines[head + i])
            module_.replaceLine(line + static_cast<int>(i), newLines[head + i]);
    }
    if (newMiddle > oldMiddle) {
        module_.insertLines(line + static_cast<int>(paired),
                            joined(newLines, head + paired, head + newMiddle));
    } else if (oldMiddle > newMiddle) {
        module_.deleteLines(line + static_cast<int>(paired),
                            static_cast<int>(oldMiddle - newMiddle));
    }
}

void CodeView::writePaneState() {
    // The pane reports its changes to this view as well; the guard keeps codePaneChanged from
    // setting the editor again in the middle of a caret move.
    QScopedValueRollback<bool> guard(syncing_, true);
    try {
        Selection selection = editorSelection();
        // Selection and top line are set when they differ, so a signal that changes neither leaves
        // the pane alone.
        if (selection != pane().getSelection()) pane().setSelection(selection);
        int top = editor_->verticalScrollBar()->value() + 1;
        if (top != pane().topLine()) pane().setTopLine(top);
    } catch (const runtime::VbError&) {
        // The editor shows a line the module does not have yet; the next edit syncs.
    }
}

void CodeView::writeVisibleLines() {
    QScopedValueRollback<bool> guard(syncing_, true);
    int lineHeight = std::max(1, editor_->fontMetrics().lineSpacing());
    // A viewport 400 high with lines of 16 shows 25. Both lower limits of 1 matter: one prevents a
    // division by zero, the other a count of no lines in a very low window.
    int visible = std::max(1, editor_->viewport()->height() / lineHeight);
    if (visible != pane().countOfVisibleLines()) pane().setCountOfVisibleLines(visible);
}

bool CodeView::eventFilter(QObject* watched, QEvent* event) {
    // The event is passed on afterwards, so the editor still handles its own resize.
    if (watched == editor_->viewport() && event->type() == QEvent::Resize) writeVisibleLines();
    return QWidget::eventFilter(watched, event);
}

QComboBox& CodeView::objectBox() {
    return *objects_;
}

QComboBox& CodeView::procedureBox() {
    return *procedures_;
}

void CodeView::showCurrentProcedure() {
    int line = editor_->textCursor().blockNumber() + 1;
    // Moving along one line leaves the boxes alone; they are worked out again when the caret
    // reaches another line.
    if (line == caretLine_) return;
    caretLine_ = line;
    std::string procedure;
    if (line <= module_.countOfLines()) procedure = module_.procOfLine(line).name;
    QString object = QString::fromLatin1(kGeneral);
    QString shown = QString::fromLatin1(kDeclarations);
    if (!procedure.empty()) {
        shown = runtime::fromAnsi(procedure);
        // Kept in the member and not in a local, because the handled event below points into this
        // list.
        objectList_ = codeObjects(module_.component());
        if (auto handled = eventOfProcedure(objectList_, procedure)) {
            object = runtime::fromAnsi(handled->object->name);
            shown = runtime::fromAnsi(handled->event);
        }
    }
    objects_->showOnly(object);
    procedures_->showOnly(shown);
}

void CodeView::fillObjects() {
    QString current = objects_->currentText();
    objectList_ = codeObjects(module_.component());
    objects_->clear();
    objects_->addItem(QString::fromLatin1(kGeneral));
    for (const CodeObject& object : objectList_)
        objects_->addItem(runtime::fromAnsi(object.name));
    // findText gives -1 for an object that is gone, and the box then falls back to the first
    // entry, "(General)".
    objects_->setCurrentIndex(std::max(0, objects_->findText(current)));
}

// Null for "(General)", which is not in the list. The pointer goes into objectList_ and is no
// longer good once that is filled again.
const CodeObject* CodeView::chosenObject() const {
    std::string name = runtime::toAnsi(objects_->currentText());
    for (const CodeObject& object : objectList_) {
        if (object.name == name) return &object;
    }
    return nullptr;
}

// Each entry keeps the line of its declaration, or the name of an event whose
// procedure is still to be made.
void CodeView::fillProcedures() {
    QString current = procedures_->currentText();
    // Refreshed before chosenObject, whose result has to stay valid to the end of this method.
    objectList_ = codeObjects(module_.component());
    const CodeObject* object = chosenObject();
    // The module's procedures, each once, with the event each one handles.
    std::vector<std::pair<std::string, int>> general;
    std::map<std::string, int> handled;
    std::string previous;
    for (int line = 1; line <= module_.countOfLines(); ++line) {
        std::string name = module_.procOfLine(line).name;
        // Every line of a procedure gives the same name, so the name is taken up at its first line
        // and skipped until another one comes.
        if (name.empty() || name == previous) continue;
        previous = name;
        int declaration = module_.procBodyLine(name, module_.procOfLine(line).kind);
        auto event = eventOfProcedure(objectList_, name);
        if (!event) {
            general.emplace_back(name, declaration);
        } else if (object && event->object->name == object->name) {
            // The key is in upper case, so a procedure written "cmdok_click" is still found for
            // the event "Click" below.
            handled.emplace(vb::UCase(event->event), declaration);
        }
    }
    procedures_->clear();
    if (!object) {
        procedures_->addItem(QString::fromLatin1(kDeclarations), 1);
        for (const auto& [name, line] : general) {
            // A name can come up again further down the module; the entry for its first place
            // stays.
            if (procedures_->findText(runtime::fromAnsi(name)) < 0)
                procedures_->addItem(runtime::fromAnsi(name), line);
        }
    } else {
        QFont bold = procedures_->font();
        bold.setBold(true);
        for (const EventInfo& event : eventsOf(object->className)) {
            QString name = runtime::fromAnsi(event.name);
            auto found = handled.find(vb::UCase(event.name));
            if (found == handled.end()) {
                // The type of the item's data carries the meaning: a string is an event still
                // without a procedure, a number the line of an existing one. procedureChosen
                // decides by it.
                procedures_->addItem(name, name);
                continue;
            }
            procedures_->addItem(name, found->second);
            // Bold marks the events that already have a procedure.
            procedures_->setItemData(procedures_->count() - 1, bold, Qt::FontRole);
            // Taken out once listed, so that what remains afterwards has no entry yet.
            handled.erase(found);
        }
        // Events of a class whose events are not known: those the code handles.
        for (const auto& [event, line] : handled)
            procedures_->addItem(runtime::fromAnsi(event), line);
    }
    procedures_->setCurrentIndex(std::max(0, procedures_->findText(current)));
}

void CodeView::objectChosen(int index) {
    // Index 0 is "(General)", which leads to the top of the module.
    const CodeObject* object = index > 0 ? chosenObject() : nullptr;
    if (!object) {
        procedures_->showOnly(QString::fromLatin1(kDeclarations));
        goToLine(1);
        return;
    }
    if (const EventInfo* event = defaultEventOf(object->className)) {
        // This writes the procedure into the module if it is not there yet, so choosing an object
        // can change the code.
        openEventProcedure(module_, *object, *event);
    } else {
        procedures_->showOnly(QString());
    }
    editor_->setFocus();
}

void CodeView::procedureChosen(int index) {
    QVariant chosen = procedures_->itemData(index);
    const CodeObject* object = chosenObject();
    // For an event without a procedure, openEventProcedure creates it; existing procedures take
    // the other branch and are reached by their line.
    if (chosen.typeId() == QMetaType::QString && object) {
        std::string name = runtime::toAnsi(chosen.toString());
        for (const EventInfo& event : eventsOf(object->className)) {
            if (event.name == name) openEventProcedure(module_, *object, event);
        }
    } else {
        // An entry without data, such as one put there by showOnly, converts to 0, and goToLine
        // ignores that.
        goToLine(chosen.toInt());
    }
    editor_->setFocus();
}

void CodeView::goToLine(int line) {
    if (line < 1) return;
    try {
        // syncing_ is not set here, so the pane's report of the new selection gets through
        // codePaneChanged and moves the editor's caret.
        pane().setSelection({line, 1, line, 1});
    } catch (const runtime::VbError&) {
        // The module changed since the list was made; nothing to go to.
    }
    editor_->setFocus();
}

}  // namespace vbide::gui
