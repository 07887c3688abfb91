/*
 * Checks that environment lookups ignore case, convert between the UTF-8 of the environment and
 * Windows-1252, and give an empty string for names that match nothing.
 */
#include "runtime/environment.h"

#include <gtest/gtest.h>

#include "runtime/user_account.h"
#include "support/scoped_environment.h"

namespace {

using testing_support::ScopedEnvironment;
using namespace std::string_view_literals;

TEST(Environment, FindsNamesWithoutCaseAndGivesVbText) {
    ScopedEnvironment variable("VBK_Test_Folder", "C:\\Gr\xC3\xBC\xC3\x9F\xE4\xB8\xAD");
    for (const char* name : {"VBK_Test_Folder", "vbk_test_folder", "VBK_TEST_FOLDER"}) {
        EXPECT_EQ(runtime::environmentValue(name), "C:\\Gr\xFC\xDF?") << name;
    }
    ScopedEnvironment umlaut("VBK_\xC3\x84RGER", "1");
    EXPECT_EQ(runtime::environmentValue("vbk_\xE4rger"), "1");
    // This name would become "vbk_?" in Windows-1252, but a lookup with a real question mark must
    // not match through that loss.
    ScopedEnvironment chinese("VBK_\xE4\xB8\xAD", "2");
    EXPECT_EQ(runtime::environmentValue("vbk_?"), "");
    // Neither "=" nor a zero byte may lead to the folder variable set above, as comparing up to
    // the "=" or cutting the name at the zero would.
    for (std::string_view unset :
         {"VBK_Test_Unset"sv, ""sv, "VBK_Test_Folder=C"sv, "="sv, "VBK_Test_Folder\0x"sv}) {
        EXPECT_EQ(runtime::environmentValue(unset), "") << unset;
    }
}

TEST(Environment, TheOrganisationIsTrimmedVbText) {
    ScopedEnvironment organisation("ORGANIZATION", "  Caf\xC3\xA9 M\xC3\xBCller \t");
    EXPECT_EQ(runtime::accountOrganization(), "Caf\xE9 M\xFCller");
    ScopedEnvironment unset("ORGANIZATION", QByteArray());
    EXPECT_EQ(runtime::accountOrganization(), "");
    EXPECT_FALSE(runtime::accountOwnerName().empty());
}

}  // namespace
