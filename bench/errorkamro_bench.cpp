// ErrorKamro over a generated project of 200,000 lines: the scan, the full apply (line
// numbers, handlers and call-stack lines in every procedure) in memory, and the whole
// run from disk to disk, against the floor of reading the project's files and writing
// the instrumented files with plain file I/O in the same run, each phase on its own;
// and the batch program vbkamro as a process of its own on a project of real size
// against `cp -r` of its tree. Run with --benchmark_repetitions=5 (or more): each
// benchmark then reports the min, median and max of its repetitions.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "addin/settings/ups_ini.h"
#include "batch/batch_ui.h"
#include "batch/vbkamro_command.h"
#include "child_process.h"
#include "errorkamro/kamro_error/kamro_error.h"
#include "generated_project.h"
#include "runtime/grid/grid_table.h"
#include "runtime/ui.h"
#include "services/app_object.h"
#include "services/ups_fa.h"
#include "services/vb_inst.h"
#include "vbide/model/ide.h"
#include "vbide/model/project.h"

namespace {

constexpr int kModules = 200;
constexpr int kLinesPerModule = 1000;

const bench::GeneratedProject& generated() {
    static const bench::GeneratedProject project("Generated", kModules, [](int number) {
        return bench::generatedModuleText(number, kLinesPerModule);
    });
    return project;
}

// Message boxes of the runs go nowhere; none is expected.
struct Quiet {
    Quiet() : ui(messages) {
        runtime::setUi(&ui);
        App().Path = QCoreApplication::applicationDirPath().toStdString();
        UPs_Ini::Ini_Init(App().Path + "/VBKAMRO5.INI");
    }
    ~Quiet() { runtime::setUi(nullptr); }
    std::ostringstream messages;
    vbkamro::BatchUi ui;
};

void markEveryEmptyCell(runtime::GridTable& FA) {
    for (int row = 1; row < FA.rows(); ++row) {
        if (FA.isGroupRow(row)) continue;
        for (int col :
             {Kamro_Error::colLineNo, Kamro_Error::colOnError, Kamro_Error::colCallStack}) {
            if (!FA.textMatrix(row, col).empty()) continue;
            UPs_FA::FA__SetText(FA, "", row, col, Kamro_Error::kInsertColor, runtime::vbBlack);
        }
    }
}

// Scans and applies over the project loaded into ide.
void scanAndApply(vbide::model::Ide& ide) {
    setVBInst(&ide);
    runtime::GridTable FA;
    Kamro_Error::ErrKamro_Scan(FA);
    markEveryEmptyCell(FA);
    std::int16_t result = -1;
    Kamro_Error::ErrKamro_Apply(FA, result);
    setVBInst(nullptr);
    if (result != 0) throw std::runtime_error("the apply run failed");
}

// Each run scans a project loaded just before, whose partition into procedures is not
// built yet: the scan builds it, as the batch command's does.
void BM_Scan(benchmark::State& state) {
    Quiet quiet;
    for (auto _ : state) {
        state.PauseTiming();
        auto ide = std::make_unique<vbide::model::Ide>();
        ide->open(generated().vbp());
        setVBInst(ide.get());
        state.ResumeTiming();
        runtime::GridTable FA;
        Kamro_Error::ErrKamro_Scan(FA);
        benchmark::DoNotOptimize(FA.rows());
        state.PauseTiming();
        setVBInst(nullptr);
        ide.reset();
        state.ResumeTiming();
    }
    state.counters["lines"] = kModules * kLinesPerModule;
}
BENCHMARK(BM_Scan)->Unit(benchmark::kMillisecond)->Apply(bench::withSpread);

// Scan, marks and apply on a project loaded beforehand; the dialog form is copied next
// to a copy of the project made for each run.
void BM_ScanAndApplyInMemory(benchmark::State& state) {
    Quiet quiet;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir copy;
        bench::writeFiles(copy.path().toStdString(), bench::filesOf(generated().folder()));
        auto ide = std::make_unique<vbide::model::Ide>();
        ide->open(copy.path().toStdString() + "/Generated.vbp");
        state.ResumeTiming();
        scanAndApply(*ide);
        state.PauseTiming();
        ide.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ScanAndApplyInMemory)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Apply(bench::withSpread);

// Seconds per phase of the disk-to-disk run, added up over the runs.
using PhaseSeconds = std::map<std::string, double>;

// Loading, scan, marks, apply and writing the project out, each file written once; the
// seconds of each phase are added to phases. Returns the seconds of the whole run.
double loadApplyExport(const std::string& folder, const std::string& out, PhaseSeconds& phases) {
    double total = 0;
    auto timed = [&](const char* phase, const std::function<void()>& work) {
        double seconds = bench::secondsOf(work);
        phases[phase] += seconds;
        total += seconds;
    };
    auto ide = std::make_unique<vbide::model::Ide>();
    timed("load", [&] { ide->open(folder + "/Generated.vbp"); });
    setVBInst(ide.get());
    runtime::GridTable FA;
    timed("scan", [&] { Kamro_Error::ErrKamro_Scan(FA); });
    timed("mark", [&] { markEveryEmptyCell(FA); });
    std::int16_t result = -1;
    timed("apply", [&] { Kamro_Error::ErrKamro_Apply(FA, result); });
    setVBInst(nullptr);
    if (result != 0) throw std::runtime_error("the apply run failed");
    timed("export", [&] { ide->projects().front()->exportTo(out); });
    timed("free", [&] { ide.reset(); });
    return total;
}

const bench::Files& instrumentedFiles() {
    static const bench::Files files = [] {
        Quiet quiet;
        QTemporaryDir copy;
        QTemporaryDir out;
        PhaseSeconds phases;
        bench::writeFiles(copy.path().toStdString(), bench::filesOf(generated().folder()));
        loadApplyExport(copy.path().toStdString(), out.path().toStdString(), phases);
        return bench::filesOf(out.path().toStdString());
    }();
    return files;
}

// The whole run against the floor, and each phase on its own: "load_ms" ... "free_ms"
// (freeing the model), per run.
void BM_DiskToDisk(benchmark::State& state) {
    Quiet quiet;
    PhaseSeconds phases;
    bench::againstFloor(
        state, generated(), instrumentedFiles(), bench::FloorWrites::NewFiles,
        [&](const std::string& copy) { return loadApplyExport(copy, copy + "/out", phases); });
    for (const auto& [phase, seconds] : phases)
        state.counters[phase + "_ms"] = seconds * 1000 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DiskToDisk)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Apply(bench::withSpread);

// The batch command on the project in place: its save replaces the old files, and so
// does the floor.
void BM_BatchCommandInPlace(benchmark::State& state) {
    std::string addIn = QCoreApplication::applicationDirPath().toStdString();
    bench::againstFloor(state, generated(), instrumentedFiles(),
                        bench::FloorWrites::OverExistingFiles, [&](const std::string& folder) {
                            std::ostringstream out;
                            std::ostringstream err;
                            int code = 0;
                            double seconds = bench::secondsOf([&] {
                                code = vbkamro::runCommand(
                                    {"errorkamro", "--insert", folder + "/Generated.vbp"}, addIn,
                                    out, err);
                            });
                            if (code != 0) state.SkipWithError(err.str().c_str());
                            return seconds;
                        });
}
BENCHMARK(BM_BatchCommandInPlace)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Apply(bench::withSpread);

// A project of the size of real ones, 35,000 lines in 35 modules, for the batch program.
constexpr int kProgramModules = 35;

const bench::GeneratedProject& realSized() {
    static const bench::GeneratedProject project("Generated", kProgramModules, [](int number) {
        return bench::generatedModuleText(number, kLinesPerModule);
    });
    return project;
}

std::string batchProgram() {
    return QCoreApplication::applicationDirPath().toStdString() + "/vbkamro";
}

// `vbkamro errorkamro --insert` as a program of its own on a copy of the project,
// against `cp -r` of the project's tree, each measured by the CPU time the system
// counted for it, in turns one first and then the other. "cp_ms" is the copy's CPU
// time, "ratio" how many times that the program takes, "faults" its minor page faults.
void BM_BatchProgram(benchmark::State& state) {
    std::vector<std::unique_ptr<QTemporaryDir>> folders;
    auto newFolder = [&] {
        return folders.emplace_back(std::make_unique<QTemporaryDir>())->path().toStdString();
    };
    double programTotal = 0;
    double copyTotal = 0;
    double faults = 0;
    bool copyFirst = false;
    for (auto _ : state) {
        std::string project = newFolder();
        std::string copyTarget = newFolder() + "/tree";
        bench::writeFiles(project, bench::filesOf(realSized().folder()));
        ::sync();
        auto copyTree = [&] {
            bench::ChildRun copy = bench::runChild({"cp", "-r", realSized().folder(), copyTarget});
            if (copy.exitCode != 0) throw std::runtime_error("cp -r failed");
            copyTotal += copy.cpuSeconds;
        };
        if (copyFirst) copyTree();
        bench::ChildRun run =
            bench::runChild({batchProgram(), "errorkamro", "--insert", project + "/Generated.vbp"});
        if (!copyFirst) copyTree();
        copyFirst = !copyFirst;
        if (run.exitCode != 0) {
            state.SkipWithError("vbkamro errorkamro --insert failed");
            break;
        }
        programTotal += run.cpuSeconds;
        faults += static_cast<double>(run.minorFaults);
        state.SetIterationTime(run.cpuSeconds);
    }
    auto runs = static_cast<double>(state.iterations());
    state.counters["cp_ms"] = copyTotal * 1000 / runs;
    state.counters["ratio"] = programTotal / copyTotal;
    state.counters["faults"] = faults / runs;
}
BENCHMARK(BM_BatchProgram)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Apply(bench::withSpread);

// What the batch program costs before it does any work: started without arguments, it
// writes its usage and ends. Measured by its CPU time; "faults" are its minor page
// faults.
void BM_BatchProgramStartUp(benchmark::State& state) {
    double faults = 0;
    for (auto _ : state) {
        bench::ChildRun run = bench::runChild({batchProgram()});
        faults += static_cast<double>(run.minorFaults);
        state.SetIterationTime(run.cpuSeconds);
    }
    state.counters["faults"] = faults / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BatchProgramStartUp)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Apply(bench::withSpread);

}  // namespace
