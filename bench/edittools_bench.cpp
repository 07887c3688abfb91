// The editing tools on one module of 60,000 lines, each run as its toolbar button runs
// it: RemKamro and SwitchKamro over 5,000 selected lines, CommentKamro's pop-up menu of
// templates, and the insertion of the chosen template (pop-up included). The menu
// answers at once; no window is shown.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <sstream>
#include <string>

#include "addin/settings/ups_ini.h"
#include "addin/vbp_addin.h"
#include "batch/batch_ui.h"
#include "generated_project.h"
#include "runtime/ui.h"
#include "services/vb_inst.h"
#include "vbide/model/component.h"
#include "vbide/model/ide.h"
#include "vbide/model/module_code.h"
#include "vbide/model/pane.h"
#include "vbide/model/project.h"

namespace {

constexpr int kModuleLines = 60000;
constexpr int kFirstSelected = 30001;
constexpr int kSelectedLines = 5000;
constexpr std::int16_t kRemKamro = 2;
constexpr std::int16_t kCommentKamro = 3;
constexpr std::int16_t kSwitchKamro = 6;

const bench::GeneratedProject& generated() {
    static const bench::GeneratedProject project("Generated", 1, [](int number) {
        return bench::generatedModuleText(number, kModuleLines);
    });
    return project;
}

// A settings file with a few templates, the one inserted with a parameter list.
std::string settingsText() {
    std::string text = "[Comment_Config]\r\nEinrueck=60\r\n\r\n";
    text += "[COMMENT_Procedure header]\r\n";
    const char* lines[] = {"'---",
                           "' Procedure : {SOURCE}",
                           "' Purpose   : {CURSOR}",
                           "'    {PARAMLIST}",
                           "' Date      : {DATE} {USERNAME}",
                           "'---"};
    int number = 1;
    for (const char* line : lines)
        text.append("z")
            .append(std::to_string(number++))
            .append("= \xB5")
            .append(line)
            .append("\r\n");
    for (int n = 1; n <= 20; ++n)
        text += "\r\n[COMMENT_Note " + std::to_string(n) + "]\r\nz1=' {DATE}: {CURSOR}\r\n";
    return text;
}

// The batch services, with a pop-up menu that chooses one item at once.
class MenuChoosingUi : public vbkamro::BatchUi {
public:
    MenuChoosingUi() : BatchUi(messages) {}
    int popupMenu(const std::vector<std::string>&, runtime::ScreenPoint) override { return chosen; }
    int chosen = -1;
    std::ostringstream messages;
};

// Generated.vbp loaded, Module1's code window active, the settings file in place.
struct Session {
    Session() {
        runtime::setUi(&ui);
        std::string settings = settingsDir.filePath("VBKAMRO5.INI").toStdString();
        bench::writePlain(settings, settingsText());
        UPs_Ini::Ini_Init(settings);
        ide.open(generated().vbp());
        setVBInst(&ide);
        auto& component = static_cast<vbide::model::Component&>(
            ide.projects().front()->vbComponents().item("Module1"));
        module = component.moduleCode();
        module->pane().show();
    }
    ~Session() {
        setVBInst(nullptr);
        runtime::setUi(nullptr);
    }
    void select(int startLine, int endLine) {
        module->pane().setSelection({startLine, 1, endLine, 1});
    }
    void caret(int line) { select(line, line); }
    // A run that only showed a message measured nothing.
    void checkQuiet(benchmark::State& state) {
        if (!ui.messages.str().empty()) state.SkipWithError(ui.messages.str().c_str());
    }

    MenuChoosingUi ui;
    QTemporaryDir settingsDir;
    vbide::model::Ide ide;
    vbide::model::ModuleCode* module = nullptr;
};

void BM_RemKamro(benchmark::State& state) {
    Session session;
    for (auto _ : state) {
        session.select(kFirstSelected, kFirstSelected + kSelectedLines);
        vbp_AddIn::AddIn_MenuHandler_All(kRemKamro);
    }
    session.checkQuiet(state);
    state.counters["lines"] = kSelectedLines;
}
BENCHMARK(BM_RemKamro)->Unit(benchmark::kMillisecond);

void BM_SwitchKamro(benchmark::State& state) {
    Session session;
    for (auto _ : state) {
        session.select(kFirstSelected, kFirstSelected + kSelectedLines);
        vbp_AddIn::AddIn_MenuHandler_All(kSwitchKamro);
    }
    session.checkQuiet(state);
    state.counters["lines"] = kSelectedLines;
}
BENCHMARK(BM_SwitchKamro)->Unit(benchmark::kMillisecond);

void BM_TemplatePopup(benchmark::State& state) {
    Session session;
    session.ui.chosen = -1;
    for (auto _ : state) {
        session.caret(kFirstSelected);
        vbp_AddIn::AddIn_MenuHandler_All(kCommentKamro);
    }
    session.checkQuiet(state);
}
BENCHMARK(BM_TemplatePopup)->Unit(benchmark::kMillisecond);

// The procedure header at a line inside a procedure, with its parameter list; the
// inserted lines are taken out again between the runs.
void BM_TemplateInsertion(benchmark::State& state) {
    Session session;
    session.ui.chosen = 0;
    int before = session.module->countOfLines();
    for (auto _ : state) {
        session.caret(kFirstSelected + 10);
        vbp_AddIn::AddIn_MenuHandler_All(kCommentKamro);
        state.PauseTiming();
        int inserted = session.module->countOfLines() - before;
        if (inserted <= 0) {
            state.SkipWithError("nothing was inserted");
            break;
        }
        session.module->deleteLines(kFirstSelected + 10, inserted);
        state.ResumeTiming();
    }
    session.checkQuiet(state);
}
BENCHMARK(BM_TemplateInsertion)->Unit(benchmark::kMillisecond);

}  // namespace
