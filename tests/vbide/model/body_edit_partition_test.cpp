// Lines inserted into and deleted from procedure bodies move the procedures after them
// without the partition being worked out again: every procedure query must answer as
// it does for the same text loaded afresh.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "support/test_project.h"

namespace {

using testing_support::TestProject;
using vbide::ProcKind;

// Edits this module through CodeModule and checks that its procedure queries still agree with a
// fresh load of the resulting text. BodyEdits runs one Edit on a newly loaded copy, queries()
// turns the answers into text, and freshQueries() loads the edited lines as another module and
// asks the same. The queries have to run once before the edit, or there would be no partition to
// move. The edits name lines of this text, counted from 1, so a line added or removed here shifts
// what they hit.
const std::vector<std::string> kModule = {
    "Option Explicit",
    "Private m As Long",
    "",
    "' First adds",
    "Public Function First(ByVal a As Long, _",
    "    ByVal b As Long) As Long",
    "    First = a + b",
    "End Function",
    "",
    "Public Property Get Value() As Long",
    "    Value = m",
    "End Property",
    "Public Property Let Value(ByVal v As Long)",
    "    m = v",
    "End Property",
    "Sub Last()",
    "    m = 0",
    "End Sub",
    "' trailing comment",
};

// Every answer the module gives about its procedures, as text.
std::string queries(const vbide::CodeModule& module) {
    // Asks for each line, not just for each procedure, so a boundary that is off by one line
    // changes the text.
    std::ostringstream out;
    out << "declarations " << module.countOfDeclarationLines() << "\n";
    for (int line = 1; line <= module.countOfLines(); ++line) {
        vbide::ProcedureRef proc = module.procOfLine(line);
        out << line << " " << proc.name << " " << static_cast<int>(proc.kind) << "\n";
        // Lines that belong to no procedure have no name to ask further about.
        if (proc.name.empty()) continue;
        // The kind goes with the name because Value is both a Property Get and a Property Let, and
        // the name alone would not tell them apart.
        out << "  " << module.procStartLine(proc.name, proc.kind) << " "
            << module.procBodyLine(proc.name, proc.kind) << " "
            << module.procCountLines(proc.name, proc.kind) << "\n";
    }
    return out.str();
}

// The module's text as a module of its own, loaded afresh.
std::string freshQueries(const vbide::CodeModule& module) {
    std::vector<std::string> lines;
    for (int line = 1; line <= module.countOfLines(); ++line)
        lines.push_back(module.lines(line, 1));
    TestProject fresh;
    fresh.module("Fresh", lines).load();
    // The answers are returned as text, so nothing refers to the fresh project once it is
    // destroyed here.
    return queries(fresh.codeModule("Fresh"));
}

struct Edit {
    // Used unchanged as the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    std::function<void(vbide::CodeModule&)> apply;
};

class BodyEdits : public ::testing::TestWithParam<Edit> {};

TEST_P(BodyEdits, MoveTheProceduresAsAFreshLoadWouldPlaceThem) {
    TestProject tp;
    tp.module("Module1", kModule).load();
    vbide::CodeModule& module = tp.codeModule("Module1");
    queries(module);  // the partition exists before the edits
    GetParam().apply(module);
    EXPECT_EQ(queries(module), freshQueries(module));
}

// Some edits only shift the later procedures; others add, remove or alter a declaration, an end
// line or a continuation, which changes where procedures begin and end. Within one edit, each call
// counts the lines as the calls before it left them.
INSTANTIATE_TEST_SUITE_P(
    Edits, BodyEdits,
    ::testing::Values(
        Edit{"InsertAfterAContinuedDeclaration",
             [](vbide::CodeModule& m) { m.insertLines(7, "' a\r\n' b\r\nOn Error Goto X"); }},
        Edit{"InsertIntoAContinuation",
             [](vbide::CodeModule& m) { m.insertLines(6, "' joins the declaration"); }},
        Edit{"InsertBeforeAnEndLine",
             [](vbide::CodeModule& m) { m.insertLines(8, "Exit Function"); }},
        Edit{"InsertAProcedureIntoABody",
             [](vbide::CodeModule& m) { m.insertLines(11, "End Property\r\nSub Inner()"); }},
        Edit{"InsertIntoTheLastBlocksTrailer",
             [](vbide::CodeModule& m) { m.insertLines(19, "' more"); }},
        Edit{"AppendAtTheEnd", [](vbide::CodeModule& m) { m.insertLines(20, "Sub Added()"); }},
        Edit{"DeleteBodyLines",
             [](vbide::CodeModule& m) {
                 // Three lines go in and the first two come out again, so "c = 3" stays and the
                 // procedures below end up one line further down.
                 m.insertLines(14, "a = 1\r\nb = 2\r\nc = 3");
                 m.deleteLines(14, 2);
             }},
        Edit{"DeleteAnEndLine", [](vbide::CodeModule& m) { m.deleteLines(12); }},
        Edit{"DeleteAcrossTwoProcedures", [](vbide::CodeModule& m) { m.deleteLines(11, 3); }},
        Edit{"ReplaceABodyLine",
             [](vbide::CodeModule& m) { m.replaceLine(17, "50010     m = 0"); }},
        Edit{"ReplaceABodyLineWithAnEndLine",
             [](vbide::CodeModule& m) { m.replaceLine(11, "10 End Property"); }},
        Edit{"ReplaceAnEndLineWithABodyLine",
             [](vbide::CodeModule& m) { m.replaceLine(8, "    Exit Function"); }},
        Edit{"ReplaceABodyLineWithAContinuation",
             [](vbide::CodeModule& m) { m.replaceLine(7, "    First = a + _"); }},
        Edit{"ReplaceAContinuationWithABodyLine",
             [](vbide::CodeModule& m) { m.replaceLine(5, "Public Function First()"); }},
        Edit{"InsertADeclarationIntoABody",
             [](vbide::CodeModule& m) { m.insertLines(14, "Private Sub Inner()"); }},
        Edit{"ReplaceABodyLineWithADeclaration",
             [](vbide::CodeModule& m) { m.replaceLine(11, "Public Function Other() As Long"); }},
        Edit{"DeleteADeclarationFromABody",
             [](vbide::CodeModule& m) {
                 m.insertLines(17, "Sub Inner()");
                 // Asking here makes the module work out a partition that knows Inner, so the
                 // deletion has to undo a procedure that was really there.
                 queries(m);
                 m.deleteLines(17);
             }},
        Edit{"EditAroundAnAlternativeDeclaration",
             [](vbide::CodeModule& m) {
                 m.insertLines(16, "#If A Then\r\nSub Last(ByVal a As Long)\r\n#Else");
                 m.insertLines(20, "#End If");
                 queries(m);
                 m.replaceLine(19, "Sub Last(ByVal a As Long, ByVal b As Long)");
                 m.insertLines(21, "    m = 1");
                 m.replaceLine(17, "    m = 2");
             }},
        Edit{"NumberEveryBodyLine",
             [](vbide::CodeModule& m) {
                 // These are the single body lines of the four procedures. Replacing a line keeps
                 // the count, so the later numbers still fit.
                 for (int line : {7, 11, 14, 17})
                     m.replaceLine(line, "1 " + m.lines(line, 1));
                 m.insertLines(17, "'---\r\nOn Error Goto E\r\n'---");
                 m.insertLines(21, "Exit Sub\r\nE:\r\nSelect Case 1\r\nCase 3: End\r\nEnd Select");
             }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
