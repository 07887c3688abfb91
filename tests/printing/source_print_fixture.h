#pragma once

// SourcePrintKamro over a project in the IDE stand-in, with a copy of the shipped
// settings file and the scripted services (no printer unless a test lists one).

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <optional>
#include <string>
#include <vector>

#include "runtime/print/print_engine.h"
#include "support/scoped_vb_inst.h"
#include "support/scripted_ui.h"
#include "support/test_project.h"

namespace source_print_testing {

// Makes any error that a guarded procedure reports fail the test.
class NoGuardedErrors {
public:
    NoGuardedErrors();
    ~NoGuardedErrors();
    NoGuardedErrors(const NoGuardedErrors&) = delete;
    NoGuardedErrors& operator=(const NoGuardedErrors&) = delete;
};

struct SourcePrintTest : ::testing::Test {
    SourcePrintTest();
    ~SourcePrintTest() override;

    // Loads the project, makes it the add-in's and shows the module's code window.
    void open(const std::string& module);
    std::string settingsFile() const;

    NoGuardedErrors noErrors;
    testing_support::ScriptedUi ui;
    testing_support::TestProject tp;
    QTemporaryDir settingsFolder;
    std::optional<testing_support::ScopedVBInst> vbInst;
};

// Every line of the engine's document, page by page.
std::vector<std::string> printedLines(const runtime::PrintEngine& engine);

}  // namespace source_print_testing
