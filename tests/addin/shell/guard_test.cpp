/*
 * Makes commands of the add-in fail on purpose and checks what the user sees and what state is
 * left behind. A test swaps a command table entry for a lambda that throws a VbError, registers a
 * handler with ui.onModal, then calls click(). The error dialog opens inside that click, so the
 * handler must be registered first; it reads the dialog's labels and presses one continuation
 * button. After the click BusyFlag must be false again, or later commands would be dropped.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "addin/vbp_addin.h"
#include "addin_fixture.h"
#include "errorkamro/dialog/errkamro.h"
#include "runtime/guard.h"
#include "runtime/ui.h"
#include "runtime/vb_error.h"
#include "support/test_project.h"

namespace {

// Drives the error dialog: remembers what it showed and presses continuation button
// answer.
struct DialogAnswer {
    // Index into cmdContinue: 0 repeats the failed statement, 1 goes on after it, 2 leaves the
    // procedure.
    int answer;
    std::vector<std::string> shown;
    // Both flags start as true so that the EXPECT_FALSE checks can pass only if the driver really
    // ran and looked at the dialog.
    bool callStackShown = true;
    bool exitShown = true;

    // The returned function keeps a pointer to this object, so the DialogAnswer must outlive the
    // click that opens the dialog.
    std::function<int(QDialog&)> driver() {
        return [this](QDialog& window) {
            // A cast to a reference throws std::bad_cast if some other window opens, so a wrong
            // dialog cannot pass unnoticed.
            auto& dialog = dynamic_cast<ErrKamro&>(window);
            for (QLabel* value : dialog.lblError)
                shown.push_back(value->text().toStdString());
            callStackShown = dialog.framCallStack->isVisible();
            exitShown = dialog.cmdContinue[3]->isVisible();
            // The click carries the answer; the return value is 0 for each button. Texts and
            // visibility are read before it, while the dialog is still open.
            dialog.cmdContinue[answer]->click();
            return 0;
        };
    }
};

struct GuardCase {
    int answer;
    int runs;
    bool wentOn;
};

// WithParamInterface adds the parameter without a second ::testing::Test base, since AddInTest is
// already a fixture.
class GuardAnswers : public AddInTest, public ::testing::WithParamInterface<GuardCase> {};

// A tool whose first statement fails once; the dialog's answer decides what follows.
TEST_P(GuardAnswers, ErrorDialogAnswerDecidesHowTheProcedureGoesOn) {
    connect();
    int runs = 0;
    bool wentOn = false;
    command_table::command(7).run = [&] {
        runtime::guarded("Kamro_PrintSource", "SourcePrintKamro", [&](runtime::Guard& g) {
            g([&] {
                // Only the first run throws, so answer 0 comes to an end: run 1 fails, the dialog
                // repeats the statement, run 2 succeeds and runs is 2.
                if (++runs == 1) throw runtime::VbError(runtime::vberr::DivisionByZero);
            });
            // Stands outside g(), so it is reached only if the guard lets the procedure continue;
            // answer 2 skips it.
            wentOn = true;
        });
    };
    DialogAnswer dialog{GetParam().answer, {}};
    ui.onModal(dialog.driver());

    click(7);

    EXPECT_EQ(runs, GetParam().runs);
    EXPECT_EQ(wentOn, GetParam().wentOn);
    EXPECT_FALSE(vbp_AddIn::BusyFlag);
    EXPECT_EQ(dialog.shown, (std::vector<std::string>{"11 (Division by zero)", "Kamro_PrintSource",
                                                      "SourcePrintKamro", "0"}))
        << "Erl: the add-in's statements have no line numbers";
    // The add-in's own dialog: no call stack, no "E&xit program".
    EXPECT_FALSE(dialog.callStackShown);
    EXPECT_FALSE(dialog.exitShown);
    EXPECT_EQ(ui.beeps, 1);
    EXPECT_EQ(ui.pointerHistory.back(), runtime::vbDefault);
}

INSTANTIATE_TEST_SUITE_P(Answers, GuardAnswers,
                         ::testing::Values(GuardCase{0, 2, true},   // repeat the statement
                                           GuardCase{1, 1, true},   // go on after it
                                           GuardCase{2, 1, false})  // leave the procedure
);

TEST_F(AddInTest, FailingToolEntryLeavesTheDispatcherFreeForTheNextCommand) {
    connect();
    // This lambda has no guard of its own, so the error is caught further out and reported under
    // the dispatcher's module and procedure names.
    command_table::command(12).run = [] { throw runtime::VbError(runtime::vberr::FileNotFound); };
    DialogAnswer dialog{runtime::kAnswerLeave, {}};
    ui.onModal(dialog.driver());

    click(12);

    EXPECT_EQ(dialog.shown[0], "53 (File not found)");
    EXPECT_EQ(dialog.shown[1], "vbp_AddIn");
    EXPECT_EQ(dialog.shown[2], "AddIn_MenuHandler_All");
    EXPECT_FALSE(vbp_AddIn::BusyFlag);
    // The second click has no dialog handler; it shows that the command runs normally once the
    // failure is over.
    int runs = 0;
    command_table::command(12).run = [&] { ++runs; };
    click(12);
    EXPECT_EQ(runs, 1);
}

TEST_F(AddInTest, HotKeyWhileTheErrorDialogIsOpenOnlyBeeps) {
    connect();
    int switched = 0;
    command_table::command(6).run = [&] { ++switched; };
    command_table::command(2).run = [] { throw runtime::VbError(runtime::vberr::InvalidCall); };
    ui.onModal([&](QDialog& window) {
        // Command 2 is still in progress while its dialog is open, so this nested call must drop
        // command 6 with a beep.
        vbp_AddIn::AddIn_MenuHandler_All(6);
        dynamic_cast<ErrKamro&>(window).cmdContinue[1]->click();
        return 0;
    });

    click(2);

    EXPECT_EQ(switched, 0);
    EXPECT_EQ(ui.beeps, 2);  // the dialog's own beep, then the dropped command's
    EXPECT_FALSE(vbp_AddIn::BusyFlag);
}

TEST_F(AddInTest, EveryErrorIsLoggedNextToTheAddIn) {
    connect();
    command_table::command(11).run = [] { throw runtime::VbError(runtime::vberr::TypeMismatch); };
    for (int i = 0; i < 2; ++i) {
        // Each pass registers its own handler ahead of its click.
        ui.onModal([](QDialog& window) {
            dynamic_cast<ErrKamro&>(window).cmdContinue[2]->click();
            return 0;
        });
        click(11);
    }

    std::string log = testing_support::readBytes(addInFile("vbkamro.EPT"));
    std::string entry = "          Error No.:\t13 (Type mismatch)\r\n";
    ASSERT_NE(log.find(entry), std::string::npos);
    // The second search starts one character after the first hit, so it succeeds only if the log
    // holds the entry twice, that is, if the second error was appended and did not replace the
    // first.
    EXPECT_NE(log.find(entry, log.find(entry) + 1), std::string::npos);
    EXPECT_NE(log.find("          VBKamro 5.0e Rev. 5.0.1\r\n"), std::string::npos);
}

TEST_F(AddInTest, DisconnectionTakesTheErrorDialogAway) {
    connect();
    disconnect();

    // Back to the run time's own report: no dialog, no message.
    int runs = 0;
    runtime::guarded("Module1", "Main", [&](runtime::Guard& g) {
        g([&] {
            ++runs;
            throw runtime::VbError(runtime::vberr::Overflow);
        });
    });
    // One run means the statement was not repeated, and reaching this line means the error did not
    // escape from guarded().
    EXPECT_EQ(runs, 1);
}

}  // namespace
