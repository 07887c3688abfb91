/*
 * Checks how guarded() runs a procedure whose statements are wrapped in g(...). When something
 * fails, the installed handler gets a report and its answer decides: 0 repeats the statement, 1
 * goes on after it, 2 and 3 leave the procedure. The handler is set for the whole runtime, so each
 * test keeps one ScriptedHandler alive while its procedure runs.
 */
#include "runtime/guard.h"

#include <gtest/gtest.h>

#include "runtime/vb_error.h"

namespace {

using runtime::ErrorReport;
using runtime::VbError;

// Answers the guard's reports from a list and records them.
struct ScriptedHandler {
    explicit ScriptedHandler(std::vector<int> answers) : answers(std::move(answers)) {
        runtime::setErrorHandler([this](const ErrorReport& report) {
            reports.push_back(report);
            // The report was just added, so the first one takes answer 0 of the list; at() throws
            // if there are more reports than answers. Without this-> the name would mean the
            // constructor's parameter, which has been moved from.
            int answer = this->answers.at(reports.size() - 1);
            return answer;
        });
    }
    // The installed lambda holds this, so it must go before the object does.
    ~ScriptedHandler() { runtime::setErrorHandler({}); }
    std::vector<int> answers;
    std::vector<ErrorReport> reports;
};

// Fails on its first call only, then counts on.
struct Procedure {
    int attempts = 0;
    std::vector<std::string> trace;

    void run() {
        runtime::guarded("Kamro_Test", "Run", [&](runtime::Guard& g) {
            trace.push_back("start");
            g([&] {
                // Counts the failing attempt too, so a repeat gets through.
                if (attempts++ == 0) throw VbError(11);
                trace.push_back("statement");
            });
            trace.push_back("after");
        });
    }
};

TEST(Guard, AnswersRepeatGoOnOrLeave) {
    struct Case {
        int answer;
        std::vector<std::string> trace;
    };
    for (const auto& c : std::vector<Case>{{0, {"start", "statement", "after"}},
                                           {1, {"start", "after"}},
                                           {2, {"start"}},
                                           {3, {"start"}}}) {
        ScriptedHandler handler({c.answer});
        Procedure procedure;
        procedure.run();
        // With answer 0 "start" appears once: the statement alone is repeated, not the procedure.
        EXPECT_EQ(procedure.trace, c.trace) << "answer " << c.answer;
        ASSERT_EQ(handler.reports.size(), 1u);
        EXPECT_EQ(handler.reports[0].number, 11);
        EXPECT_EQ(handler.reports[0].description, "Division by zero");
        EXPECT_EQ(handler.reports[0].module, "Kamro_Test");
        EXPECT_EQ(handler.reports[0].procedure, "Run");
        EXPECT_EQ(handler.reports[0].line, 0) << "Erl of a statement without a line number";
    }
}

TEST(Guard, GoingOnAfterAFailedValueGivesItsDefault) {
    ScriptedHandler handler({1});
    int value = -5;
    runtime::guarded("M", "P",
                     [&](runtime::Guard& g) { value = g([]() -> int { throw VbError(53); }); });
    // The assignment still takes place, with int's default 0 replacing -5.
    EXPECT_EQ(value, 0);
}

TEST(Guard, AnErrorOutsideAStatementLeavesTheProcedure) {
    ScriptedHandler handler({1});
    bool after = false;
    runtime::guarded("M", "P", [&](runtime::Guard&) {
        throw std::runtime_error("boom");
        after = true;
    });
    EXPECT_FALSE(after);
    ASSERT_EQ(handler.reports.size(), 1u);
    // An exception that is not a VbError is reported as 51.
    EXPECT_EQ(handler.reports[0].number, 51);
}

}  // namespace
