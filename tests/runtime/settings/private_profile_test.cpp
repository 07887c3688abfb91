/*
 * Runs the INI file functions on real files in a temporary folder and compares both the values
 * they return and the exact bytes they leave behind. A test usually lays down a file, calls the
 * functions with its full path and reads the bytes back. Reading takes the first section and the
 * first key that match, while writing changes the lines concerned and keeps the others with their
 * own line ends. Failures are expected as a VbError with a Visual Basic error number, and with the
 * old content still in place.
 */
#include "runtime/settings/private_profile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <vector>

#include "runtime/vb_error.h"
#include "support/file_system_limits.h"
#include "support/files.h"
#include "support/non_ascii_names.h"

namespace {

using namespace std::string_literals;
using runtime::VbError;

using testing_support::readBytes;
using testing_support::writeBytes;

// Lines joined with their own line ends: ends[i] follows lines[i], missing ends are CR LF.
std::string joined(const std::vector<std::string>& lines, const std::vector<std::string>& ends) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // An end given as "" leaves its line without one, which is how a file with no final line
        // end is made; an empty list gives CR LF throughout.
        text += lines[i] + (i < ends.size() ? ends[i] : "\r\n");
    }
    return text;
}

class PrivateProfile : public ::testing::Test {
protected:
    // Builds a path and creates nothing, so it also serves for files that must be missing. The
    // name may contain a subfolder.
    std::string file(const std::string& name = "test.ini") const {
        return dir.path().toStdString() + "/" + name;
    }
    // The marked default tells a missing key from one that is present with an empty value.
    std::string read(const std::string& section, const std::string& key) const {
        return runtime::readProfileString(section, key, "<default>", file());
    }

    QTemporaryDir dir;
};

// Shared by the tests that read single keys and a whole section. It has an entry before any
// section, blanks and tabs around names and values, a key given twice, and a second section whose
// name differs from the first just in case.
const std::string kMessyFile =
    joined({"; settings written by hand", "Orphan=before any section", "[Config]",
            "  Einrueck = 60 \t", "Name=  A B  ", "Quoted=\"x\"", "Empty=", "NoEquals", ";Hidden=1",
            "\tTabbed\t=\tt\t", "Twice=first", "Twice=second", "", "[  other  ]", "Key=o",
            "[CONFIG]", "Einrueck=99", "OnlyInSecond=2"},
           {});

TEST_F(PrivateProfile, ReadsByTheWindowsRules) {
    writeBytes(file(), kMessyFile);
    struct Case {
        std::string section, key, expected;
    };
    // Names match without regard to case or outer blanks, and values lose their outer blanks but
    // keep inner ones and quotes. The first match wins, so 99 and OnlyInSecond in the second
    // [CONFIG] stay out of reach. A line without "=" has no value, and a comment cannot be read
    // even by a key that includes its semicolon.
    for (const auto& c : std::vector<Case>{
             {"Config", "Einrueck", "60"},
             {"config", "EINRUECK", "60"},
             {" Config ", " Einrueck ", "60"},
             {"Config", "Name", "A B"},
             {"Config", "Quoted", "\"x\""},
             {"Config", "Empty", ""},
             {"Config", "Tabbed", "t"},
             {"Config", "NoEquals", "<default>"},
             {"Config", "Hidden", "<default>"},
             {"Config", ";Hidden", "<default>"},
             {"Config", "Twice", "first"},
             {"Config", "OnlyInSecond", "<default>"},
             {"Config", "Missing", "<default>"},
             {"Other", "Key", "o"},
             {"Missing", "Key", "<default>"},
             {"", "Orphan", "<default>"},
         }) {
        EXPECT_EQ(read(c.section, c.key), c.expected) << c.section << "/" << c.key;
    }
    // A missing file is no error: it reads as the default.
    EXPECT_EQ(runtime::readProfileString("A", "B", "dflt", file("none.ini")), "dflt");
}

