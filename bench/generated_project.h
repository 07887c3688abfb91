#pragma once

// What the benchmarks share: a generated project written once, plain file I/O, and
// the measurement of work against the floor of plain file I/O on the same files.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <functional>
#include <map>
#include <string>

#include "generated_module.h"

namespace bench {

// File name to bytes.
using Files = std::map<std::string, std::string>;

double secondsOf(const std::function<void()>& work);

// Adds the smallest and the largest value to the statistics a benchmark reports over
// its repetitions (--benchmark_repetitions), beside the mean, median and deviation.
void withSpread(benchmark::internal::Benchmark* benchmark);

std::string readPlain(const std::string& path);
void writePlain(const std::string& path, const std::string& bytes);
// Every file of a folder.
Files filesOf(const std::string& folder);
void writeFiles(const std::string& folder, const Files& files);

// A standard EXE project of generated modules Module1, Module2 ... in a temporary
// folder, on the disk before anything is measured.
class GeneratedProject {
public:
    GeneratedProject(const std::string& name, int modules,
                     const std::function<std::string(int number)>& moduleText);

    std::string folder() const { return dir_.path().toStdString(); }
    std::string vbp() const { return folder() + "/" + name_ + ".vbp"; }

private:
    QTemporaryDir dir_;
    std::string name_;
};

// Where the floor writes: into an empty folder, as an export does, or over a copy of the
// project's files, as a save in place does (replacing a file costs the file system more
// than writing a new one).
enum class FloorWrites { NewFiles, OverExistingFiles };

// Runs work on a fresh copy of the project's folder, against the floor of reading the
// project's files and writing the files of written with plain file I/O, in turns one
// first and then the other. work returns the seconds it measured; "floor_ms" is the
// floor's time, "ratio" how many times the floor the work takes. The copies are
// removed only at the end, so that no file system work of removing them runs during a
// measurement.
void againstFloor(benchmark::State& state, const GeneratedProject& project, const Files& written,
                  FloorWrites floorWrites,
                  const std::function<double(const std::string& copy)>& work);

}  // namespace bench
