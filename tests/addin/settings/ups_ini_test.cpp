/*
 * Exercises the INI functions of UPs_Ini on a file in a temporary folder and checks both what they
 * return and, where layout matters, the bytes they leave. Ini_Init sets the file and Ini_Kamro the
 * tool prefix that later section names receive. Both settings outlive the fixture object, so the
 * order of calls matters: first Ini_Init, then Ini_Kamro, then reads and writes. The last test
 * makes the file read-only to follow a failed write into the error handler.
 */
#include "addin/settings/ups_ini.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <vector>

#include "runtime/guard.h"

namespace {

using namespace std::string_literals;

using testing_support::readBytes;
using testing_support::writeBytes;

class UpsIni : public ::testing::Test {
protected:
    // Starts without a prefix as well: Ini_Init drops the one an earlier test selected.
    void SetUp() override { UPs_Ini::Ini_Init(path); }
    void writeFile(const std::string& text) { writeBytes(path, text); }

    QTemporaryDir dir;
    // Must stay below dir, since members are initialised in the order of declaration and this one
    // reads dir.path().
    std::string path = dir.path().toStdString() + "/VBKAMRO5.INI";
};

TEST_F(UpsIni, ToolPrefixSelectsTheSection) {
    writeFile(
        "[Switch_Words]\r\nTrue=False\r\n[User]\r\nName=Hanna\r\n[Words]\r\nTrue=unprefixed\r\n");
    // From here "Words" means [Switch_Words], so True gives "False" and not the "unprefixed" of
    // the plain [Words].
    UPs_Ini::Ini_Kamro("Switch");
    EXPECT_EQ(UPs_Ini::Ini_GetString("Words", "True", ""), "False");
    EXPECT_EQ(UPs_Ini::Ini_GetString_NoKamro("User", "Name", "?USERNAME?"), "Hanna");
    EXPECT_EQ(UPs_Ini::Ini_GetString_NoKamro("User", "Company", "?COMPANY?"), "?COMPANY?");
    // The s suffix keeps the NUL that ends each entry; a plain literal would stop before it.
    EXPECT_EQ(UPs_Ini::Ini_GetSection("Words"), "True=False\0"s);

    UPs_Ini::Ini_Kamro("Comment");
    UPs_Ini::Ini_PutVar("Config", "Einrueck", std::int16_t{60});
    // The prefix is compared without case, like section and key: this finds the section that
    // "Comment" has just created.
    UPs_Ini::Ini_Kamro("COMMENT");
    EXPECT_EQ(UPs_Ini::Ini_GetLong("config", "EINRUECK", 0), 60);

    UPs_Ini::Ini_Init(path);
    EXPECT_EQ(UPs_Ini::Ini_GetString("Words", "True", ""), "unprefixed");
    // The new section goes to the end in the spelling of its first write, and the lines before it
    // stay as they were.
    EXPECT_EQ(readBytes(path),
              "[Switch_Words]\r\nTrue=False\r\n[User]\r\nName=Hanna\r\n[Words]\r\n"
              "True=unprefixed\r\n[Comment_Config]\r\nEinrueck=60\r\n");
}

TEST_F(UpsIni, PutVarWritesBooleansAsMinusOneAndZero) {
    struct Case {
        runtime::Variant value;
        std::string written;
    };
    UPs_Ini::Ini_Kamro("FormPrint");
    for (const auto& c : std::vector<Case>{{true, "-1"},
                                           {false, "0"},
                                           {std::int16_t{1}, "1"},
                                           {std::int32_t{-70000}, "-70000"},
                                           {2.5, "2.5"},
                                           {"True", "True"},
                                           {"", ""}}) {
        EXPECT_TRUE(UPs_Ini::Ini_PutVar("Config", "Value", c.value));
        // The default differs from all written texts, so the last case proves that an empty value
        // is stored and not taken for a missing key.
        EXPECT_EQ(UPs_Ini::Ini_GetString("Config", "Value", "<default>"), c.written);
    }
    EXPECT_TRUE(UPs_Ini::Ini_PutVar("Config", "Bold", true));
    EXPECT_EQ(UPs_Ini::Ini_GetLong("Config", "Bold", 0), -1);
    EXPECT_EQ(UPs_Ini::Ini_GetLong("Config", "Missing", 20), 20);
    EXPECT_EQ(UPs_Ini::Ini_GetLong("Missing", "Spalten", -2), -2);
}

TEST_F(UpsIni, PutSectionReplacesOrEmptiesTheSection) {
    writeFile("[Switch_Words]\r\nTrue=False\r\nYes=No\r\n[Other]\r\nk=v\r\n");
    UPs_Ini::Ini_Kamro("Switch");
    // One NUL ends the entry and the second ends the list. Yes=No is gone afterwards, as the
    // section is replaced and not merged.
    UPs_Ini::Ini_PutSection("Words", "On=Off\0\0"s);
    EXPECT_EQ(UPs_Ini::Ini_GetSection("Words"), "On=Off\0"s);
    // A lone NUL is an empty list: the entries go, but the header [Switch_Words] stays in the
    // file.
    UPs_Ini::Ini_PutSection("Words", "\0"s);
    EXPECT_EQ(UPs_Ini::Ini_GetSection("Words"), "");
    EXPECT_EQ(readBytes(path), "[Switch_Words]\r\n[Other]\r\nk=v\r\n");
}

TEST_F(UpsIni, MultiLineTextsBecomeOneStringExpression) {
    struct Case {
        std::string text, expression;
    };
    // Each line break splits the text, so two at the end give two empty strings after the first
    // piece. Quotes inside the text are not doubled.
    for (const auto& c : std::vector<Case>{
             {"", "\"\""},
             {"single line", "\"single line\""},
             {"A\r\nB", "\"A\" + vbCrLf + \"B\""},
             {"say \"hi\"\r\n\r\n", "\"say \"hi\"\" + vbCrLf + \"\" + vbCrLf + \"\""},
         }) {
        EXPECT_EQ(UPs_Ini::String_VB2INI(c.text), c.expression);
        EXPECT_EQ(UPs_Ini::String_INI2VB(c.expression), c.text);
    }
    EXPECT_EQ(UPs_Ini::String_INI2VB("x"), "");
    EXPECT_EQ(UPs_Ini::String_INI2VB(""), "");
}

TEST_F(UpsIni, AFailedWriteGoesToTheGuardAndReportsFailure) {
    writeFile("[Config]\r\nSpalten=2\r\n");
    // Reading stays possible, so the old value can still be checked after the failed writes.
    ASSERT_TRUE(QFile::setPermissions(QString::fromStdString(path), QFile::ReadOwner));
    std::vector<runtime::ErrorReport> reports;
    runtime::setErrorHandler([&](const runtime::ErrorReport& report) {
        reports.push_back(report);
        return runtime::kAnswerNext;
    });
    EXPECT_FALSE(UPs_Ini::Ini_PutVar("Config", "Spalten", std::int16_t{3}));
    UPs_Ini::Ini_PutSection("Config", "Spalten=4\0\0"s);
    // The handler refers to the local vector and must be gone before the test returns.
    runtime::setErrorHandler({});

    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].module, "UPs_Ini");
    EXPECT_EQ(reports[0].procedure, "Ini_PutVar");
    EXPECT_EQ(reports[0].number, 75);
    EXPECT_EQ(reports[1].procedure, "Ini_PutSection");
    // Neither 3 nor 4 got through; the file still holds its first value.
    EXPECT_EQ(UPs_Ini::Ini_GetLong("Config", "Spalten", 0), 2);
}

}  // namespace
