#include "errorkamro/kamro_error/kamro_error.h"
#include "errorkamro/kamro_error/kamro_error_ide.h"
#include "runtime/guard.h"
#include "runtime/vb_string.h"

namespace Kamro_Error {

namespace {

// Text that every generated block holds as it stands: the markers and the fixed
// statements. None of it is a directive or an End line of any kind, so that of the lines
// generated for a procedure only those made for it need to be checked.
struct Fixed {
    std::string_view text;
};
constexpr Fixed kOnErrorStart{"'---ErrKamro-OnError-START--- DO NOT MODIFY ! ---"};
constexpr Fixed kOnErrorEnd{"'---ErrKamro-OnError-END--- DO NOT MODIFY ! ---"};
constexpr Fixed kCallStackStart{"'---ErrKamro-CallStack-START--- DO NOT MODIFY ! ---"};
constexpr Fixed kCallStackEnd{"'---ErrKamro-CallStack-END--- DO NOT MODIFY ! ---"};
constexpr int kHeadLength = 3;
constexpr int kTailLength = 10;
constexpr int kCallStackLength = 3;

struct GeneratedLine {
    GeneratedLine(Fixed line) : text(line.text), fixed(true) {}
    GeneratedLine(const std::string& madeForProcedure) : text(madeForProcedure) {}
    std::string_view text;
    bool fixed = false;
};

// Generated lines joined into the text the IDE inserts, and whether each of them leaves
// the body in place and holds no line end of its own.
struct GeneratedLines {
    std::string text;
    bool leaveBody = true;
};

GeneratedLines generatedLines(std::initializer_list<GeneratedLine> lines,
                              std::string_view kindWord) {
    GeneratedLines generated;
    std::size_t size = 0;
    for (const GeneratedLine& line : lines)
        size += line.text.size() + vb::vbCrLf.size();
    generated.text.reserve(size);
    for (const GeneratedLine& line : lines) {
        if (!generated.text.empty()) generated.text += vb::vbCrLf;
        generated.text += line.text;
        generated.leaveBody =
            generated.leaveBody && (line.fixed || (leavesBodyInPlace(line.text, kindWord) &&
                                                   line.text.find('\r') == std::string_view::npos &&
                                                   line.text.find('\n') == std::string_view::npos));
    }
    return generated;
}

bool contains(std::string_view line, std::string_view marker) {
    return vb::InStr(line, marker, vb::Compare::Text) > 0;
}

// Deletes, between first and last, every block of exactly length lines that opens
// with the start marker and closes with the end marker; a block whose length was
// changed by hand stays. last follows the deletions. Whether it tried to delete any.
bool removeBlocks(runtime::Guard& g, vbide::CodeModule& module, int first, int& last, Fixed start,
                  Fixed end, int length) {
    bool deletes = false;
    for (int line = first; line <= last;) {
        int closing = line + length - 1;
        bool isBlock = g([&] {
            return contains(lineText(module, line), start.text) && closing <= last &&
                   contains(lineText(module, closing), end.text);
        });
        if (!isBlock) {
            ++line;
            continue;
        }
        deletes = true;
        g([&] { module.deleteLines(line, length); });
        last -= length;
    }
    return deletes;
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
        CurrentProcedure& current = currentProcedure();
        if (!current.located) return;
        auto found = current.takeBody();
        vbide::CodeModule* module = g([&] { return &currentCodeModule(); });
        if (!module) return;
        int first = current.firstLine;
        int last = current.lastLine;
        if (mode != 1) {
            // Removed lines are not looked at: the body is found anew after a removal.
            bool removed =
                removeBlocks(g, *module, first, last, kOnErrorStart, kOnErrorEnd, kHeadLength);
            removed |=
                removeBlocks(g, *module, first, last, kOnErrorStart, kOnErrorEnd, kTailLength);
            current.bodyChanged(found, 0, !removed);
            return;
        }
        bool canEnd = g([&] { return endAllowed(module->parent().project().type()); });
        std::string exitStatement = "Exit " + current.kindWord;
        std::string selectLine = "Select Case ErrKamro.OnError(\"" + current.component + "\",\"" +
                                 current.displayName + "\")";
        std::string caseExit = "Case 2: " + exitStatement;
        // The tail first, so that the head does not move the place it goes to.
        GeneratedLines tail = generatedLines(
            {kOnErrorStart, exitStatement, Fixed{"ErrKamro_OnError:"}, selectLine,
             Fixed{"Case 0: Resume"}, Fixed{"Case 1: Resume Next"}, caseExit,
             canEnd ? Fixed{"Case 3: End"} : Fixed{"Case 3: ' End only in EXE allowed !"},
             Fixed{"End Select"}, kOnErrorEnd},
            current.kindWord);
        int inserted = 0;
        g([&] {
            module->insertLines(last + 1, tail.text);
            inserted += kTailLength;
        });
        GeneratedLines head =
            generatedLines({kOnErrorStart, Fixed{"On Error Goto ErrKamro_OnError"}, kOnErrorEnd},
                           current.kindWord);
        g([&] {
            module->insertLines(first, head.text);
            inserted += kHeadLength;
        });
        current.bodyChanged(
            found, inserted,
            inserted == kTailLength + kHeadLength && tail.leaveBody && head.leaveBody);
    });
}

void ErrKamro_Doit_CallStack(std::int16_t mode) {
    runtime::guarded("Kamro_Error", "ErrKamro_Doit_CallStack", [&](runtime::Guard& g) {
        ErrKamro_FirstLast();
        CurrentProcedure& current = currentProcedure();
        if (!current.located) return;
        auto found = current.takeBody();
        vbide::CodeModule* module = g([&] { return &currentCodeModule(); });
        if (!module) return;
        int first = current.firstLine;
        int last = current.lastLine;
        if (mode != 1) {
            bool removed = removeBlocks(g, *module, first, last, kCallStackStart, kCallStackEnd,
                                        kCallStackLength);
            current.bodyChanged(found, 0, !removed);
            return;
        }
        std::string declaration = g([&] {
            int line =
                module->procBodyLine(current.name, static_cast<vbide::ProcKind>(current.kind));
            return declarationText(*module, line, "");
        });
        std::string call =
            "ErrKamro.CallStack \"[" + current.component + "] " + literalText(declaration) + "\"";
        GeneratedLines block =
            generatedLines({kCallStackStart, call, kCallStackEnd}, current.kindWord);
        bool inserted = false;
        g([&] {
            module->insertLines(first, block.text);
            inserted = true;
        });
        current.bodyChanged(found, kCallStackLength, inserted && block.leaveBody);
    });
}

}  // namespace Kamro_Error
