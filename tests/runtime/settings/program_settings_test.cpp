/*
 * Checks that program settings live in one ini file per program, in a folder worked out from the
 * environment, and that saving, reading and deleting agree with each other. Each test runs against
 * real files in a fresh temporary folder, with XDG_CONFIG_HOME pointed at it, so no test sees
 * values saved by another. Misuse has to surface as a VbError with number 5.
 */
#include "runtime/settings/program_settings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "runtime/vb_error.h"
#include "support/scoped_environment.h"

namespace {

using runtime::VbError;
using testing_support::ScopedEnvironment;

class ProgramSettings : public ::testing::Test {
protected:
    // Must stay above xdg: members are initialised in order of declaration, and xdg's initialiser
    // reads config.path(). On teardown xdg goes first, while the folder still exists.
    QTemporaryDir config;
    ScopedEnvironment xdg{"XDG_CONFIG_HOME", config.path().toUtf8()};
};

TEST_F(ProgramSettings, ConfigFolderFollowsXdgConfigHome) {
    EXPECT_EQ(runtime::configFolder(), config.path().toStdString() + "/vbide");
    QTemporaryDir home;
    ScopedEnvironment homeVariable("HOME", home.path().toUtf8());
    // An empty value and a relative path both count as unusable, so the folder falls back to
    // .config below HOME.
    for (QByteArray unusable : {QByteArray(), QByteArray("relative/path")}) {
        ScopedEnvironment unset("XDG_CONFIG_HOME", unusable);
        EXPECT_EQ(runtime::configFolder(), home.path().toStdString() + "/.config/vbide");
    }
    ScopedEnvironment unset("XDG_CONFIG_HOME", QByteArray());
    // Trailing slashes on HOME must not show up in the result.
    ScopedEnvironment slashed("HOME", home.path().toUtf8() + "//");
    EXPECT_EQ(runtime::configFolder(), home.path().toStdString() + "/.config/vbide");
}

TEST_F(ProgramSettings, MissingValuesGiveTheDefaultAndSavedOnesComeBackExactly) {
    EXPECT_EQ(runtime::getSetting("VBKamro", "BarPos", "Top", "12"), "12");
    // Reading a missing value must not create the folder as a side effect.
    EXPECT_FALSE(QDir(config.path() + "/vbide").exists());

    // An empty string is a stored value and must not turn into the default. The others would
    // suffer from trimming, unquoting, backslash escapes or a change of encoding. Section and key
    // are read back in another case than they were saved in.
    for (std::string value :
         {"1048575", "", "  padded  ", "\"quoted\"", "C:\\Prog\\VBKAMRO5.DLL", "\xC4rger \xB5"}) {
        runtime::saveSetting("VBKamro", "Values", "Value", value);
        EXPECT_EQ(runtime::getSetting("VBKamro", "values", "VALUE", "<default>"), value);
    }
    runtime::saveSetting("Other", "Values", "Value", "other");
    EXPECT_EQ(runtime::getSetting("VBKamro", "Values", "Value"), "\xC4rger \xB5");
    EXPECT_TRUE(QFile::exists(config.path() + "/vbide/settings/VBKamro.ini"));
    EXPECT_TRUE(QFile::exists(config.path() + "/vbide/settings/Other.ini"));
}

TEST_F(ProgramSettings, DeletesValuesAndSections) {
    runtime::saveSetting("VBKamro", "BarPos", "Top", "1");
    runtime::saveSetting("VBKamro", "BarPos", "Left", "2");
    runtime::saveSetting("VBKamro", "Buttons", "Visible", "3");
    runtime::deleteSetting("VBKamro", "BarPos", "Top");
    EXPECT_EQ(runtime::getSetting("VBKamro", "BarPos", "Top", "gone"), "gone");
    EXPECT_EQ(runtime::getSetting("VBKamro", "BarPos", "Left"), "2");
    runtime::deleteSetting("VBKamro", "BarPos");
    EXPECT_EQ(runtime::getSetting("VBKamro", "BarPos", "Left", "gone"), "gone");
    EXPECT_EQ(runtime::getSetting("VBKamro", "Buttons", "Visible"), "3");
}

TEST_F(ProgramSettings, InvalidCallsRaiseError5) {
    // This valid save makes the file and its BarPos section exist, so the first two calls fail
    // only because of the missing key or section.
    runtime::saveSetting("VBKamro", "BarPos", "Top", "1");
    for (const auto& call : std::vector<std::function<void()>>{
             [] { runtime::deleteSetting("VBKamro", "BarPos", "Missing"); },
             [] { runtime::deleteSetting("VBKamro", "Missing"); },
             [] { runtime::saveSetting("", "S", "K", "v"); },
             [] { runtime::saveSetting("../escape", "S", "K", "v"); },
             [] { runtime::getSetting("a\\b", "S", "K"); },
             [] { runtime::saveSetting("VBKamro", "S", "K", "two\r\nlines"); },
         }) {
        try {
            call();
            // Does not leave the test, so the remaining calls still run.
            ADD_FAILURE() << "no error";
        } catch (const VbError& error) {
            EXPECT_EQ(error.number(), 5);
        }
    }
    // The refused saves must not have left a file beside the valid one.
    EXPECT_EQ(QDir(config.path() + "/vbide/settings").entryList(QDir::Files),
              QStringList{"VBKamro.ini"});
}

}  // namespace
