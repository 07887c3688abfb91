/*
 * Builds a small VB project as real files in a temporary folder and opens it in the model's Ide.
 * The chained builder calls write component files at once and only collect the matching project
 * lines, which load() later joins into the project file. Whatever a test adds therefore has to
 * come before the first load(). After copyOf() the project file comes from the copied folder, and
 * the collected lines, type and name go unused. project() and codeModule() call load() themselves,
 * so a test may start with either.
 */
#include "test_project.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "vbide/model/component.h"

namespace testing_support {

std::string crlfLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// The overlay tests compare a saved form with this text byte for byte, so the spacing counts, down
// to the blank after the name on the Begin line.
std::string formFile(std::string_view name, const std::vector<std::string>& designerLines,
                     const std::vector<std::string>& codeLines) {
    std::string n(name);
    std::vector<std::string> lines = {
        "VERSION 5.00",
        "Begin VB.Form " + n + " ",
        "   Caption         =   \"" + n + "\"",
        "   ClientHeight    =   3195",
        "   ClientLeft      =   60",
        "   ClientTop       =   345",
        "   ClientWidth     =   4680",
        "   LinkTopic       =   \"" + n + "\"",
        "   ScaleHeight     =   3195",
        "   ScaleWidth      =   4680",
        "   StartUpPosition =   3  'Windows Default",
    };
    // These lines land before the End that closes the form, so each Begin among them needs its own
    // End; otherwise it would take the form's.
    lines.insert(lines.end(), designerLines.begin(), designerLines.end());
    std::vector<std::string> tail = {
        "End",
        "Attribute VB_Name = \"" + n + "\"",
        "Attribute VB_GlobalNameSpace = False",
        "Attribute VB_Creatable = False",
        "Attribute VB_PredeclaredId = True",
        "Attribute VB_Exposed = False",
    };
    lines.insert(lines.end(), tail.begin(), tail.end());
    lines.insert(lines.end(), codeLines.begin(), codeLines.end());
    return crlfLines(lines);
}

std::string sourceFolder() {
    // An unset and an empty variable both come back empty, so both throw.
    QByteArray folder = qgetenv("VBK_SOURCE_DIR");
    if (folder.isEmpty()) throw std::runtime_error("VBK_SOURCE_DIR is not set");
    return folder.toStdString();
}

TestProject::TestProject() = default;

TestProject::~TestProject() = default;

std::string TestProject::folder() const {
    return dir_.path().toStdString();
}

std::string TestProject::path(const std::string& relativePath) const {
    return folder() + "/" + relativePath;
}

void TestProject::write(const std::string& relativePath, std::string_view bytes) {
    QString target = QString::fromStdString(path(relativePath));
    // Makes missing parent folders, so a relative path such as "sub/a.bas" works.
    QDir().mkpath(QFileInfo(target).absolutePath());
    // Opened without the Text flag, so CR LF and binary bytes reach the disk unchanged; an
    // existing file is replaced.
    QFile file(target);
    // ASSERT_TRUE leaves only write(): the failure is recorded, but the calling builder method
    // goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << relativePath;
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

TestProject& TestProject::module(const std::string& name,
                                 const std::vector<std::string>& codeLines) {
    std::vector<std::string> lines = {"Attribute VB_Name = \"" + name + "\""};
    lines.insert(lines.end(), codeLines.begin(), codeLines.end());
    write(name + ".bas", crlfLines(lines));
    projectLines_.push_back("Module=" + name + "; " + name + ".bas");
    return *this;
}

TestProject& TestProject::cls(const std::string& name, const std::vector<std::string>& codeLines) {
    std::vector<std::string> lines = {
        "VERSION 1.0 CLASS",
        "BEGIN",
        "  MultiUse = -1  'True",
        "END",
        "Attribute VB_Name = \"" + name + "\"",
        "Attribute VB_GlobalNameSpace = False",
        "Attribute VB_Creatable = True",
        "Attribute VB_PredeclaredId = False",
        "Attribute VB_Exposed = False",
    };
    lines.insert(lines.end(), codeLines.begin(), codeLines.end());
    write(name + ".cls", crlfLines(lines));
    projectLines_.push_back("Class=" + name + "; " + name + ".cls");
    return *this;
}

// The name gives only the file name here. The form's own name is the one inside frmText, so the
// caller keeps the two alike.
TestProject& TestProject::form(const std::string& name, std::string_view frmText) {
    write(name + ".frm", frmText);
    projectLines_.push_back("Form=" + name + ".frm");
    return *this;
}

TestProject& TestProject::file(const std::string& relativePath, std::string_view bytes) {
    write(relativePath, bytes);
    return *this;
}

TestProject& TestProject::projectLine(const std::string& line) {
    extraLines_.push_back(line);
    return *this;
}

TestProject& TestProject::type(const std::string& type) {
    type_ = type;
    return *this;
}

TestProject& TestProject::name(const std::string& projectName) {
    name_ = projectName;
    return *this;
}

TestProject& TestProject::copyOf(const std::string& sourceFolder, const std::string& vbpFile) {
    QDirIterator it(QString::fromStdString(sourceFolder), QDir::Files,
                    QDirIterator::Subdirectories);
    QDir source(QString::fromStdString(sourceFolder));
    while (it.hasNext()) {
        QString file = it.next();
        // The path below the source folder is kept: "<source>/sub/a.bas" becomes "sub/a.bas" in
        // the temporary folder. Only files are visited, so empty folders are not made.
        write(source.relativeFilePath(file).toStdString(), readBytes(file.toStdString()));
    }
    vbpFile_ = vbpFile;
    copied_ = true;
    return *this;
}

vbide::model::Ide& TestProject::load() {
    // The Ide is kept for the object's lifetime, so references handed out earlier stay valid after
    // another call.
    if (ide_) return *ide_;
    if (!copied_) {
        std::vector<std::string> lines = {"Type=" + type_};
        lines.insert(lines.end(), projectLines_.begin(), projectLines_.end());
        // A list of their own keeps these lines behind the components whatever the order of the
        // builder calls.
        lines.insert(lines.end(), extraLines_.begin(), extraLines_.end());
        lines.push_back("Name=\"" + name_ + "\"");
        write(vbpFile_, crlfLines(lines));
    }
    ide_ = std::make_unique<vbide::model::Ide>();
    // Load problems fail nothing here; a test that cares has to look at problems().
    problems_ = ide_->open(vbpPath());
    return *ide_;
}

vbide::model::Project& TestProject::project() {
    return *load().projects().front();
}

vbide::CodeModule& TestProject::codeModule(std::string_view component) {
    vbide::CodeModule* module = project().vbComponents().item(component).codeModule();
    // Throwing with the component's name lets callers use the reference without a null check.
    if (!module) throw std::runtime_error("component without code: " + std::string(component));
    return *module;
}

}  // namespace testing_support
