// SourcePrintKamro's listings through the print engine: the generated project of
// 200,000 lines (every module, two columns) and one module of 10,000 lines, laid out
// and written to PDF; the preview's first page and a page flip with the memory they
// hold; and, as a reference, enscript writing the same text to PostScript in two
// columns (when it is installed).

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <fstream>
#include <memory>
#include <string>

#include "addin/settings/ups_ini.h"
#include "generated_project.h"
#include "printing/kamro_print_source.h"
#include "runtime/print/page_preview.h"
#include "runtime/print/print_engine.h"
#include "services/app_object.h"
#include "services/vb_inst.h"
#include "vbide/model/component.h"
#include "vbide/model/ide.h"
#include "vbide/model/project.h"

namespace {

using namespace Kamro_PrintSource;

constexpr int kModules = 200;
constexpr int kLinesPerModule = 1000;
constexpr int kLongModuleLines = 10000;

const bench::GeneratedProject& generated() {
    static const bench::GeneratedProject project("Generated", kModules, [](int number) {
        return bench::generatedModuleText(number, kLinesPerModule);
    });
    return project;
}

const bench::GeneratedProject& longModule() {
    static const bench::GeneratedProject project(
        "Long", 1, [](int number) { return bench::generatedModuleText(number, kLongModuleLines); });
    return project;
}

// A project loaded with the settings file's listing styles, two columns.
struct Listing {
    explicit Listing(const bench::GeneratedProject& generated) {
        ide.open(generated.vbp());
        setVBInst(&ide);
        App().Path = QCoreApplication::applicationDirPath().toStdString();
        UPs_Ini::Ini_Init(App().Path + "/VBKAMRO5.INI");
        UPs_Ini::Ini_Kamro("SourcePrint");
        buildKeywordList();
        SourcePrint_LaSi_Ini(1);
        settings().Columns = 2;
        for (vbide::VBComponent& component : ide.projects().front()->vbComponents())
            modules.push_back({component.name(), component.codeModule()});
    }
    ~Listing() { setVBInst(nullptr); }

    // A new engine with the whole listing laid out.
    std::unique_ptr<runtime::PrintEngine> laidOut() const {
        auto engine = std::make_unique<runtime::PrintEngine>();
        engine->setDevice(runtime::PrintEngine::pdfDevice());
        printModules(*engine, modules);
        engine->endDoc();
        return engine;
    }

    vbide::model::Ide ide;
    std::vector<ListedModule> modules;
};

long residentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
    }
    return 0;
}

void layOut(benchmark::State& state, const bench::GeneratedProject& project) {
    Listing listing(project);
    int pages = 0;
    for (auto _ : state)
        pages = listing.laidOut()->pageCount();
    state.counters["pages"] = pages;
    state.counters["pages_per_s"] =
        benchmark::Counter(pages, benchmark::Counter::kIsIterationInvariantRate);
}

void layOutAndWritePdf(benchmark::State& state, const bench::GeneratedProject& project) {
    Listing listing(project);
    QTemporaryDir folder;
    int pages = 0;
    for (auto _ : state) {
        auto engine = listing.laidOut();
        engine->setOutputFile(folder.filePath("listing.pdf").toStdString());
        engine->printDoc();
        pages = engine->pageCount();
    }
    state.counters["pages"] = pages;
    state.counters["pages_per_s"] =
        benchmark::Counter(pages, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["pdf_MB"] = QFile(folder.filePath("listing.pdf")).size() / 1e6;
}

void BM_LayOutProject(benchmark::State& state) {
    layOut(state, generated());
}
BENCHMARK(BM_LayOutProject)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LayOutProjectAndWritePdf(benchmark::State& state) {
    layOutAndWritePdf(state, generated());
}
BENCHMARK(BM_LayOutProjectAndWritePdf)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_LayOutLongModule(benchmark::State& state) {
    layOut(state, longModule());
}
BENCHMARK(BM_LayOutLongModule)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_LayOutLongModuleAndWritePdf(benchmark::State& state) {
    layOutAndWritePdf(state, longModule());
}
BENCHMARK(BM_LayOutLongModuleAndWritePdf)->Unit(benchmark::kMillisecond)->Iterations(3);

// The preview area of a 750 x 750 pixel window (90 % of a screen 833 pixels high) at
// "Whole page" and at 100 %: showing the first page, then flipping through every page
// of the project's listing; memory is read before and after the flips.
void BM_PreviewFlip(benchmark::State& state) {
    Listing listing(generated());
    auto engine = listing.laidOut();
    runtime::PagePreview preview(*engine);
    preview.resize(750, 722);
    engine->setZoom(static_cast<int>(state.range(0)));
    QImage screen(preview.size(), QImage::Format_ARGB32_Premultiplied);
    auto show = [&] { preview.render(&screen); };
    double first = bench::secondsOf([&] {
        engine->setPreviewPage(1);
        show();
    });
    long before = residentKilobytes();
    int page = 1;
    for (auto _ : state) {
        page = page % engine->pageCount() + 1;
        engine->setPreviewPage(page);
        show();
    }
    state.counters["first_page_ms"] = first * 1000;
    state.counters["rss_growth_kB"] = static_cast<double>(residentKilobytes() - before);
    state.counters["pages_shown"] = static_cast<double>(state.iterations());
}
BENCHMARK(BM_PreviewFlip)->Arg(60)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1500);

// enscript on the project's modules as one text, two columns, to PostScript.
void BM_EnscriptReference(benchmark::State& state) {
    QString enscript = QStandardPaths::findExecutable("enscript");
    if (enscript.isEmpty()) {
        state.SkipWithError("enscript is not installed");
        return;
    }
    QTemporaryDir folder;
    QString text = folder.filePath("project.txt");
    {
        std::ofstream out(text.toStdString(), std::ios::binary);
        for (const auto& [name, bytes] : bench::filesOf(generated().folder())) {
            if (name.ends_with(".bas")) out << bytes;
        }
    }
    int pages = 0;
    for (auto _ : state) {
        QProcess run;
        run.start(enscript, {"-2", "-q", "-o", folder.filePath("project.ps"), text});
        run.waitForFinished(-1);
        if (run.exitCode() != 0) state.SkipWithError("enscript failed");
    }
    QFile postscript(folder.filePath("project.ps"));
    if (postscript.open(QIODevice::ReadOnly)) pages = postscript.readAll().count("%%Page: ");
    state.counters["pages"] = pages;
}
BENCHMARK(BM_EnscriptReference)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
