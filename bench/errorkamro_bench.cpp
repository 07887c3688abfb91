// ErrorKamro over a generated project of 200,000 lines: the scan, the full apply (line
// numbers, handlers and call-stack lines in every procedure) in memory, and the whole
// run from disk to disk, against the floor of reading the project's files and writing
// the instrumented files with plain file I/O in the same run.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <memory>
#include <sstream>
#include <string>

#include "addin/settings/ups_ini.h"
#include "batch/batch_ui.h"
#include "batch/vbkamro_command.h"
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

void BM_Scan(benchmark::State& state) {
    Quiet quiet;
    vbide::model::Ide ide;
    ide.open(generated().vbp());
    setVBInst(&ide);
    for (auto _ : state) {
        runtime::GridTable FA;
        Kamro_Error::ErrKamro_Scan(FA);
        benchmark::DoNotOptimize(FA.rows());
    }
    setVBInst(nullptr);
    state.counters["lines"] = kModules * kLinesPerModule;
}
BENCHMARK(BM_Scan)->Unit(benchmark::kMillisecond);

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
BENCHMARK(BM_ScanAndApplyInMemory)->Unit(benchmark::kMillisecond)->Iterations(5);

// Loading, scan, apply and writing the project out, each file written once.
double loadApplyExport(const std::string& folder, const std::string& out) {
    return bench::secondsOf([&] {
        vbide::model::Ide ide;
        ide.open(folder + "/Generated.vbp");
        scanAndApply(ide);
        ide.projects().front()->exportTo(out);
    });
}

const bench::Files& instrumentedFiles() {
    static const bench::Files files = [] {
        Quiet quiet;
        QTemporaryDir copy;
        QTemporaryDir out;
        bench::writeFiles(copy.path().toStdString(), bench::filesOf(generated().folder()));
        loadApplyExport(copy.path().toStdString(), out.path().toStdString());
        return bench::filesOf(out.path().toStdString());
    }();
    return files;
}

void BM_DiskToDisk(benchmark::State& state) {
    Quiet quiet;
    bench::againstFloor(
        state, generated(), instrumentedFiles(), bench::FloorWrites::NewFiles,
        [&](const std::string& copy) { return loadApplyExport(copy, copy + "/out"); });
}
BENCHMARK(BM_DiskToDisk)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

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
BENCHMARK(BM_BatchCommandInPlace)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
