/*
 * Checks how a block of text is stored as numbered lines z1, z2 and so on in a section of the
 * settings file, and how it is put together again. Writing goes through PutBlocktext and is
 * compared with the raw bytes; reading goes through HoleBlocktext, also on sections written by
 * hand. Ini_Init and Ini_Kamro set the file and the section prefix for both.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <vector>

#include "addin/settings/ups_ini.h"
#include "services/ups_wizard.h"
#include "support/files.h"

namespace {

using testing_support::readBytes;
using testing_support::writeBytes;

class Blocktext : public ::testing::Test {
protected:
    void SetUp() override {
        UPs_Ini::Ini_Init(path);
        UPs_Ini::Ini_Kamro("COMMENT");
    }
    void writeFile(const std::string& text) { writeBytes(path, text); }

    QTemporaryDir dir;
    // Has to follow dir, whose path it uses when it is initialised.
    std::string path = dir.path().toStdString() + "/VBKAMRO5.INI";
};

TEST_F(Blocktext, KeepsLeadingBlanksAndDropsEmptyLinesAndTrailingBlanks) {
    UPs_Wizard::PutBlocktext("Header", "a\r\n\r\n  b\r\nc  ");
    // The marker \xB5 protects leading blanks. The literals are split before "a" and "c" because
    // these are hex digits and would be taken into the escape.
    EXPECT_EQ(readBytes(path),
              "[COMMENT_Header]\r\nz1= \xB5"
              "a\r\nz2= \xB5  b\r\nz3= \xB5"
              "c  \r\n");
    // Trailing blanks are still in the file and are dropped only on reading.
    EXPECT_EQ(UPs_Wizard::HoleBlocktext("Header"), "a\r\n  b\r\nc");
}

TEST_F(Blocktext, WritingReplacesTheWholeBlock) {
    UPs_Wizard::PutBlocktext("Header", "one\r\ntwo\r\nthree");
    // Differs in case but names the same section. If z2 and z3 of the longer text stayed behind,
    // they would be read as part of the new one.
    UPs_Wizard::PutBlocktext("header", "new");
    EXPECT_EQ(UPs_Wizard::HoleBlocktext("HEADER"), "new");
    UPs_Wizard::PutBlocktext("Header", "");
    EXPECT_EQ(UPs_Wizard::HoleBlocktext("Header"), "");
    EXPECT_EQ(readBytes(path), "[COMMENT_Header]\r\n");
}

TEST_F(Blocktext, LinesEndingInLineFeedsOrCarriageReturnsAreKept) {
    UPs_Wizard::PutBlocktext("Header", "unix\nlines\rold mac\r\ndos");
    EXPECT_EQ(UPs_Wizard::HoleBlocktext("Header"), "unix\r\nlines\r\nold mac\r\ndos");
}

TEST_F(Blocktext, ReadsStoredLinesByTheirMarkers) {
    struct Case {
        const char* name;
        std::string section;
        std::string expected;
    };
    // Text starts after the last marker, or at the value's start if there is none. A line of
    // blanks gives an empty line without ending the block, unlike a missing number or \xB3.
    for (const auto& c : std::vector<Case>{
             {"two markers", "Z1= \xB5\xB5text\r\n", "text"},
             {"blanks after the last marker", "Z1=\xB5 \xB5  b\r\n", "  b"},
             {"without marker", "Z1=plain\r\nZ2= \xB5x\r\n", "plain\r\nx"},
             {"sentinel ends the block",
              "Z1= \xB5"
              "a\r\nZ2=\xB3\r\nZ3= \xB5"
              "c\r\n",
              "a"},
             {"missing key ends the block",
              "Z1= \xB5"
              "a\r\nZ3= \xB5"
              "c\r\n",
              "a"},
             {"line of blanks",
              "Z1= \xB5   \r\nz2= \xB5"
              "b\r\n",
              "\r\nb"},
             {"no lines", "", ""},
         }) {
        writeFile("[COMMENT_Block]\r\n" + c.section);
        EXPECT_EQ(UPs_Wizard::HoleBlocktext("Block"), c.expected) << c.name;
    }
}

TEST_F(Blocktext, ReadsAtMost99Lines) {
    std::string text;
    std::string first99;
    for (int n = 1; n <= 120; ++n) {
        std::string line = "line " + std::to_string(n);
        text += line + "\r\n";
        if (n <= 99) first99 += (n > 1 ? "\r\n" : "") + line;
    }
    UPs_Wizard::PutBlocktext("Long", text);
    EXPECT_EQ(UPs_Ini::Ini_GetString("Long", "Z120", ""), "\xB5line 120");
    EXPECT_EQ(UPs_Wizard::HoleBlocktext("Long"), first99);
}

}  // namespace
