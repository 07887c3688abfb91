#pragma once

// Tests of the tools that work in a code window: a project loaded into the real IDE
// stand-in with Module1's code window active, a settings file of the test's own, the
// scripted run-time services, and commands run through the add-in's dispatcher as
// toolbar buttons and hot keys run them. An error that reaches a guard fails the test.
// A folder using it links vbk_addin and vbk_test_project.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <optional>
#include <string>
#include <vector>

#include "addin/settings/ups_ini.h"
#include "addin/vbp_addin.h"
#include "runtime/guard.h"
#include "support/files.h"
#include "support/model_assertions.h"
#include "support/scoped_vb_inst.h"
#include "support/scripted_ui.h"
#include "support/test_project.h"
#include "vbide/model/component.h"
#include "vbide/model/module_code.h"
#include "vbide/model/pane.h"

namespace testing_support {

class CodeToolTest : public ::testing::Test {
protected:
    CodeToolTest() {
        UPs_Ini::Ini_Init(settingsFile());
        runtime::setErrorHandler([](const runtime::ErrorReport& report) {
            ADD_FAILURE() << report.module << "." << report.procedure << ": error " << report.number
                          << " (" << report.description << ")";
            return runtime::kAnswerLeave;
        });
    }
    ~CodeToolTest() override { runtime::setErrorHandler({}); }

    // Loads the project with Module1 holding the lines and makes Module1's code window the
    // active one, with the cursor on line 1.
    vbide::CodeModule& open(const std::vector<std::string>& lines) {
        vbide::model::Ide& ide = tp.module("Module1", lines).load();
        vbInst.emplace(ide);
        pane().show();
        return module();
    }
    vbide::CodeModule& module() { return tp.codeModule("Module1"); }
    vbide::model::Pane& pane() { return static_cast<vbide::model::ModuleCode&>(module()).pane(); }
    void select(int startLine, int startColumn, int endLine, int endColumn) {
        pane().setSelection({startLine, startColumn, endLine, endColumn});
    }
    void caret(int line, int column) { select(line, column, line, column); }
    vbide::Selection selection() { return pane().getSelection(); }
    // Module1's file cannot be written any more, as when a source-control system holds it.
    void lockModule() {
        QFile::setPermissions(QString::fromStdString(tp.path("Module1.bas")),
                              QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    }

    // What the lock test says about the module that lockModule made read-only.
    std::string lockedMessage() {
        return "Module cannot be modified (locked by SourceSafe etc.)\r\n\r\n" +
               tp.path("Module1.bas") + ": the file is read-only";
    }

    // Runs a command as its toolbar button does.
    void run(int command) { vbp_AddIn::AddIn_MenuHandler_All(static_cast<std::int16_t>(command)); }

    std::string settingsFile() const { return settings.filePath("VBKAMRO5.INI").toStdString(); }
    void writeSettings(std::string_view text) { writeBytes(settingsFile(), text); }
    std::string settingsText() const { return readBytes(settingsFile()); }

    ScriptedUi ui;
    TestProject tp;
    QTemporaryDir settings;
    std::optional<ScopedVBInst> vbInst;
};

}  // namespace testing_support
