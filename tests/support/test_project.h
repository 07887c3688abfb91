#pragma once

// A VB project for a test in one line: the builder writes real files into a
// temporary folder and loads them into the real IDE stand-in.
//
//   TestProject tp;
//   auto& vbe = tp.module("Module1", {"Option Explicit", "Sub Main()", "End Sub"})
//                 .form("Form1", formFile("Form1", {}, {"Option Explicit"}))
//                 .type("OleDll")
//                 .load();

#include <QTemporaryDir>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "support/files.h"
#include "vbide/model/ide.h"
#include "vbide/model/load_problem.h"
#include "vbide/model/project.h"

namespace testing_support {

class TestProject {
public:
    TestProject();
    ~TestProject();

    // A standard module Name.bas: the VB_Name line, then the code lines.
    TestProject& module(const std::string& name, const std::vector<std::string>& codeLines);
    // A class Name.cls with VB5's header, then the code lines.
    TestProject& cls(const std::string& name, const std::vector<std::string>& codeLines);
    // A form Name.frm holding exactly frmText.
    TestProject& form(const std::string& name, std::string_view frmText);
    // Any other file (relative path), not named in the project file.
    TestProject& file(const std::string& relativePath, std::string_view bytes);
    // An extra line of the project file, after the component lines.
    TestProject& projectLine(const std::string& line);
    // Copies every file of an existing project folder; load() then opens its
    // project file instead of writing one (examples/Demo, tests/fixtures/...).
    TestProject& copyOf(const std::string& sourceFolder, const std::string& vbpFile);
    // The project's Type= ("Exe", "OleExe", "OleDll", "Control").
    TestProject& type(const std::string& type);
    TestProject& name(const std::string& projectName);

    // Writes the project file and loads it; a second call loads nothing new.
    vbide::model::Ide& load();
    vbide::model::Project& project();
    vbide::CodeModule& codeModule(std::string_view component);
    const vbide::model::LoadProblems& problems() const { return problems_; }

    std::string folder() const;
    std::string path(const std::string& relativePath) const;
    std::string vbpPath() const { return path(vbpFile_); }

private:
    void write(const std::string& relativePath, std::string_view bytes);

    QTemporaryDir dir_;
    std::vector<std::string> projectLines_;
    std::vector<std::string> extraLines_;
    std::string type_ = "Exe";
    std::string name_ = "Project1";
    std::string vbpFile_ = "Project1.vbp";
    bool copied_ = false;
    std::unique_ptr<vbide::model::Ide> ide_;
    vbide::model::LoadProblems problems_;
};

// The text of a VB5 form file: the form block with a few usual properties and the
// given lines inside it (controls, written as they should appear), then the form's
// attributes and the code lines; CR LF line ends.
std::string formFile(std::string_view name, const std::vector<std::string>& designerLines,
                     const std::vector<std::string>& codeLines);

// Lines joined with CR LF, each followed by one.
std::string crlfLines(const std::vector<std::string>& lines);

// The folder of the sources (examples/, tests/fixtures/ ...).
std::string sourceFolder();

}  // namespace testing_support
