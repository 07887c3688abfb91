// A save the system refuses names the file and the system's reason, and leaves every
// file of the project as it was: a save changes all of its files or none.

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <map>

#include "support/files.h"
#include "support/model_assertions.h"
#include "support/test_project.h"
#include "vbide/model/project.h"

using testing_support::crlfLines;
using testing_support::fileHasBytes;
using testing_support::TestProject;

namespace {

// Files this process writes may not grow beyond bytes while it lives: writing more
// fails with "File too large", as a full disk fails with "No space left on device".
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        // Otherwise the process gets a signal that ends it instead of an error.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

// Renames onto this path fail, as a replace does on a disk that gives up half-way.
std::string renameFailsOnto;

}  // namespace

// Stands in for the C library's rename for this whole program.
extern "C" int rename(const char* from, const char* to) noexcept {
    if (!renameFailsOnto.empty() && renameFailsOnto == to) {
        errno = EIO;
        return -1;
    }
    using Rename = int (*)(const char*, const char*);
    static auto real = reinterpret_cast<Rename>(::dlsym(RTLD_NEXT, "rename"));
    return real(from, to);
}

namespace {

// Files a save writes beside its targets or keeps until it is done.
bool leftovers(const TestProject& tp, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        for (const char* suffix : {".vbide-new", ".vbide-old"})
            if (QFile::exists(QString::fromStdString(tp.path(name) + suffix))) return true;
    }
    return false;
}

TEST(SaveFailure, NamesTheFileAndTheSystemsReasonAndKeepsTheFile) {
    TestProject tp;
    tp.module("Module1", {"Option Explicit"}).load();
    tp.codeModule("Module1").insertLines(2, "' " + std::string(200, 'x'));
    vbide::model::LoadProblems problems;
    {
        FileSizeLimit limit(64);
        problems = tp.project().save();
    }
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].text(), tp.path("Module1.bas") + ": not saved: File too large");
    EXPECT_TRUE(fileHasBytes(tp.path("Module1.bas"),
                             crlfLines({"Attribute VB_Name = \"Module1\"", "Option Explicit"})));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(tp.path("Module1.bas.vbide-new"))));
    EXPECT_TRUE(tp.project().isDirty()) << "still to be saved";
}

class SaveTransaction : public ::testing::Test {
protected:
    void SetUp() override {
        tp.module("Module1", {"Option Explicit"}).module("Module2", {"Option Explicit"}).load();
        for (const char* name : {"Module1.bas", "Module2.bas", "Project1.vbp"})
            before[name] = testing_support::readBytes(tp.path(name));
        tp.codeModule("Module1").insertLines(2, "' one");
        tp.codeModule("Module2").insertLines(2, "' " + std::string(200, 'x'));
        tp.project().vbComponents().item("Module1").setName("First");
    }
    void expectUnchanged() {
        for (const auto& [name, bytes] : before)
            EXPECT_TRUE(fileHasBytes(tp.path(name), bytes)) << name;
        EXPECT_FALSE(leftovers(tp, {"Module1.bas", "Module2.bas", "Project1.vbp"}));
        EXPECT_TRUE(tp.project().isDirty()) << "still to be saved";
    }

    TestProject tp;
    std::map<std::string, std::string> before;
};

TEST_F(SaveTransaction, AFileThatCannotBeWrittenKeepsEveryOtherFileAsItWas) {
    vbide::model::LoadProblems problems;
    {
        // Module1 and the project file fit, Module2 does not.
        FileSizeLimit limit(150);
        problems = tp.project().save();
    }
    ASSERT_EQ(problems.size(), 3u);
    std::string failed = tp.path("Module2.bas");
    EXPECT_EQ(problems[0].text(), failed + ": not saved: File too large");
    EXPECT_EQ(problems[1].text(),
              tp.path("Module1.bas") + ": not saved, as " + failed + " could not be");
    EXPECT_EQ(problems[2].text(), tp.vbpPath() + ": not saved, as " + failed + " could not be");
    expectUnchanged();
}

TEST_F(SaveTransaction, AReplaceThatFailsHalfWayPutsBackWhatWasReplaced) {
    renameFailsOnto = tp.path("Module2.bas");
    vbide::model::LoadProblems problems = tp.project().save();
    renameFailsOnto.clear();
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_EQ(
        problems[0].text(),
        tp.path("Module2.bas") + ": not saved: the file cannot be replaced: " + std::strerror(EIO));
    expectUnchanged();
    // Saved again when the disk works, all of it is there.
    EXPECT_TRUE(tp.project().save().empty());
    EXPECT_FALSE(tp.project().isDirty());
    EXPECT_NE(testing_support::readBytes(tp.vbpPath()).find("Module=First; Module1.bas"),
              std::string::npos);
    EXPECT_FALSE(leftovers(tp, {"Module1.bas", "Module2.bas", "Project1.vbp"}));
}

TEST_F(SaveTransaction, FilesLeftByASaveThatWasCutShortAreTakenOver) {
    for (const char* name : {"Module1.bas.vbide-new", "Module2.bas.vbide-old"})
        testing_support::writeBytes(tp.path(name), "left behind");
    EXPECT_TRUE(tp.project().save().empty());
    EXPECT_NE(testing_support::readBytes(tp.path("Module2.bas")).find("' xxx"), std::string::npos);
    EXPECT_FALSE(leftovers(tp, {"Module1.bas", "Module2.bas", "Project1.vbp"}));
}

}  // namespace
