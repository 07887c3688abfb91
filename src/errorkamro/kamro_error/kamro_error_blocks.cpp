#include "errorkamro/kamro_error/kamro_error.h"
#include "errorkamro/kamro_error/kamro_error_ide.h"
#include "runtime/guard.h"
#include "runtime/vb_string.h"

namespace Kamro_Error {

namespace {

constexpr std::string_view kOnErrorStart = "'---ErrKamro-OnError-START--- DO NOT MODIFY ! ---";
constexpr std::string_view kOnErrorEnd = "'---ErrKamro-OnError-END--- DO NOT MODIFY ! ---";
constexpr std::string_view kCallStackStart = "'---ErrKamro-CallStack-START--- DO NOT MODIFY ! ---";
constexpr std::string_view kCallStackEnd = "'---ErrKamro-CallStack-END--- DO NOT MODIFY ! ---";
constexpr int kHeadLength = 3;
constexpr int kTailLength = 10;
constexpr int kCallStackLength = 3;

std::string joinedLines(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (std::string_view line : lines) {
        if (!text.empty()) text += vb::vbCrLf;
        text += line;
    }
    return text;
}

bool contains(std::string_view line, std::string_view marker) {
    return vb::InStr(line, marker, vb::Compare::Text) > 0;
}

// Deletes, between first and last, every block of exactly length lines that opens
// with the start marker and closes with the end marker; a block whose length was
// changed by hand stays. last follows the deletions.
void removeBlocks(runtime::Guard& g, vbide::CodeModule& module, int first, int& last,
                  std::string_view start, std::string_view end, int length) {
    for (int line = first; line <= last;) {
        int closing = line + length - 1;
        bool isBlock = g([&] {
            return contains(lineText(module, line), start) && closing <= last &&
                   contains(lineText(module, closing), end);
        });
        if (!isBlock) {
            ++line;
            continue;
        }
        g([&] { module.deleteLines(line, length); });
        last -= length;
    }
}

// Text in a string literal of generated code: its quotes doubled.
std::string literalText(std::string_view text) {
    return vb::Replace(text, "\"", "\"\"");
}

}  // namespace

bool endAllowed(vbide::ProjectType type) {
    return type == vbide::ProjectType::StandardExe || type == vbide::ProjectType::ActiveXExe;
}

void ErrKamro_Doit_OnError(std::int16_t mode) {
    runtime::guarded("Kamro_Error", "ErrKamro_Doit_OnError", [&](runtime::Guard& g) {
        ErrKamro_FirstLast();
        const CurrentProcedure& current = currentProcedure();
        vbide::CodeModule* module = g([&] { return &currentCodeModule(); });
        if (!module) return;
        int first = current.firstLine;
        int last = current.lastLine;
        if (mode != 1) {
            removeBlocks(g, *module, first, last, kOnErrorStart, kOnErrorEnd, kHeadLength);
            removeBlocks(g, *module, first, last, kOnErrorStart, kOnErrorEnd, kTailLength);
            return;
        }
        bool canEnd = g([&] { return endAllowed(module->parent().project().type()); });
        std::string exitStatement = "Exit " + current.kindWord;
        std::string selectLine = "Select Case ErrKamro.OnError(\"" + current.component + "\",\"" +
                                 current.displayName + "\")";
        std::string caseExit = "Case 2: " + exitStatement;
        // The tail first, so that the head does not move the place it goes to.
        std::string tail =
            joinedLines({kOnErrorStart, exitStatement, "ErrKamro_OnError:", selectLine,
                         "Case 0: Resume", "Case 1: Resume Next", caseExit,
                         canEnd ? "Case 3: End" : "Case 3: ' End only in EXE allowed !",
                         "End Select", kOnErrorEnd});
        g([&] { module->insertLines(last + 1, tail); });
        std::string head =
            joinedLines({kOnErrorStart, "On Error Goto ErrKamro_OnError", kOnErrorEnd});
        g([&] { module->insertLines(first, head); });
    });
}

void ErrKamro_Doit_CallStack(std::int16_t mode) {
    runtime::guarded("Kamro_Error", "ErrKamro_Doit_CallStack", [&](runtime::Guard& g) {
        ErrKamro_FirstLast();
        const CurrentProcedure& current = currentProcedure();
        vbide::CodeModule* module = g([&] { return &currentCodeModule(); });
        if (!module) return;
        int first = current.firstLine;
        int last = current.lastLine;
        if (mode != 1) {
            removeBlocks(g, *module, first, last, kCallStackStart, kCallStackEnd, kCallStackLength);
            return;
        }
        std::string declaration = g([&] {
            int line =
                module->procBodyLine(current.name, static_cast<vbide::ProcKind>(current.kind));
            return declarationText(*module, line, "");
        });
        std::string call =
            "ErrKamro.CallStack \"[" + current.component + "] " + literalText(declaration) + "\"";
        g([&] { module->insertLines(first, joinedLines({kCallStackStart, call, kCallStackEnd})); });
    });
}

}  // namespace Kamro_Error
