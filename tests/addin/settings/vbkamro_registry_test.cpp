/*
 * Checks the typed accessors of vbkamro_registry against the settings store beneath them. Values
 * are saved through the accessors and read back both as numbers and as the raw strings in the
 * store, which fixes the stored format. Other tests leave values out or store unusable text
 * directly, to see the defaults come back. The fixture points XDG_CONFIG_HOME at a temporary
 * folder before the test body runs, so no value passes from one test to the next.
 */
#include "addin/settings/vbkamro_registry.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "runtime/settings/program_settings.h"
#include "support/scoped_environment.h"

namespace {

namespace reg = vbkamro_registry;

// Each test starts with an empty per-user store.
class VBKamroRegistry : public ::testing::Test {
protected:
    QTemporaryDir config;
    // Has to follow config, whose path it reads; it is also destroyed first, while the folder
    // still exists.
    testing_support::ScopedEnvironment configHome{"XDG_CONFIG_HOME", config.path().toUtf8()};
};

TEST_F(VBKamroRegistry, MissingValuesGiveTheirDefaults) {
    EXPECT_EQ(reg::toolbarPosition(), 1);
    // Left, row index and top take their default from the caller, while position, button mask and
    // IniFirst bring their own. The mask 1048575 is 2^20 - 1, with bits 0 to 19 set.
    EXPECT_EQ(reg::toolbarLeft(300), 300);
    EXPECT_EQ(reg::toolbarRowIndex(2), 2);
    EXPECT_EQ(reg::toolbarTop(-5), -5);
    EXPECT_EQ(reg::visibleButtons(), 1048575);
    EXPECT_TRUE(reg::iniFirst());
    for (auto wizard :
         {reg::Wizard::ErrorKamro, reg::Wizard::SourcePrint, reg::Wizard::FormPrint}) {
        EXPECT_FALSE(reg::introductionScreenSkipped(wizard));
    }
}

TEST_F(VBKamroRegistry, SavedValuesAreTheApplicationsStrings) {
    // The arguments are position, left, row index and top, in this order.
    reg::saveToolbarPlace(4, 120, 3, -60);
    reg::saveVisibleButtons(0);
    reg::saveDllPath("C:\\VBKamro\\VBKAMRO5.DLL");
    reg::saveIniFirst(0);
    reg::saveIntroductionScreenSkipped(reg::Wizard::SourcePrint, true);

    EXPECT_EQ(reg::toolbarPosition(), 4);
    EXPECT_EQ(reg::toolbarLeft(0), 120);
    EXPECT_EQ(reg::toolbarRowIndex(0), 3);
    EXPECT_EQ(reg::toolbarTop(0), -60);
    EXPECT_EQ(reg::visibleButtons(), 0);
    EXPECT_FALSE(reg::iniFirst());
    EXPECT_TRUE(reg::introductionScreenSkipped(reg::Wizard::SourcePrint));
    EXPECT_FALSE(reg::introductionScreenSkipped(reg::Wizard::FormPrint));

    struct Case {
        const char *section, *key, *stored;
    };
    // Reads below the accessors, because a save and a load that agree on a wrong format would pass
    // the checks above. The introduction flag is stored as -1 for true, but IniFirst keeps the
    // plain number it was given.
    for (const auto& c : std::vector<Case>{{"BarPos", "Position", "4"},
                                           {"BarPos", "Top", "-60"},
                                           {"Buttons", "Visible", "0"},
                                           {"DLL", "Path", "C:\\VBKamro\\VBKAMRO5.DLL"},
                                           {"Status", "IniFirst", "0"},
                                           {"SourcePrint", "IntroductionScreen", "-1"}}) {
        EXPECT_EQ(runtime::getSetting("VBKamro", c.section, c.key), c.stored) << c.key;
    }
    reg::saveIntroductionScreenSkipped(reg::Wizard::SourcePrint, false);
    EXPECT_EQ(runtime::getSetting("VBKamro", "SourcePrint", "IntroductionScreen"), "0");
}

TEST_F(VBKamroRegistry, AStoredTextThatIsNoNumberReadsAsTheDefault) {
    runtime::saveSetting("VBKamro", "Buttons", "Visible", "all");
    // Too large for a 32-bit number: the result is the caller's default 7, not a clipped value.
    // Blanks around a number, as in the next line, do no harm.
    runtime::saveSetting("VBKamro", "BarPos", "Left", "99999999999");
    runtime::saveSetting("VBKamro", "BarPos", "Top", " 42 ");
    EXPECT_EQ(reg::visibleButtons(), 1048575);
    EXPECT_EQ(reg::toolbarLeft(7), 7);
    EXPECT_EQ(reg::toolbarTop(7), 42);
}

}  // namespace
