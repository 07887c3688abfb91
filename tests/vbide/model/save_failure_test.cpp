// A save the system refuses names the file and the system's reason, and leaves the
// file as it was.

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>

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

}  // namespace
