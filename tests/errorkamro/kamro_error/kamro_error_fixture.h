#pragma once

// Tests of ErrorKamro run on real project files in the IDE stand-in, with the add-in's
// folder at the sources' resources (where the dialog form is) and a settings file of
// their own.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <optional>
#include <string>
#include <vector>

#include "errorkamro/kamro_error/kamro_error.h"
#include "runtime/grid/grid_table.h"
#include "support/model_assertions.h"
#include "support/no_guarded_errors.h"
#include "support/scoped_vb_inst.h"
#include "support/scripted_ui.h"
#include "support/test_project.h"

namespace kamro_error_testing {

using testing_support::NoGuardedErrors;

// Makes a procedure of the add-in's project the current one, as the apply run does.
void selectProcedure(const std::string& component, const std::string& name,
                     vbide::ProcKind kind = vbide::ProcKind::Proc,
                     const std::string& kindWord = "Sub", const std::string& displayName = {});

struct ErrorKamroTest : ::testing::Test {
    ErrorKamroTest();
    ~ErrorKamroTest() override;

    // Loads the project and makes it the add-in's.
    vbide::model::Ide& load();
    std::string settingsFile() const { return settings.path().toStdString() + "/VBKAMRO5.INI"; }

    NoGuardedErrors noErrors;
    testing_support::ScriptedUi ui;
    testing_support::TestProject tp;
    QTemporaryDir settings;
    std::optional<testing_support::ScopedVBInst> vbInst;
};

// The apply run as the wizard's Finish starts it, on a procedure grid of its own.
struct Apply : ErrorKamroTest {
    // Scans, marks every cell for insertion or removal and applies.
    std::int16_t run(bool insert, const DialogSettings& settings = {});

    std::string dialogFile() const { return tp.path("Project1_ErrKamroDialog.frm"); }

    runtime::GridTable FA;
};

// The text of the grid's state cell and its background colour.
struct Cell {
    std::string text;
    std::int32_t color;
    friend bool operator==(const Cell&, const Cell&) = default;
};
Cell cellAt(const runtime::GridTable& FA, int row, int col);
std::ostream& operator<<(std::ostream& out, const Cell& cell);

// The row whose column 1 shows text (blanks around it ignored); -1 when none does.
int rowOf(const runtime::GridTable& FA, const std::string& text);

// Colours the state cells of every procedure row: insert where the cell is empty,
// remove where it holds an entry of ErrorKamro.
void markAll(runtime::GridTable& FA, bool insert);

}  // namespace kamro_error_testing
