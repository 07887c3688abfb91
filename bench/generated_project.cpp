#include "generated_project.h"

#include <unistd.h>

#include <QDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace bench {

namespace {

// One procedure of 25 lines: comments above it, a continued declaration, a loop, a
// label, a Select Case with a comment before its first Case, and directives.
std::string procedureText(int number) {
    std::string name = "Procedure" + std::to_string(number);
    const char* kinds[] = {"Function", "Sub", "Property Get"};
    std::string kind = kinds[number % 3];
    std::string word = kind == "Property Get" ? "Property" : kind;
    std::string text = "' " + name + " adds the values of a list\r\n";
    text += "Public " + kind + " " + name + "(ByVal first As Long, _\r\n";
    text += "    ByVal last As Long)" + std::string(word == "Sub" ? "" : " As Long") + "\r\n";
    text += "    Dim i As Long, total As Long\r\n";
    text += "    For i = first To last\r\n";
    text += "        If i Mod 2 = 0 Then\r\n";
    text += "            total = total + i * 2\r\n";
    text += "        Else\r\n";
    text += "            total = total + i\r\n";
    text += "        End If\r\n";
    text += "    Next i\r\n";
    text += "Again:\r\n";
    text += "    Select Case total\r\n";
    text += "        ' what the total says\r\n";
    text += "        Case Is < 0: Debug.Print \"negative\"\r\n";
    text += "        Case 0\r\n";
    text += "            total = 1: GoTo Again\r\n";
    text += "        Case Else: m_count = m_count + 1\r\n";
    text += "    End Select\r\n";
    text += "#If DEBUG Then\r\n";
    text += "    Debug.Print \"done\"\r\n";
    text += "#End If\r\n";
    if (word != "Sub") text += "    " + name + " = total\r\n";
    text += "End " + word + "\r\n";
    text += "\r\n";
    return text;
}

}  // namespace

std::string generatedModuleText(int number, int lines) {
    std::string text = "Attribute VB_Name = \"Module" + std::to_string(number) + "\"\r\n";
    text += "Option Explicit\r\nPrivate m_count As Long\r\n\r\n";
    int written = 4;
    for (int proc = 0; written + 25 <= lines; ++proc) {
        std::string procedure = procedureText(proc);
        text += procedure;
        written += static_cast<int>(std::count(procedure.begin(), procedure.end(), '\n'));
    }
    for (; written < lines; ++written)
        text += "' end of module\r\n";
    return text;
}

double secondsOf(const std::function<void()>& work) {
    auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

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
        if (floorFirst) floor();
        double seconds = work(copy);
        if (!floorFirst) floor();
        floorFirst = !floorFirst;
        workTotal += seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["floor_ms"] = floorTotal * 1000 / static_cast<double>(state.iterations());
    state.counters["ratio"] = workTotal / floorTotal;
}

}  // namespace bench
