/*
 * Checks how a connection maintains the add-in's own entry in the [Add-Ins32] section of
 * VBADDIN.INI. Each test writes a list, connects through the fixture, and compares the list read
 * back with the expected one. The stored IniFirst value decides whether the connection touches the
 * list, so it has to be saved before connect().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "addin/settings/vbkamro_registry.h"
#include "addin_fixture.h"
#include "runtime/settings/private_profile.h"
#include "runtime/settings/program_settings.h"
#include "support/test_project.h"

namespace {

std::string listFile() {
    return runtime::configFolder() + "/VBADDIN.INI";
}

void writeList(const std::vector<std::string>& entries) {
    std::string section;
    // Each entry ends in a NUL, and the extra one added in the write below closes the list.
    for (const std::string& entry : entries)
        section += entry + '\0';
    runtime::writeProfileSection("Add-Ins32", section + '\0', "VBADDIN.INI");
}

std::vector<std::string> listedEntries() {
    std::string section =
        runtime::readProfileSection("Add-Ins32", "VBADDIN.INI", runtime::kWholeProfileBuffer);
    std::vector<std::string_view> entries = runtime::profileEntries(section);
    // The views point into the local section, so they are copied into strings before it goes away.
    return {entries.begin(), entries.end()};
}

struct ListCase {
    const char* name;
    std::vector<std::string> before;
    std::vector<std::string> after;
};

class AddInListTest : public AddInTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(AddInListTest, ConnectionPutsTheEntryLastAndKeepsTheOthers) {
    // With no entries the file is not written at all, so NoListYet also covers its creation.
    if (!GetParam().before.empty()) writeList(GetParam().before);
    connect();

    EXPECT_EQ(listedEntries(), GetParam().after);
    // Nothing was stored before, so the connection itself has written the default.
    EXPECT_EQ(runtime::getSetting("VBKamro", "Status", "IniFirst"), "1");
}

// The case names become part of the test names, so they must be unique and made of letters, digits
// or "_".
INSTANTIATE_TEST_SUITE_P(
    Lists, AddInListTest,
    ::testing::Values(
        ListCase{"NoListYet", {}, {"VBKamro.Connect=1"}},
        ListCase{"EntryMissing",
                 {"Other.Connect=1", "Third.AddIn=0"},
                 {"Other.Connect=1", "Third.AddIn=0", "VBKamro.Connect=1"}},
        ListCase{"EntryMovesLast",
                 {"Other.Connect=1", "VBKamro.Connect=1", "Third.AddIn=0"},
                 {"Other.Connect=1", "Third.AddIn=0", "VBKamro.Connect=1"}},
        // A switched-off entry in other letters is the same entry; a longer name is not.
        ListCase{"OtherCaseAndValue",
                 {"vbkamro.connect=0", "MyVBKamro.Connect=1"},
                 {"MyVBKamro.Connect=1", "VBKamro.Connect=1"}}),
    [](const ::testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

TEST_F(AddInTest, IniFirstZeroLeavesTheListAlone) {
    writeList({"VBKamro.Connect=0", "Other.Connect=1"});
    // Compares bytes, not entries: the list must be neither reordered nor rewritten, although its
    // entry is switched off and stands first.
    std::string before = testing_support::readBytes(listFile());
    vbkamro_registry::saveIniFirst(0);

    connect();

    EXPECT_EQ(testing_support::readBytes(listFile()), before);
    EXPECT_EQ(runtime::getSetting("VBKamro", "Status", "IniFirst"), "0");
}

TEST_F(AddInTest, ListLongerThanTheReadBufferIsWrittenBackWhole) {
    std::vector<std::string> entries;
    // Counting from 1000 keeps all names equally long: 19 characters and a NUL make 20, and 700
    // entries make 14000, well above the 9999 checked below.
    for (int i = 0; i < 700; ++i)
        entries.push_back("AddIn" + std::to_string(1000 + i) + ".Connect=1");
    writeList(entries);
    ASSERT_GT(runtime::readProfileSection("Add-Ins32", "VBADDIN.INI", runtime::kWholeProfileBuffer)
                  .size(),
              9999u);

    connect();

    entries.push_back("VBKamro.Connect=1");
    EXPECT_EQ(listedEntries(), entries);
}

}  // namespace
