// ErrorKamro writes exactly the bytes and messages it wrote before its hot path was made
// lean. The expected digests were taken from the runs of the earlier path on the same
// projects; a change of what the tool writes shows here as a digest that differs.

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <sstream>

#include "addin/settings/ups_ini.h"
#include "batch/batch_session.h"
#include "batch/vbkamro_command.h"
#include "errorkamro/kamro_error/kamro_error.h"
#include "generated_module.h"
#include "runtime/grid/grid_table.h"
#include "services/app_object.h"
#include "services/ups_fa.h"
#include "support/files.h"
#include "support/test_project.h"
#include "vbide/model/component.h"
#include "vbide/model/ide.h"
#include "vbide/model/project.h"

namespace {

using testing_support::readBytes;
using testing_support::sourceFolder;
using testing_support::writeBytes;

constexpr int kModules = 20;
constexpr int kLinesPerModule = 1000;

// The digests of an empty stream, and of the one answered question of a run that takes
// the dialog form out.
constexpr const char* kNothing = "e3b0c44298fc1c14";
constexpr const char* kFormGoes = "c517aa39b50b9c14";

std::string sha256(const std::string& bytes) {
    return QCryptographicHash::hash(
               QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())),
               QCryptographicHash::Sha256)
        .toHex()
        .left(16)
        .toStdString();
}

// A digest of every file of a folder, its name and its bytes, but the error dialog form,
// which is the add-in's own form copied in.
std::string folderDigest(const std::string& folder) {
    std::map<std::string, std::string> files;
    QDirIterator it(QString::fromStdString(folder), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        std::string path = it.next().toStdString();
        std::string name = path.substr(folder.size() + 1);
        if (name.find("ErrKamroDialog") == std::string::npos) files[name] = readBytes(path);
    }
    std::string all;
    for (const auto& [name, bytes] : files)
        all += name + '\0' + std::to_string(bytes.size()) + '\0' + bytes;
    return sha256(all);
}

// What one run left: the digest of the folder and of what it wrote to its two streams.
struct Outcome {
    int code = 0;
    std::string files;
    std::string out;
    std::string err;
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

std::ostream& operator<<(std::ostream& out, const Outcome& outcome) {
    return out << "{" << outcome.code << ", \"" << outcome.files << "\", \"" << outcome.out
               << "\", \"" << outcome.err << "\"}";
}

struct Step {
    std::vector<std::string> options;
    Outcome expected;
};

struct ErrorKamroIdentity : ::testing::Test {
    Outcome run(const std::string& vbp, std::vector<std::string> options) {
        std::vector<std::string> args = {"errorkamro"};
        args.insert(args.end(), options.begin(), options.end());
        args.push_back(vbp);
        std::ostringstream out;
        std::ostringstream err;
        int code = vbkamro::runCommand(args, sourceFolder() + "/resources", out, err);
        return {code, folderDigest(folder()), sha256(out.str()), sha256(err.str())};
    }
    void checkSteps(const std::string& vbp, const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            std::string said;
            for (const std::string& option : step.options)
                said += option + " ";
            EXPECT_EQ(run(vbp, step.options), step.expected) << said;
        }
    }
    std::string folder() const { return dir.path().toStdString(); }
    // The project's file in the test's folder, or in a folder of its own below it.
    std::string writeGeneratedProject(const std::string& below = {}) {
        std::string in = folder();
        if (!below.empty()) {
            in += "/" + below;
            QDir().mkpath(QString::fromStdString(in));
        }
        std::string vbp = "Type=Exe\r\n";
        for (int i = 1; i <= kModules; ++i) {
            std::string module = "Module" + std::to_string(i);
            writeBytes(in + "/" + module + ".bas", bench::generatedModuleText(i, kLinesPerModule));
            vbp += "Module=" + module + "; " + module + ".bas\r\n";
        }
        vbp += "Name=\"Generated\"\r\n";
        writeBytes(in + "/Generated.vbp", vbp);
        return in + "/Generated.vbp";
    }

    QTemporaryDir dir;
};

