/*
 * Checks two file helpers: one cuts a path after its last separator, the other deletes a file and
 * tells whether that worked. The path cases are plain strings in a table. The delete cases share a
 * fixture that gives each test its own temporary folder, and they look at the disk as well as at
 * the returned flag, because true also covers a file that was never there.
 */
#include "services/ups_dos.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <vector>

#include "support/file_system_limits.h"
#include "support/non_ascii_names.h"

namespace {

TEST(UpsDos, NameOnlyPfadKeepsTheFolderWithItsSeparator) {
    struct Case {
        std::string name, folder;
    };
    // Slash and backslash both count, and the last of either kind decides. A name without a
    // separator comes back whole, not empty.
    for (const auto& c : std::vector<Case>{{"C:\\Projekte\\Demo\\Demo.vbp", "C:\\Projekte\\Demo\\"},
                                           {"Demo.vbp", "Demo.vbp"},
                                           {"C:\\", "C:\\"},
                                           {"/home/dev/Demo/Demo.vbp", "/home/dev/Demo/"},
                                           {"Demo/Forms\\Main.frm", "Demo/Forms\\"},
                                           {"", ""}}) {
        EXPECT_EQ(UPs_DOS::DOS_NameOnlyPfad(c.name), c.folder) << c.name;
    }
}

class KillOk : public ::testing::Test {
protected:
    // The QFile is closed when it goes out of scope here, so the test holds no open handle when
    // the delete runs.
    std::string create(const QString& name) {
        QFile file(dir.path() + "/" + name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return file.fileName().toStdString();
    }
    QTemporaryDir dir;
};

TEST_F(KillOk, DeletesTheFileOrFindsItGoneAlready) {
    std::string plain = create("ErrKamroDialog.frm");
    EXPECT_TRUE(UPs_DOS::DOS_Kill_OK(plain));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(plain)));

    create("Mixed.FRM");
    std::string root = dir.path().toStdString();
    // Separator and letter case both differ from the name on disk, and the file is still found.
    EXPECT_TRUE(UPs_DOS::DOS_Kill_OK(root + "\\mixed.frm"));
    EXPECT_FALSE(QFile::exists(dir.path() + "/Mixed.FRM"));

    EXPECT_TRUE(UPs_DOS::DOS_Kill_OK(root + "/never.frm"));
    EXPECT_TRUE(UPs_DOS::DOS_Kill_OK(root + "/no folder/never.frm"));

    for (const std::string& name : {testing_support::kChineseName, testing_support::kUmlautName}) {
        QDir(dir.path()).mkdir(QString::fromStdString(name));
        std::string inFolder = create(QString::fromStdString(name + "/Dialog.frm"));
        EXPECT_TRUE(UPs_DOS::DOS_Kill_OK(inFolder)) << name;
        EXPECT_FALSE(QFile::exists(QString::fromStdString(inFolder))) << name;
    }
}

TEST_F(KillOk, WhatCannotBeDeletedStaysAndGivesFalse) {
    std::string readOnly = create("Locked.frm");
    // On POSIX systems deleting needs write permission on the folder, not on the file, so this
    // refusal has to come from the function's own check.
    ASSERT_TRUE(QFile::setPermissions(QString::fromStdString(readOnly), QFile::ReadOwner));
    EXPECT_FALSE(UPs_DOS::DOS_Kill_OK(readOnly));
    EXPECT_TRUE(QFile::exists(QString::fromStdString(readOnly)));

    ASSERT_TRUE(QDir(dir.path()).mkdir("Folder.frm"));
    EXPECT_FALSE(UPs_DOS::DOS_Kill_OK(dir.path().toStdString() + "/Folder.frm"));
    EXPECT_TRUE(QDir(dir.path() + "/Folder.frm").exists());

    // A link is judged by what it points to.
    ASSERT_TRUE(QFile::link(dir.path() + "/Locked.frm", dir.path() + "/ToLocked.frm"));
    ASSERT_TRUE(QFile::link(dir.path() + "/Gone.frm", dir.path() + "/Dangling.frm"));
    // isSymLink() looks at the link itself. QFile::exists() would follow it and deny the dangling
    // one even while it is there.
    for (const char* link : {"/ToLocked.frm", "/Dangling.frm"}) {
        EXPECT_FALSE(UPs_DOS::DOS_Kill_OK(dir.path().toStdString() + link)) << link;
        EXPECT_TRUE(QFileInfo(dir.path() + link).isSymLink()) << link;
    }
}

TEST_F(KillOk, ALinkToAWritableFileGoesAndTheFileStays) {
    std::string target = create("Dialog.frm");
    ASSERT_TRUE(QFile::link(QString::fromStdString(target), dir.path() + "/Link.frm"));
    EXPECT_TRUE(UPs_DOS::DOS_Kill_OK(dir.path().toStdString() + "/Link.frm"));
    EXPECT_FALSE(QFileInfo(dir.path() + "/Link.frm").isSymLink());
    EXPECT_TRUE(QFile::exists(QString::fromStdString(target)));
}

TEST_F(KillOk, AFileInAFolderThatCannotBeWrittenStays) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("locked"));
    std::string inside = create("locked/Main.frm");
    QString locked = dir.path() + "/locked";
    {
        // Permission bits do not hold back root, hence the scope. The folder keeps its execute bit
        // so the file can be reached, and gets its write bit back so the temporary folder can be
        // removed.
        testing_support::UnprivilegedFileAccess user(dir.path().toStdString());
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
        EXPECT_FALSE(UPs_DOS::DOS_Kill_OK(inside));
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    EXPECT_TRUE(QFile::exists(QString::fromStdString(inside)));
}

}  // namespace