TEST_F(PrivateProfile, ReadsIntegersAsTheirLeadingNumber) {
    writeBytes(file(), joined({"[N]", "Minus=-1", "Unit=42 px", "Word=abc",
                               "Empty=", "Huge=99999999999", "Low=-99999999999"},
                              {}));
    struct Case {
        std::string key;
        std::int32_t expected;
    };
    // Text without a leading number gives 0, but an empty value gives the default 7, where reading
    // it as a string gives "". Numbers beyond 32 bits stop at the nearest limit.
    for (const auto& c : std::vector<Case>{{"Minus", -1},
                                           {"Unit", 42},
                                           {"Word", 0},
                                           {"Empty", 7},
                                           {"Missing", 7},
                                           {"Huge", 2147483647},
                                           {"Low", -2147483647 - 1}}) {
        EXPECT_EQ(runtime::readProfileInt("n", c.key, 7, file()), c.expected) << c.key;
    }
}

TEST_F(PrivateProfile, ReadsAWholeSectionAsEntriesEachEndingInNul) {
    writeBytes(file(), kMessyFile);
    // Entries come back with the blanks around "=" removed. Comments and empty lines are left out,
    // while the line without "=" and both Twice lines are kept. The s suffix is needed, as a plain
    // literal would end at the first NUL.
    EXPECT_EQ(runtime::readProfileSection("config", file()),
              "Einrueck=60\0Name=A B\0Quoted=\"x\"\0Empty=\0NoEquals\0Tabbed=t\0"
              "Twice=first\0Twice=second\0"s);
    EXPECT_EQ(runtime::readProfileSection("Missing", file()), "");
}

TEST_F(PrivateProfile, CutsLongValuesAndSectionsAtTheBufferSize) {
    std::string megabyte(1 << 20, 'v');
    std::vector<std::string> lines{"[Big]", "Value=" + megabyte, "[List]"};
    std::string list;
    // The list grows past 12000 characters: more than the default limit for a section lets
    // through, and less than the 20000 asked for in the last check.
    for (int i = 0; list.size() < 12000; ++i) {
        std::string entry = "Key" + std::to_string(i) + "=" + std::string(20, 'x');
        lines.push_back(entry);
        list += entry + '\0';
    }
    writeBytes(file(), joined(lines, {}));

    // Without a size, 998 characters of the value come back. A size of 2 << 20 is twice the
    // megabyte and returns it whole.
    EXPECT_EQ(read("Big", "Value"), std::string(998, 'v'));
    EXPECT_EQ(runtime::readProfileString("Big", "Value", "", file(), 2 << 20), megabyte);
    // A default that is too long is cut at the same length as a value.
    EXPECT_EQ(runtime::readProfileString("Big", "Missing", std::string(1200, 'd'), file()),
              std::string(998, 'd'));
    // The cut counts characters, not entries, so the last entry may be returned in part.
    EXPECT_EQ(runtime::readProfileSection("List", file()), list.substr(0, 9997));
    EXPECT_EQ(runtime::readProfileSection("List", file(), 20000), list);
}

TEST_F(PrivateProfile, WritesOneValueInPlaceAtTheSectionEndOrInANewSection) {
    writeBytes(file(), joined({"; top", "[A]", "k=1", "Dup=1", "dup=2", "", "; about B", "[B]",
                               "j=2", "[a]", "k=shadowed"},
                              {}));
    // Replaces the line of the first match and takes the key's new spelling (K=9), while the
    // header keeps its own, [A]. The later [a] is left alone.
    runtime::writeProfileString("a", "K", "9", file());
    // Changes the first of the two Dup lines; the second stays.
    runtime::writeProfileString("A", "DUP", "x", file());
    // A new key goes after the section's last entry, before the blank line and the comment that
    // lead into [B].
    runtime::writeProfileString("A", "new", "n", file());
    // Stored with its blanks; they are lost when the value is read, as the last check shows.
    runtime::writeProfileString("C", "c", " spaced ", file());
    EXPECT_EQ(readBytes(file()),
              joined({"; top", "[A]", "K=9", "DUP=x", "dup=2", "new=n", "", "; about B", "[B]",
                      "j=2", "[a]", "k=shadowed", "[C]", "c= spaced "},
                     {}));
    EXPECT_EQ(read("C", "c"), "spaced");
}

