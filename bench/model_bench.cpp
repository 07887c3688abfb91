// Loading and writing a large project against the floor of plain file I/O, and
// the procedure walks and line edits the add-in's tools run over big modules.

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include "generated_project.h"
#include "vbide/model/ide.h"
#include "vbide/model/module_code.h"
#include "vbide/model/project.h"

namespace {

constexpr int kModules = 200;
constexpr int kLinesPerModule = 1000;

std::string moduleText(int number) {
    std::string text = "Attribute VB_Name = \"Module" + std::to_string(number) + "\"\r\n";
    text += "Option Explicit\r\n";
    text += "Private Const MODULE_NAME = \"Module" + std::to_string(number) + "\"\r\n";
    text += "Private m_count As Long\r\n";
    int lines = 4;
    for (int proc = 0; lines + 20 <= kLinesPerModule; ++proc) {
        std::string name = "Procedure" + std::to_string(proc);
        text += "\r\n' " + name + " adds the values of a list and reports the total\r\n";
        text += "Public Function " + name + "(ByVal first As Long, _\r\n";
        text += "    ByVal last As Long) As Long\r\n";
        text += "    Dim i As Long, total As Long\r\n";
        text += "    For i = first To last\r\n";
        text += "        If i Mod 2 = 0 Then\r\n";
        text += "            total = total + i * 2\r\n";
        text += "        Else\r\n";
        text += "            total = total + i\r\n";
        text += "        End If\r\n";
        text += "    Next i\r\n";
        text += "    Select Case total\r\n";
        text += "        Case Is < 0: Debug.Print \"negative in \" & MODULE_NAME\r\n";
        text += "        Case 0: Debug.Print \"zero\"\r\n";
        text += "        Case Else: m_count = m_count + 1\r\n";
        text += "    End Select\r\n";
        text += "    " + name + " = total\r\n";
        text += "End Function\r\n";
        lines += 20;
    }
    while (lines++ < kLinesPerModule)
        text += "' end of module\r\n";
    return text;
}

const bench::GeneratedProject& largeProject() {
    static const bench::GeneratedProject project("Large", kModules, moduleText);
    return project;
}

// Runs work, which writes the project out into a folder of its own and returns the
// seconds that took, against the floor of the same files read and written again with
// plain file I/O. The model's time is the one measured; "ratio" says how many times
// the floor it takes.
void againstPlainIo(benchmark::State& state, bench::FloorWrites floorWrites,
                    const std::function<double(const std::string& copy)>& work) {
    static const bench::Files files = bench::filesOf(largeProject().folder());
    bench::againstFloor(state, largeProject(), files, floorWrites, work);
}

void editEveryModule(vbide::model::Project& project) {
    for (vbide::VBComponent& component : project.vbComponents()) {
        component.codeModule()->replaceLine(1, "Option Explicit ' checked");
    }
}

// Load and export of the untouched project.
void BM_LoadAndExport(benchmark::State& state) {
    againstPlainIo(state, bench::FloorWrites::NewFiles, [](const std::string& copy) {
        return bench::secondsOf([&] {
            vbide::model::Ide ide;
            ide.open(largeProject().vbp());
            ide.projects().front()->exportTo(copy + "/export");
        });
    });
}
BENCHMARK(BM_LoadAndExport)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// Load, one line changed in every module, and export: every file is written
// from its lines.
void BM_LoadEditAndExport(benchmark::State& state) {
    againstPlainIo(state, bench::FloorWrites::NewFiles, [](const std::string& copy) {
        return bench::secondsOf([&] {
            vbide::model::Ide ide;
            ide.open(largeProject().vbp());
            editEveryModule(*ide.projects().front());
            ide.projects().front()->exportTo(copy + "/export");
        });
    });
}
BENCHMARK(BM_LoadEditAndExport)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// Load, one line changed in every module, and save in place, on the copy of the
// project: the old files are replaced, and so are the floor's.
void BM_LoadEditAndSave(benchmark::State& state) {
    againstPlainIo(state, bench::FloorWrites::OverExistingFiles, [](const std::string& copy) {
        return bench::secondsOf([&] {
            vbide::model::Ide ide;
            ide.open(copy + "/Large.vbp");
            editEveryModule(*ide.projects().front());
            ide.projects().front()->save();
        });
    });
}
BENCHMARK(BM_LoadEditAndSave)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// What the add-in's scans do: ProcOfLine on every line of every module.
void BM_ProcOfLineOverEveryLine(benchmark::State& state) {
    vbide::model::Ide ide;
    ide.open(largeProject().vbp());
    vbide::model::Project& project = *ide.projects().front();
    for (auto _ : state) {
        int owners = 0;
        for (vbide::VBComponent& component : project.vbComponents()) {
            vbide::CodeModule& module = *component.codeModule();
            for (int line = 1; line <= module.countOfLines(); ++line) {
                owners += !module.procOfLine(line).name.empty();
            }
        }
        benchmark::DoNotOptimize(owners);
    }
    state.counters["lines"] = kModules * kLinesPerModule;
}
BENCHMARK(BM_ProcOfLineOverEveryLine)->Unit(benchmark::kMillisecond);

// What instrumenting a module does: for every procedure find its body, number
// each body line with ReplaceLine and insert a handler above its end.
void BM_InstrumentEveryProcedure(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        vbide::model::Ide ide;
        ide.open(largeProject().vbp());
        vbide::CodeModule& module = *ide.projects().front()->vbComponents().item(1).codeModule();
        state.ResumeTiming();
        for (int proc = 0;; ++proc) {
            std::string name = "Procedure" + std::to_string(proc);
            int body;
            try {
                body = module.procBodyLine(name, vbide::ProcKind::Proc);
            } catch (const std::exception&) {
                break;
            }
            int line = body + 2;
            int number = 50010;
            while (module.procOfLine(line).name == name &&
                   module.lines(line, 1) != "End Function") {
                module.replaceLine(line, std::to_string(number) + " " + module.lines(line, 1));
                number += 10;
                ++line;
            }
            module.insertLines(line, "Exit Function\r\nErrKamro_OnError:\r\nResume Next");
        }
    }
}
BENCHMARK(BM_InstrumentEveryProcedure)->Unit(benchmark::kMillisecond);

}  // namespace
