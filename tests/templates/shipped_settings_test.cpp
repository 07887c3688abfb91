// The settings file the add-in ships with: a new user has templates and swap words at
// once.

#include "support/code_tool_fixture.h"
#include "support/files.h"

using testing_support::moduleHasLines;

namespace {

// The numbers run() takes to start a tool. Tools 3 and 4 offer their templates in a pop-up menu,
// and 6 swaps the word at the caret.
constexpr int kCommentKamro = 3;
constexpr int kCodeKamro = 4;
constexpr int kSwitchKamro = 6;

// The shipped file is copied in the constructor, which gtest runs before the test body, so the
// settings are in place before a tool is started.
class ShippedSettings : public testing_support::CodeToolTest {
protected:
    ShippedSettings() {
        writeSettings(testing_support::readBytes(testing_support::sourceFolder() +
                                                 "/resources/VBKAMRO5.INI"));
    }
};

TEST_F(ShippedSettings, OfferTemplatesForBothTools) {
    open({"Sub Main()", "End Sub"});
    // The answer is set ahead of run(), because the menu comes up while the tool is running.
    ui.answerPopupMenu(-1);
    run(kCommentKamro);
    ui.answerPopupMenu(-1);
    run(kCodeKamro);

    // An ASSERT, since the lines below index into popups.
    ASSERT_EQ(ui.popups.size(), 2u);
    EXPECT_EQ(ui.popups[0].items,
              (std::vector<std::string>{"Procedure header", "Module header", "Change note"}));
    EXPECT_EQ(ui.popups[1].items,
              (std::vector<std::string>{"Error handler", "For each item", "Select Case",
                                        "Read a text file", "Property pair"}));
}

TEST_F(ShippedSettings, ProcedureHeaderListsTheParameters) {
    open({"Option Explicit", "Sub Work(ByVal a As Long, b As String)", "End Sub"});
    caret(2, 1);
    ui.answerPopupMenu(0);
    run(kCommentKamro);

    const std::string rule = "'" + std::string(70, '-');
    EXPECT_TRUE(moduleHasLines(
        module(),
        {"Option Explicit", rule, "' Procedure : Project1 - Module1 (Code)",
         "' Purpose   : " + std::string(8, ' '), "' Parameters:", "'    ByVal a As Long",
         "'    b As String", "' Author    : ?USERNAME?, ?COMPANY?", "' Date      : 03-14-2026",
         rule, "Sub Work(ByVal a As Long, b As String)", "End Sub"}));
    EXPECT_EQ(selection(), (vbide::Selection{4, 16, 4, 16}));
}

TEST_F(ShippedSettings, SwapWordsWorkBothWays) {
    open({"a.Enabled", "a.Disabled", "Get", "Let", "a.Show", "Unload Me"});
    for (int line = 1; line <= 6; ++line) {
        // Column 3 lies inside the word on each of the six lines: at the E of "a.Enabled", before
        // the t of "Get", in the middle of "Unload".
        caret(line, 3);
        run(kSwitchKamro);
    }
    EXPECT_TRUE(
        moduleHasLines(module(), {"a.Disabled", "a.Enabled", "Let", "Get", "a.Hide", "Load Me"}));
}

}  // namespace