TEST_F(PrivateProfile, FirstWriteCreatesTheFileWithCrLf) {
    runtime::writeProfileString("S", "k", "v", file());
    // The second write finds the section the first one made and adds to it instead of starting
    // another.
    runtime::writeProfileString("S", "l", "w", file());
    EXPECT_EQ(readBytes(file()), "[S]\r\nk=v\r\nl=w\r\n");
}

TEST_F(PrivateProfile, WritesKeepEveryOtherLineAndItsLineEnd) {
    struct Case {
        const char* name;
        std::vector<std::string> ends;  // after "[A]", "k=1", "; note", "[B]", "j=2"
        // The line end expected for added lines. In each case it is that of the file's first line,
        // so the mixed file gets LF.
        std::string newLine;
    };
    for (const auto& c : std::vector<Case>{
             {"CR only", {"\r", "\r", "\r", "\r", "\r"}, "\r"},
             {"LF only", {"\n", "\n", "\n", "\n", "\n"}, "\n"},
             {"mixed", {"\n", "\r\n", "\r", "\r\n", "\n"}, "\n"},
             {"no final line end", {"\r\n", "\r\n", "\r\n", "\r\n", ""}, "\r\n"},
         }) {
        writeBytes(file(), joined({"[A]", "k=1", "; note", "[B]", "j=2"}, c.ends));
        // Finding j shows that a lone CR is recognised as a line end when reading.
        EXPECT_EQ(read("B", "j"), "2") << c.name;
        runtime::writeProfileString("A", "k", "9", file());
        runtime::writeProfileString("A", "new", "n", file());
        runtime::writeProfileString("C", "c", "3", file());
        // The old ends stay with their lines, and new=n is slipped in as the third line with the
        // file's own line end.
        std::vector<std::string> ends{c.ends[0], c.ends[1], c.newLine, c.ends[2], c.ends[3]};
        // If j=2 ended the file without a line end it has to be given one, or [C] would be glued
        // to it.
        ends.push_back(c.ends[4].empty() ? c.newLine : c.ends[4]);
        EXPECT_EQ(
            readBytes(file()),
            joined({"[A]", "k=9", "new=n", "; note", "[B]", "j=2", "[C]", "c=3"},
                   {ends[0], ends[1], ends[2], ends[3], ends[4], ends[5], c.newLine, c.newLine}))
            << c.name;
    }
}

TEST_F(PrivateProfile, UncleanFilesReadAndKeepTheirBytes) {
    std::string junk = "\x01\x02\xFF\xFE junk\x80";
    // Puts bytes that are not text before the section and inside it, and a NUL within two of the
    // lines.
    writeBytes(file(), junk + "\r\n[A]\r\nk=v\0tail\r\n"s + junk + "\r\nnul\0key=x\r\n"s);
    // The value ends at the NUL, so "tail" is not part of it.
    EXPECT_EQ(read("A", "k"), "v");
    // Each line is listed up to its NUL. The last one is cut before its "=", which leaves the bare
    // entry "nul".
    EXPECT_EQ(runtime::readProfileSection("A", file()), "k=v\0"s + junk + '\0' + "nul\0"s);
    runtime::writeProfileString("A", "added", "1", file());
    // What reading ignores is still written back: both tails behind the NULs survive the added
    // key.
    EXPECT_EQ(readBytes(file()),
              junk + "\r\n[A]\r\nk=v\0tail\r\n"s + junk + "\r\nnul\0key=x\r\nadded=1\r\n"s);
}

