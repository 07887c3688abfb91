/*
 * Reads known entries of the shipped settings file through the add-in's own access functions.
 * Ini_Kamro selects the tool whose settings the following lookups use, so it must be called before
 * each group, while Ini_GetString_NoKamro is told its section directly.
 */
#include <gtest/gtest.h>

#include "addin/settings/ups_ini.h"
#include "addin_fixture.h"
#include "services/ups_wizard.h"

namespace {

TEST_F(AddInTest, ShippedSettingsFileHoldsTheSupportAddressesAndTemplates) {
    connect();

    EXPECT_EQ(UPs_Ini::Ini_GetString_NoKamro("VBKamro", "SupportEMail", ""),
              "support@vbkamro.example");
    EXPECT_EQ(UPs_Ini::Ini_GetString_NoKamro("VBKamro", "HomePage", ""), "https://vbkamro.example");
    UPs_Ini::Ini_Kamro("COMMENT");
    EXPECT_EQ(UPs_Wizard::HoleBlocktext("Change note"), "' {DATE} {USERNAME}: {CURSOR}");
    UPs_Ini::Ini_Kamro("CODEKAMRO");
    EXPECT_EQ(UPs_Wizard::HoleBlocktext("For each item"),
              "    Dim Item As Variant\r\n    For Each Item In {CURSOR}\r\n    Next Item");
    UPs_Ini::Ini_Kamro("Switch");
    EXPECT_EQ(UPs_Ini::Ini_GetString("Words", "Show", ""), "Hide");
}

}  // namespace