// Parts go in on their own and together, over procedures that already have some, and
// come out one kind first and then all.
TEST_F(ErrorKamroIdentity, GeneratedProjectInsertedAndRemovedInParts) {
    std::string vbp = writeGeneratedProject();
    checkSteps(
        vbp,
        {
            {{"--insert", "--callstack"}, {0, "ab86de0794e44ae0", "da3bab343b1f1d57", kNothing}},
            {{"--insert"}, {0, "35ab28e95775966a", "0fceec493ea6b13e", kNothing}},
            {{"--remove", "--lines"}, {0, "f1e55d4ba3ff7aaf", "ead6347e3a7c390a", kNothing}},
            {{"--insert", "--lines", "--module", "Module3"},
             {0, "13770c41028b32db", "20bb74c68eda4113", kNothing}},
            {{"--remove"}, {0, "069f92671d41bb1d", "eec700dcc1ef8466", kFormGoes}},
        });
}

TEST_F(ErrorKamroIdentity, DemoInsertedAndRemoved) {
    QDir demo(QString::fromStdString(sourceFolder() + "/examples/Demo"));
    for (const QString& name : demo.entryList(QDir::Files)) {
        writeBytes(folder() + "/" + name.toStdString(),
                   readBytes(demo.filePath(name).toStdString()));
    }
    checkSteps(
        folder() + "/Demo.vbp",
        {
            {{"--insert"}, {0, "36dd28315f3a7e3b", "a4e08badc8c8c359", kNothing}},
            {{"--remove", "--handlers"}, {0, "739b12794fe6c850", "ca2c1922afb75282", kNothing}},
            {{"--remove"}, {0, "824faf183ecd1f85", "8290404a1596416c", kFormGoes}},
        });
}

// The code changes between the scan and the apply run, as it can while the wizard is
// open: the rows of what went away fail, each failure is reported where it happens, and
// the rows after it go on as before or the run ends there. The first two outcomes were
// recorded after a procedure that is not found got left alone by every Doit; before,
// the Doits wrote their blocks at the top of the module.
TEST_F(ErrorKamroIdentity, CodeChangedAfterTheScanFailsPartWay) {
    struct Case {
        std::string what;
        std::function<void(vbide::model::Project&)> change;
        Outcome expected;
    };
    auto deleteProcedure = [](const char* module, const char* procedure) {
        return [=](vbide::model::Project& project) {
            vbide::CodeModule& code = *project.find(module)->codeModule();
            int start = code.procStartLine(procedure, vbide::ProcKind::Proc);
            code.deleteLines(start, code.procCountLines(procedure, vbide::ProcKind::Proc));
        };
    };
    std::vector<Case> cases = {
        {"a procedure deleted",
         deleteProcedure("Module2", "Procedure3"),
         {0, "416a5a94c14a0bce", "", "81eb4d03ec45b11e"}},
        {"a declaration's End line deleted",
         [](vbide::model::Project& project) {
             vbide::CodeModule& code = *project.find("Module4")->codeModule();
             int body = code.procBodyLine("Procedure7", vbide::ProcKind::Proc);
             code.deleteLines(body + 21);
         },
         {0, "8e3462bf78f97fc3", "", "81eb4d03ec45b11e"}},
        {"a module removed",
         [](vbide::model::Project& project) { project.remove(*project.find("Module6")); },
         {-1, "8994f748f0838c9b", "", "ee187f05820d9423"}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        vbide::model::Ide ide;
        ide.open(writeGeneratedProject("case" + std::to_string(i)));
        vbide::model::Project& project = *ide.projects().front();
        std::ostringstream err;
        int result = 0;
        {
            vbkamro::BatchSession session(err, ide);
            App().Path = sourceFolder() + "/resources";
            UPs_Ini::Ini_Init(App().Path + "/VBKAMRO5.INI");
            runtime::GridTable FA;
            Kamro_Error::ErrKamro_Scan(FA);
            c.change(project);
            for (int row = 1; row < FA.rows(); ++row) {
                if (FA.isGroupRow(row)) continue;
                for (int col :
                     {Kamro_Error::colLineNo, Kamro_Error::colOnError, Kamro_Error::colCallStack}) {
                    UPs_FA::FA__SetText(FA, "", row, col, Kamro_Error::kInsertColor,
                                        runtime::vbBlack);
                }
            }
            std::int16_t applied = 0;
            Kamro_Error::ErrKamro_Apply(FA, applied);
            result = applied;
        }
        std::string texts;
        for (const auto& component : project.components()) {
            if (component->name() != Kamro_Error::kDialogFormName) {
                texts += component->name() + '\0' + component->fileBytes() + '\0';
            }
        }
        EXPECT_EQ((Outcome{result, sha256(texts), "", sha256(err.str())}), c.expected) << c.what;
    }
}

}  // namespace
