/*
 * Checks that nativePath turns backslashes into slashes and gives existing directories and files
 * the spelling they have on disk.
 */
#include "runtime/paths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

TEST(Paths, ResolvesBackslashesAndCaseAsWindowsWould) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("Forms/Sub"));
    QFile file(dir.path() + "/Forms/Sub/Main.frm");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    std::string root = dir.path().toStdString();
    EXPECT_EQ(runtime::nativePath(root + "\\forms\\SUB\\main.FRM"), root + "/Forms/Sub/Main.frm");
    // new.frm does not exist, so its name stays as given.
    EXPECT_EQ(runtime::nativePath(root + "\\forms\\new.frm"), root + "/Forms/new.frm");
    EXPECT_EQ(runtime::nativePath(root + "\\Forms\\"), root + "/Forms/");
}

}  // namespace
