#pragma once

// A connected add-in for a test: its own settings folder, its own add-in folder with
// the settings file and help book of the build, a loaded project in the real IDE
// stand-in, and the scripted run-time services.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "addin/command_table.h"
#include "addin/connect.h"
#include "support/scoped_environment.h"
#include "support/scripted_ui.h"
#include "support/test_project.h"
#include "vbide/model/command_bar_model.h"

class AddInTest : public ::testing::Test {
protected:
    AddInTest();
    ~AddInTest() override;

    void connect();
    void disconnect();

    // The toolbar "VBKamro", or nullptr when there is none.
    vbide::CommandBar* toolbar();
    vbide::model::BarButton& button(int number);
    // What the IDE does when the user presses button number.
    void click(int number);

    // The add-in's files and the per-user store.
    std::string addInFolder() const;
    std::string addInFile(const std::string& name) const;
    void removeHelpFile();

    testing_support::ScriptedUi ui;
    QTemporaryDir config;
    QTemporaryDir folder;
    testing_support::TestProject project;
    vbide::model::Ide* ide = nullptr;
    std::unique_ptr<Connect> addIn;

private:
    testing_support::ScopedEnvironment configHome_{"XDG_CONFIG_HOME", config.path().toUtf8()};
    // Tests replace what commands run; every test starts from the add-in's own.
    std::vector<command_table::Command> savedCommands_;
};
