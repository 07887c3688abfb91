/*
 * Checks the error dialog in two ways. The ErrKamroDialogTest cases go through the run-time
 * services: an error thrown in a guarded call opens the dialog, a scripted callback inspects it
 * while it is modal, and the answer goes back to the guard. The Layout cases call ErrKamro_Layout
 * on bare controls with chosen settings and compare the frame positions, with no error and no
 * modal run.
 */
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "errkamro_fixture.h"
#include "errorkamro/dialog/errkamro_controls.h"
#include "runtime/forms.h"
#include "runtime/guard.h"
#include "runtime/vb_error.h"
#include "services/prozbalken.h"

namespace {

TEST_F(ErrKamroDialogTest, CallStackKeepsTheNewestTwentyEntriesNewestFirst) {
    for (int i = 1; i <= 21; ++i) {
        std::string entry = "Module1.Proc" + std::to_string(i);
        // CallStack puts the time in front of the caller's own string, so each round needs a fresh
        // variable and not a literal.
        dialog.CallStack(entry);
        EXPECT_EQ(entry, "09:26:53 Module1.Proc" + std::to_string(i));
    }

    // Twenty-one calls overflow the list by one: Proc21 lands at index 0, Proc2 at index 19, and
    // Proc1, the oldest, is gone.
    ASSERT_EQ(dialog.lstCallStack->count(), 20);
    EXPECT_EQ(dialog.lstCallStack->item(0)->text(), "09:26:53 Module1.Proc21");
    EXPECT_EQ(dialog.lstCallStack->item(19)->text(), "09:26:53 Module1.Proc2");
}

TEST(LPSTRToVBString, GivesThePartBeforeTheFirstNul) {
    // The explicit lengths keep the NULs inside the strings: built from the bare literal, the
    // first would end after 14 characters instead of holding 20. A text with no NUL at all gives
    // an empty result, not the whole text.
    const std::pair<std::string, std::string> cases[] = {
        {std::string("Service Pack 1\0\0junk", 20), "Service Pack 1"},
        {std::string("\0abc", 4), ""},
        {"no terminator", ""},
        {"", ""},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ErrKamro::LPSTRToVBString(text), expected);
}

TEST_F(ErrKamroDialogTest, ShowsTheErrorWithTheAddInsOwnSettings) {
    // The expectations in the callback count only if it runs; this flag proves that the dialog was
    // opened.
    bool checked = false;
    ui.onModal([&](QDialog& window) {
        auto& shown = dynamic_cast<ErrKamro&>(window);
        EXPECT_EQ(shown.windowTitle(), "ERROR !");
        EXPECT_EQ(shown.lblError[0]->text(), "5 (Invalid procedure call or argument)");
        EXPECT_EQ(shown.lblError[1]->text(), "Module1");
        EXPECT_EQ(shown.lblError[2]->text(), "Calculate");
        EXPECT_EQ(shown.lblError[3]->text(), "0") << "Erl: the add-in has no VB line numbers";
        EXPECT_TRUE(shown.framComment->isVisible());
        EXPECT_TRUE(shown.lblComment->text().contains("help@vbkamro.example"));
        EXPECT_TRUE(shown.lblComment->text().contains("vbkamro.EPT"));
        EXPECT_EQ(shown.lblComment->text().count('\n'), 1);
        EXPECT_TRUE(shown.framFehler->isVisible());
        EXPECT_TRUE(shown.framProgInfo->isVisible());
        EXPECT_TRUE(shown.framProtocol->isVisible());
        for (QPushButton* button : shown.cmdProtocol)
            EXPECT_TRUE(button->isVisible());
        EXPECT_FALSE(shown.framCallStack->isVisible());
        EXPECT_TRUE(shown.cmdContinue[0]->isVisible());
        EXPECT_TRUE(shown.cmdContinue[1]->isVisible());
        EXPECT_TRUE(shown.cmdContinue[2]->isVisible());
        EXPECT_FALSE(shown.cmdContinue[3]->isVisible());
        // Only a continuation button ends the dialog.
        QTest::keyClick(&shown, Qt::Key_Escape);
        EXPECT_TRUE(shown.isVisible());
        shown.cmdContinue[2]->click();
        EXPECT_FALSE(shown.isVisible());
        checked = true;
        return 0;
    });
    // Stays false because answer 2 leaves the procedure: the statement after the failing g call is
    // not reached.
    bool wentOn = false;
    runtime::guarded("Module1", "Calculate", [&](runtime::Guard& g) {
        g([] { throw runtime::VbError(runtime::vberr::InvalidCall); });
        wentOn = true;
    });

    EXPECT_TRUE(checked);
    EXPECT_FALSE(wentOn);
    EXPECT_EQ(ui.beeps, 1);
    EXPECT_EQ(ui.pointerHistory, std::vector<int>{runtime::vbDefault});
}

TEST_F(ErrKamroDialogTest, ErrorTakesTheProgressWindowOffTheScreen) {
    ProzBalken& progress = runtime::Forms::get<ProzBalken>();
    progress.Zeigen("Scanning ...");
    // A start at zero or more makes the negative x below a result of the error.
    ASSERT_GE(progress.x(), 0);

    failWith(runtime::vberr::SubscriptOutOfRange);

    EXPECT_LT(progress.x(), 0);
    // The instance belongs to Forms and not to this scope; unloading it keeps the moved window out
    // of later tests.
    runtime::Forms::unload<ProzBalken>();
}

// The frames as a project's dialog shows them, laid out by its display settings.
class Layout : public ::testing::Test {
protected:
    QWidget window;
    // Built on window, so it must be declared after it.
    ErrKamroControls controls{window};

