// The desktop IDE as a user meets it: the largest generated project (200 modules of
// 1,000 lines) opened into a shown main window with its project window filled and a
// code window up, and one keystroke typed into a module of 60,000 lines, each until
// what it changes is painted.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <memory>

#include "generated_project.h"
#include "vbide/gui/code_view.h"
#include "vbide/gui/main_window.h"
#include "vbide/gui/mdi_windows.h"
#include "vbide/model/component.h"
#include "vbide/model/ide.h"
#include "vbide/model/module_code.h"
#include "vbide/model/pane.h"
#include "vbide/model/project.h"

namespace {

constexpr int kModules = 200;
constexpr int kLinesPerModule = 1000;
constexpr int kLongModuleLines = 60000;

const bench::GeneratedProject& largestProject() {
    static const bench::GeneratedProject project("Largest", kModules, [](int number) {
        return bench::generatedModuleText(number, kLinesPerModule);
    });
    return project;
}

const bench::GeneratedProject& longModuleProject() {
    static const bench::GeneratedProject project(
        "Long", 1, [](int number) { return bench::generatedModuleText(number, kLongModuleLines); });
    return project;
}

vbide::model::Component& firstModule(vbide::model::Ide& ide) {
    return *ide.projects().front()->components().front();
}

// Start-up as the desktop does it, to the first module's code window shown and painted.
void BM_OpenLargestProjectToAUsableWindow(benchmark::State& state) {
    for (auto _ : state) {
        auto ide = std::make_unique<vbide::model::Ide>();
        auto window = std::make_unique<vbide::gui::MainWindow>(*ide);
        window->resize(1280, 800);
        window->show();
        if (!window->openProject(largestProject().vbp())) state.SkipWithError("not opened");
        firstModule(*ide).moduleCode()->pane().show();
        QApplication::processEvents();
        window->repaint();
        state.PauseTiming();
        window.reset();
        ide.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["lines"] = kModules * kLinesPerModule;
}
BENCHMARK(BM_OpenLargestProjectToAUsableWindow)->Unit(benchmark::kMillisecond)->Iterations(10);

// A character typed in the middle of the long module and taken out again, each into
// the module's lines and painted; the time is per pair of keystrokes, items_per_second
// counts keystrokes.
void BM_KeystrokeInALongModule(benchmark::State& state) {
    vbide::model::Ide ide;
    vbide::gui::MainWindow window(ide);
    window.resize(1280, 800);
    window.show();
    window.openProject(longModuleProject().vbp());
    vbide::model::Component& module = firstModule(ide);
    module.moduleCode()->pane().show();
    QApplication::processEvents();
    QPlainTextEdit& editor = window.windows().codeView(module)->editor();
    QTextCursor cursor(editor.document()->findBlockByNumber(kLongModuleLines / 2));
    cursor.movePosition(QTextCursor::EndOfBlock);
    editor.setTextCursor(cursor);
    editor.setFocus();
    QApplication::processEvents();
    for (auto _ : state) {
        QTest::keyClick(&editor, Qt::Key_X);
        editor.viewport()->repaint();
        QTest::keyClick(&editor, Qt::Key_Backspace);
        editor.viewport()->repaint();
    }
    if (module.moduleCode()->countOfLines() != kLongModuleLines - 1) state.SkipWithError("lines");
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_KeystrokeInALongModule)->Unit(benchmark::kMillisecond);

}  // namespace
