// vbide --screenshot and the add-in registration commands, run as programs.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "support/files.h"
#include "support/test_project.h"
#include "vbide/app/desktop.h"
#include "vbide_process.h"

using testing_support::offscreenWithConfig;
using testing_support::runVbide;

namespace {

// Counts overlapping finds too, as the search goes on one character after the last one: "aa" is
// found twice in "aaa".
int occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// Each test has a settings folder and an output folder of its own, both removed at its end. vbide
// runs as a separate process and is led to the settings through its environment, so the user's own
// settings are not touched.
class Screenshot : public ::testing::Test {
protected:
    QString demo() {
        return QString::fromStdString(testing_support::sourceFolder() + "/examples/Demo/Demo.vbp");
    }
    // vbide keeps its settings in a folder "vbide" below XDG_CONFIG_HOME, which
    // offscreenWithConfig sets to config.
    QString file(const QString& name) { return config.path() + "/vbide/" + name; }

    QTemporaryDir config;
    QTemporaryDir out;
};

// Two separate runs of the program: the first registers the add-in, the second finds it. All they
// share is the config folder.
TEST_F(Screenshot, WritesTheMainWindowWithTheAddInConnected) {
    testing_support::Outcome registered = runVbide({"--register", testing_support::testAddInPath()},
                                                   offscreenWithConfig(config.path()));
    ASSERT_EQ(registered.exitCode, 0) << registered.errors;
    EXPECT_THAT(registered.output, testing::StartsWith("Registered VbideTest.Connect"));

    QString png = out.path() + "/demo.png";
    testing_support::Outcome run =
        runVbide({"--screenshot", png, demo()}, offscreenWithConfig(config.path()));
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    QImage picture(png);
    // A file that is missing or no picture gives an empty QImage, so the size also shows that a
    // PNG was written.
    EXPECT_EQ(picture.size(), vbide::app::kScreenshotSize);
    // A run for a picture connects the add-ins and disconnects them again, just as a session at
    // the desktop does.
    EXPECT_EQ(testing_support::readBytes(file("test_addin.log").toStdString()),
              "connect 1\nstartup complete\ndisconnect 0\n");
}

TEST_F(Screenshot, AnAddInThatCannotBeLoadedIsReportedOnceAndTheIdeGoesOn) {
    // vbide has not run with this config folder yet, so its settings folder has to be made before
    // the list can be written.
    QDir().mkpath(config.path() + "/vbide");
    testing_support::writeBytes(file("VBADDIN.INI").toStdString(),
                                "[Add-Ins32]\r\nMissing.Connect=1\r\n");

    QString png = out.path() + "/demo.png";
    testing_support::Outcome run =
        runVbide({"--screenshot", png, demo()}, offscreenWithConfig(config.path()));
    // An add-in that fails does not count as a failure of the run, and the picture is still
    // written.
    EXPECT_EQ(run.exitCode, 0);
    // Both none and two would be wrong: the problem must be reported, but not again on its way
    // through the program.
    EXPECT_EQ(occurrences(run.errors, "Missing.Connect"), 1) << run.errors;
    EXPECT_EQ(QImage(png).size(), vbide::app::kScreenshotSize);
}

TEST_F(Screenshot, AProjectThatCannotBeOpenedWritesNoPicture) {
    QString png = out.path() + "/none.png";
    testing_support::Outcome run = runVbide({"--screenshot", png, out.path() + "/Missing.vbp"},
                                            offscreenWithConfig(config.path()));
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_THAT(run.errors, testing::HasSubstr("Missing.vbp' cannot be opened: File not found"));
    // No picture of an empty IDE is left behind that could be taken for the project's.
    EXPECT_FALSE(QFile::exists(png));
}

TEST_F(Screenshot, TheDesktopNeedsADisplay) {
    // withoutDisplay() also removes QT_QPA_PLATFORM, so an offscreen setting of the test run
    // itself does not help vbide to start.
    testing_support::Outcome run = runVbide({demo()}, testing_support::withoutDisplay());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.errors, testing::StartsWith("vbide: no display to show the IDE on"));
}

}  // namespace