    // isVisibleTo tells whether the frame would show if window did, so window need not be opened.
    // A shown frame has a y of 0 or more here, which leaves -1 free for a hidden one.
    int shownTop(QGroupBox* frame) { return frame->isVisibleTo(&window) ? frame->y() : -1; }
};

TEST_F(Layout, ShownFramesStackFromTheTopInTheirOrder) {
    DialogSettings all;
    ErrKamro_Layout(controls, window, all);

    // Sum of the heights so far: the first frame sits at 0, the second at the first one's height,
    // and the final sum is the window's height.
    int y = 0;
    for (QGroupBox* frame :
         {controls.framComment, controls.framFehler, controls.framProgInfo, controls.framProtocol,
          controls.framCallStack, controls.framContinue}) {
        EXPECT_EQ(shownTop(frame), y) << frame->objectName().toStdString();
        EXPECT_EQ(frame->width(), controls.framFehler->width());
        y += frame->height();
    }
    EXPECT_EQ(window.size(), QSize(controls.framFehler->width(), y));
}

TEST_F(Layout, EveryFrameHiddenLeavesTheContinuationAtTheTop) {
    DialogSettings none;
    none.fram_Comment = none.fram_ErrInfo = none.fram_ProgInfo = none.fram_Protocol = 0;
    none.fram_CallStack = 0;
    // These two switches take away buttons 0 and 3. Buttons 1 and 2 stay, so the dialog can still
    // be ended.
    none.cmd_Resume = none.cmd_End = 0;
    ErrKamro_Layout(controls, window, none);

    for (QGroupBox* frame : {controls.framComment, controls.framFehler, controls.framProgInfo,
                             controls.framProtocol, controls.framCallStack}) {
        EXPECT_EQ(shownTop(frame), -1) << frame->objectName().toStdString();
    }
    EXPECT_EQ(shownTop(controls.framContinue), 0);
    EXPECT_EQ(window.height(), controls.framContinue->height());
    std::vector<bool> buttons;
    for (QPushButton* button : controls.cmdContinue)
        buttons.push_back(button->isVisibleTo(&window));
    EXPECT_EQ(buttons, (std::vector<bool>{false, true, true, false}));
}

TEST_F(Layout, ProtocolFrameWithoutButtonsStillTakesItsPlace) {
    DialogSettings settings;
    settings.fram_Comment = 0;
    // Only the buttons are switched off. fram_Protocol keeps its default, so the empty frame still
    // pushes the call stack down by its height.
    settings.cmd_Print = settings.cmd_FileSave = settings.cmd_EMail = settings.cmd_WWW = 0;
    ErrKamro_Layout(controls, window, settings);

    EXPECT_EQ(shownTop(controls.framProtocol),
              controls.framFehler->height() + controls.framProgInfo->height());
    for (QPushButton* button : controls.cmdProtocol)
        EXPECT_FALSE(button->isVisibleTo(&window));
    EXPECT_EQ(shownTop(controls.framCallStack),
              controls.framProtocol->y() + controls.framProtocol->height());
}

}  // namespace