TEST_F(PrivateProfile, WritesAWholeSection) {
    // [Add-Ins32] holds a comment between its entries and is followed by a blank line and a
    // comment on the next section. A second section of the same name comes at the end.
    const std::vector<std::string> before{
        "[Keep]", "a=1",           "[Add-Ins32]", "First=1", "; old",       "Second=0",
        "",       "; about Keep2", "[Keep2]",     "b=2",     "[add-ins32]", "Shadow=1"};
    struct Case {
        const char* name;
        std::string section;
        std::string entries;
        std::vector<std::string> after;
    };
    // The entries are NUL-terminated, with one more NUL closing the list. They replace everything
    // from below the header to the last entry, the inner comment included. The header's spelling,
    // the blank line and comment before [Keep2] and the second section stay. An empty list leaves
    // the bare header, and an unknown section is added at the end.
    for (const auto& c : std::vector<Case>{
             {"replaced",
              "ADD-INS32",
              "Second=0\0VBKamro.Connect=1\0\0"s,
              {"[Keep]", "a=1", "[Add-Ins32]", "Second=0", "VBKamro.Connect=1", "", "; about Keep2",
               "[Keep2]", "b=2", "[add-ins32]", "Shadow=1"}},
             {"emptied",
              "Add-Ins32",
              "\0"s,
              {"[Keep]", "a=1", "[Add-Ins32]", "", "; about Keep2", "[Keep2]", "b=2", "[add-ins32]",
               "Shadow=1"}},
             {"appended",
              "New",
              "x = 1\0y\0\0"s,
              {"[Keep]", "a=1", "[Add-Ins32]", "First=1", "; old", "Second=0", "", "; about Keep2",
               "[Keep2]", "b=2", "[add-ins32]", "Shadow=1", "[New]", "x = 1", "y"}},
         }) {
        writeBytes(file(), joined(before, {}));
        runtime::writeProfileSection(c.section, c.entries, file());
        EXPECT_EQ(readBytes(file()), joined(c.after, {})) << c.name;
    }
    // Relies on the case run last, which left [New] in the file. "x = 1" was stored as given and
    // is listed without its blanks.
    EXPECT_EQ(runtime::readProfileSection("New", file()), "x=1\0y\0"s);
}

TEST_F(PrivateProfile, DeletesKeysAndSections) {
    writeBytes(
        file(),
        joined({"[A]", "k=1", "K=2", "m=3", "; about B", "[B]", "j=2", "[a]", "k=3", "z=4"}, {}));
    // Deleting removes both k=1 and K=2, where a write would change just the first. The k=3 in the
    // second [a] stays.
    EXPECT_TRUE(runtime::deleteProfileKey("a", "k", file()));
    // With the key gone from the first section, the later section of the same name must not show
    // through.
    EXPECT_EQ(read("A", "k"), "<default>");
    EXPECT_EQ(readBytes(file()),
              joined({"[A]", "m=3", "; about B", "[B]", "j=2", "[a]", "k=3", "z=4"}, {}));
    // Here both sections go, [A] and [a], but the comment above [B] is kept.
    EXPECT_TRUE(runtime::deleteProfileSection("A", file()));
    EXPECT_EQ(readBytes(file()), joined({"; about B", "[B]", "j=2"}, {}));
    EXPECT_FALSE(runtime::deleteProfileSection("A", file()));
    EXPECT_FALSE(runtime::deleteProfileKey("B", "missing", file()));
    // False means that nothing was found to delete. A missing file is no error and, as the next
    // line checks, is not created.
    EXPECT_FALSE(runtime::deleteProfileKey("X", "k", file("none.ini")));
    EXPECT_EQ(readBytes(file("none.ini")), "<missing>");
}

