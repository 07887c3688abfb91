/*
 * Writes generated projects to temporary folders and times work on them against a floor of plain
 * reads and writes. A project goes to disk once, when it is constructed; againstFloor then hands
 * the work a fresh copy in each iteration, so the work may change its files. The floor reads the
 * project's own folder and writes the given result files to a separate one.
 */
#include "generated_project.h"

#include <unistd.h>

#include <QDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace bench {

double secondsOf(const std::function<void()>& work) {
    auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The library computes these over the repetitions of a benchmark, so it takes more than one
// repetition to show a spread.
void withSpread(benchmark::internal::Benchmark* benchmark) {
    benchmark
        ->ComputeStatistics("min",
                            [](const std::vector<double>& values) {
                                return *std::min_element(values.begin(), values.end());
                            })
        ->ComputeStatistics("max", [](const std::vector<double>& values) {
            return *std::max_element(values.begin(), values.end());
        });
}

std::string readPlain(const std::string& path) {
    std::string bytes;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    char buffer[65536];
    std::size_t read;
    while ((read = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.append(buffer, read);
    std::fclose(file);
    return bytes;
}

void writePlain(const std::string& path, const std::string& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

// Keyed by bare file name; subfolders and what they hold are left out.
Files filesOf(const std::string& folder) {
    Files files;
    for (const QString& name : QDir(QString::fromStdString(folder)).entryList(QDir::Files))
        files[name.toStdString()] = readPlain(folder + "/" + name.toStdString());
    return files;
}

void writeFiles(const std::string& folder, const Files& files) {
    for (const auto& [name, bytes] : files)
        writePlain(folder + "/" + name, bytes);
}

GeneratedProject::GeneratedProject(const std::string& name, int modules,
                                   const std::function<std::string(int number)>& moduleText)
    : name_(name) {
    std::string vbp = "Type=Exe\r\n";
    for (int i = 1; i <= modules; ++i) {
        std::string module = "Module" + std::to_string(i);
        writePlain(folder() + "/" + module + ".bas", moduleText(i));
        vbp += "Module=" + module + "; " + module + ".bas\r\n";
    }
    vbp += "Name=\"" + name + "\"\r\n";
    writePlain(this->vbp(), vbp);
    ::sync();
}

void againstFloor(benchmark::State& state, const GeneratedProject& project, const Files& written,
                  FloorWrites floorWrites,
                  const std::function<double(const std::string& copy)>& work) {
    // Holds the temporary folders until the function returns, so that deleting them falls outside
    // the measured stretches.
    std::vector<std::unique_ptr<QTemporaryDir>> folders;
    auto newFolder = [&] {
        return folders.emplace_back(std::make_unique<QTemporaryDir>())->path().toStdString();
    };
    double floorTotal = 0;
    double workTotal = 0;
    bool floorFirst = false;
    for (auto _ : state) {
        std::string floorOut = newFolder();
        std::string copy = newFolder();
        Files files = filesOf(project.folder());
        writeFiles(copy, files);
        // With the project's files already in place, the floor's writes replace those of the same
        // name instead of creating them.
        if (floorWrites == FloorWrites::OverExistingFiles) writeFiles(floorOut, files);
        // No write-back of the copies runs during the measurements.
        ::sync();
        auto floor = [&] {
            floorTotal += secondsOf([&] {
                std::vector<std::string> read;
                for (const auto& [name, bytes] : filesOf(project.folder()))
                    read.push_back(bytes);
                benchmark::DoNotOptimize(read.data());
                for (const auto& [name, bytes] : written)
                    writePlain(floorOut + "/" + name, bytes);
            });
        };
        // The order alternates: the work goes first in the first iteration, the floor in the
        // second, so neither always has the benefit of running after the other.
        if (floorFirst) floor();
        double seconds = work(copy);
        if (!floorFirst) floor();
        floorFirst = !floorFirst;
        workTotal += seconds;
        // Reports the work's seconds alone, without the copying or the floor; it counts for
        // benchmarks registered with UseManualTime.
        state.SetIterationTime(seconds);
    }
    state.counters["floor_ms"] = floorTotal * 1000 / static_cast<double>(state.iterations());
    // Divides the totals and does not average the ratios of single runs: work of 300 and 100 ms
    // over floors of 150 and 50 ms gives 400 / 200 = 2.
    state.counters["ratio"] = workTotal / floorTotal;
}

}  // namespace bench