TEST_F(PrivateProfile, FailedWritesRaiseAndLeaveTheFileAlone) {
    const std::string original = "[A]\r\nk=1\r\n";
    writeBytes(file(), original);
    // The folder stays writable, so replacing the file by a rename would still be possible; the
    // write has to respect the file's own permission.
    ASSERT_TRUE(QFile::setPermissions(QString::fromStdString(file()),
                                      QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    struct Case {
        const char* name;
        std::function<void()> write;
        int error;
    };
    for (const auto& c : std::vector<Case>{
             {"value", [&] { runtime::writeProfileString("A", "k", "2", file()); }, 75},
             {"section", [&] { runtime::writeProfileSection("A", "k=2\0\0"s, file()); }, 75},
             {"delete", [&] { runtime::deleteProfileKey("A", "k", file()); }, 75},
         }) {
        try {
            c.write();
            ADD_FAILURE() << c.name << " wrote a read-only file";
        } catch (const VbError& error) {
            EXPECT_EQ(error.number(), c.error) << c.name;
        }
        EXPECT_EQ(readBytes(file()), original) << c.name;
    }
    // No temporary file may be left beside the original after the failures.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"test.ini"});

    try {
        runtime::writeProfileString("A", "k", "v", file("missing/folder.ini"));
        ADD_FAILURE() << "wrote into a missing folder";
    } catch (const VbError& error) {
        // 76, path not found, sets a missing folder apart from the access error 75 above.
        EXPECT_EQ(error.number(), 76);
    }
}

TEST_F(PrivateProfile, AFolderThatCannotBeWrittenFailsTheWrite) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("locked"));
    std::string inside = file("locked/test.ini");
    writeBytes(inside, "[A]\r\nk=1\r\n");
    QString locked = dir.path() + "/locked";
    {
        testing_support::UnprivilegedFileAccess user(dir.path().toStdString());
        // Takes the write right from the folder, not from the file inside it; the write must be
        // refused all the same.
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
        try {
            runtime::writeProfileString("A", "k", "2", inside);
            ADD_FAILURE() << "wrote into a locked folder";
        } catch (const VbError& error) {
            EXPECT_EQ(error.number(), 75);
            // The message has to name the file, so that the user can tell which one failed.
            EXPECT_NE(error.description().find(inside), std::string::npos) << error.description();
        }
        // Given back so that the temporary folder can be cleared away afterwards.
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    EXPECT_EQ(readBytes(inside), "[A]\r\nk=1\r\n");
}

TEST_F(PrivateProfile, AFileThatCannotBeReadIsAnErrorAndIsNeverReplaced) {
    const std::string original = "[Other]\r\nkeep=1\r\n; a comment\r\n";
    writeBytes(file(), original);
    {
        testing_support::UnprivilegedFileAccess user(dir.path().toStdString());
        // The file can be written but not read. A write that took it for empty would replace the
        // other section's entry and the comment with [A] alone.
        QFile::setPermissions(QString::fromStdString(file()), QFile::WriteOwner);
        for (const auto& operation : std::vector<std::function<void()>>{
                 [&] { runtime::readProfileString("A", "k", "", file()); },
                 [&] { runtime::writeProfileString("A", "k", "2", file()); },
                 [&] { runtime::writeProfileSection("A", "k=2\0\0"s, file()); },
             }) {
            try {
                operation();
                ADD_FAILURE() << "an unreadable file was taken as empty";
            } catch (const VbError& error) {
                // 70 is permission denied. Reading must raise it as well, instead of returning the
                // default as it does for a missing file.
                EXPECT_EQ(error.number(), 70);
                EXPECT_NE(error.description().find(file()), std::string::npos);
            }
        }
    }
    EXPECT_EQ(readBytes(file()), original);
}

TEST(PrivateProfileOnAFullDisk, AWriteThatCannotCompleteLeavesTheOldFile) {
    testing_support::SmallDisk disk(64);
    if (!disk.mounted()) GTEST_SKIP() << "mounting a small file system needs the superuser";
    const std::string ini = disk.path("classes.ini");
    const std::string original =
        "; another add-in's entry\r\n[InprocServer32]\r\nOther.Connect=x\r\n";
    writeBytes(ini, original);
    // Comes after the original is written, so that the old file is complete and the new, longer
    // one finds no room.
    disk.fill();

    try {
        runtime::writeProfileString("InprocServer32", "VBKamro.Connect", std::string(8000, 'x'),
                                    ini);
        ADD_FAILURE() << "a write on a full disk reported success";
    } catch (const VbError& error) {
        EXPECT_EQ(error.number(), 75);
        EXPECT_NE(error.description().find("No space left on device"), std::string::npos)
            << error.description();
    }
    EXPECT_EQ(readBytes(ini), original);
    QFileInfo file(QString::fromStdString(ini));
    // Looks for names that begin with the file's own name and a dot, as a temporary copy beside it
    // might have.
    EXPECT_TRUE(file.dir().entryList({file.fileName() + ".*"}, QDir::Files).isEmpty())
        << "nothing left beside it";
}

TEST_F(PrivateProfile, RefusesWhatWouldNotReadBackAsWritten) {
    const std::string original = "[A]\r\nk=1\r\n";
    writeBytes(file(), original);
    struct Case {
        const char* name;
        std::function<void()> write;
    };
    // Each of these would be read differently once stored: "1\r\n[B]" as the value 1 and a new
    // section, the key "a=b" as key a with the value "b=1", and ";k" as a comment. A lone CR
    // counts as a line break too, since files with CR ends are read. The refusal is error 5 and
    // comes before the file is touched.
    for (const auto& c : std::vector<Case>{
             {"line break in value",
              [&] { runtime::writeProfileString("A", "k", "1\r\n[B]", file()); }},
             {"line feed in key", [&] { runtime::writeProfileString("A", "k\nx", "1", file()); }},
             {"NUL in value", [&] { runtime::writeProfileString("A", "k", "a\0b"s, file()); }},
             {"= in key", [&] { runtime::writeProfileString("A", "a=b", "1", file()); }},
             {"comment key", [&] { runtime::writeProfileString("A", ";k", "1", file()); }},
             {"header key", [&] { runtime::writeProfileString("A", "[k]", "1", file()); }},
             {"blank key", [&] { runtime::writeProfileString("A", " ", "1", file()); }},
             {"] in section", [&] { runtime::writeProfileString("A]B", "k", "1", file()); }},
             {"header entry", [&] { runtime::writeProfileSection("A", "[B]\0\0"s, file()); }},
             {"line break in entry",
              [&] { runtime::writeProfileSection("A", "k=1\rj=2\0\0"s, file()); }},
         }) {
        try {
            c.write();
            ADD_FAILURE() << c.name << " was written";
        } catch (const VbError& error) {
            EXPECT_EQ(error.number(), 5) << c.name;
        }
        EXPECT_EQ(readBytes(file()), original) << c.name;
    }
}

TEST_F(PrivateProfile, FindsFilesAsWindowsWould) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("Sub"));
    writeBytes(file("Sub/Mixed.ini"), "[A]\r\nk=1\r\n");
    // Backslash and letter case both differ from the real path, yet it has to lead to
    // Sub/Mixed.ini even where file names are case-sensitive.
    std::string windowsStyle = dir.path().toStdString() + "\\SUB\\mixed.INI";
    EXPECT_EQ(runtime::readProfileString("A", "k", "", windowsStyle), "1");
    runtime::writeProfileString("A", "k", "2", windowsStyle);
    // The write went to the file found, under its real name, and did not stop at a missing path.
    EXPECT_EQ(readBytes(file("Sub/Mixed.ini")), "[A]\r\nk=2\r\n");

    for (const std::string& name : {testing_support::kChineseName, testing_support::kUmlautName}) {
        ASSERT_TRUE(QDir(dir.path()).mkdir(QString::fromStdString(name)));
        std::string ini = file(name + "/VBKAMRO5.INI");
        // The folder name has characters outside ASCII and the file does not exist yet, so
        // creating it and finding it again are both tested.
        runtime::writeProfileString("A", "k", "3", ini);
        EXPECT_EQ(readBytes(ini), "[A]\r\nk=3\r\n") << name;
        EXPECT_EQ(runtime::readProfileString("A", "k", "", ini), "3") << name;
    }
}

}  // namespace
