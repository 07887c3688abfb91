/*
 * Carries the error dialog's settings between one shared DialogSettings object and the "Const
 * ErrKamro_" lines that a form keeps between two marker comments in its declarations.
 * Source2Voreinst reads that block line by line through the shared pattern matcher;
 * Voreinst2Source replaces it with newly generated lines. Both directions run off the same tables
 * of names and member pointers, so a new table entry is read and written without further code.
 * Texts go out through stringExpression and come back through expressionText.
 */
#include <array>
#include <optional>

#include "addin/settings/ups_ini.h"
#include "errorkamro/kamro_error/kamro_error.h"
#include "errorkamro/kamro_error/kamro_error_ide.h"
#include "errorkamro/pattern/pattern_string.h"
#include "runtime/guard.h"
#include "runtime/ui.h"
#include "runtime/vb_string.h"
#include "services/ups_wizard.h"

namespace Kamro_Error {

namespace {

// The name includes VB's type suffix, since it is compared with and written as the constant's
// whole name. The member pointer lets one entry serve both reading and writing.
struct IntegerSetting {
    std::string_view name;
    std::int16_t DialogSettings::*field;
};
struct TextSetting {
    std::string_view name;
    std::string DialogSettings::*field;
    std::string_view shownAs;  // in a message
};

// The constants of the settings section in the order they stand there.
constexpr IntegerSetting kLogFile{"LogFile%", &DialogSettings::LogFile};
constexpr std::array<TextSetting, 3> kTexts{{
    {"EMail$", &DialogSettings::EMail, "e-mail address"},
    {"WWW$", &DialogSettings::WWW, "web address"},
    {"Comment$", &DialogSettings::Comment, "comment text"},
}};

// The longest line VB loads from a source file.
constexpr std::size_t kLongestVbLine = 1023;
// The array size has to match the entries: one set too large would add an element with an empty
// name and a null member pointer.
constexpr std::array<IntegerSetting, 13> kSwitches{{
    {"cmd_End%", &DialogSettings::cmd_End},
    {"cmd_Exit%", &DialogSettings::cmd_Exit},
    {"cmd_Next%", &DialogSettings::cmd_Next},
    {"cmd_Resume%", &DialogSettings::cmd_Resume},
    {"fram_CallStack%", &DialogSettings::fram_CallStack},
    {"cmd_WWW%", &DialogSettings::cmd_WWW},
    {"cmd_FileSave%", &DialogSettings::cmd_FileSave},
    {"cmd_EMail%", &DialogSettings::cmd_EMail},
    {"cmd_Print%", &DialogSettings::cmd_Print},
    {"fram_Protocol%", &DialogSettings::fram_Protocol},
    {"fram_ErrInfo%", &DialogSettings::fram_ErrInfo},
    {"fram_ProgInfo%", &DialogSettings::fram_ProgInfo},
    {"fram_Comment%", &DialogSettings::fram_Comment},
}};

struct SettingsSection {
    int start = 0;  // the "'-- STA..." line
    int end = 0;    // the "'-- END..." line
};

// The topmost markers of the declarations count; without both, the user is told.
std::optional<SettingsSection> findSection(const vbide::CodeModule& module) {
    SettingsSection section;
    // Counting down lets a marker higher up overwrite one found further down.
    for (int line = module.countOfDeclarationLines(); line >= 1; --line) {
        std::string marker = vb::Left(lineText(module, line), 7);
        if (marker == "'-- STA") section.start = line;
        if (marker == "'-- END") section.end = line;
    }
    // The second test also covers a missing end marker (0) and an end above the start, such as
    // start 9 with end 4.
    if (section.start == 0 || section.end <= section.start) {
        runtime::ui().msgBox("Display settings section not found !");
        return std::nullopt;
    }
    return section;
}

std::string constantLine(std::string_view name, std::string_view value) {
    return "Const ErrKamro_" + std::string(name) + " = " + std::string(value);
}

// A text as a string expression of the generated code: every line a literal with its
// quotes doubled, so that the line stays valid VB, joined by " + vbCrLf + ".
std::string stringExpression(std::string_view text) {
    // Doubling has to come first; done afterwards it would also double the quotes that delimit the
    // literals.
    return UPs_Ini::String_VB2INI(vb::Replace(UPs_Wizard::withCrLfLines(text), "\"", "\"\""));
}

// Reads a string expression as VB would; nullopt when it is not literals joined by
// vbCrLf (a trailing comment is allowed).
std::optional<std::string> parseExpression(std::string_view expression) {
    std::string text;
    std::size_t at = 0;
    auto skipBlanks = [&] {
        while (at < expression.size() && expression[at] == ' ')
            ++at;
    };
    // Ignores case, so vbcrlf is accepted too. A failed call passes over blanks only, which lets
    // the caller try + and then &.
    auto take = [&](std::string_view word) {
        skipBlanks();
        if (!vb::StartsWith(expression.substr(at), word, vb::Compare::Text)) return false;
        at += word.size();
        return true;
    };
    auto literal = [&] {
        if (!take("\"")) return false;
        while (at < expression.size()) {
            char c = expression[at++];
            // Two quotes in a row stand for one in the text; a single one ends the literal.
            if (c != '"') {
                text += c;
            } else if (at < expression.size() && expression[at] == '"') {
                text += '"';
                ++at;
            } else {
                return true;
            }
        }
        return false;
    };
    if (!literal()) return std::nullopt;
    for (;;) {
        skipBlanks();
        // An apostrophe counts as the start of a comment only here, between literals; inside one
        // it is ordinary text.
        if (at == expression.size() || expression[at] == '\'') return text;
        if (!(take("+") || take("&")) || !take("vbCrLf") || !(take("+") || take("&"))) {
            return std::nullopt;
        }
        text += vb::vbCrLf;
        if (!literal()) return std::nullopt;
    }
}

// An expression that parseExpression refuses still gets a value, by way of String_INI2VB.
std::string expressionText(std::string_view expression) {
    if (auto text = parseExpression(expression)) return *text;
    return UPs_Ini::String_INI2VB(std::string(expression));
}

// A name found in no table changes nothing, so foreign constants in the section are passed over.
void readConstant(DialogSettings& settings, std::string_view name, std::string_view value) {
    auto named = [&](std::string_view setting) {
        return vb::Equals(name, setting, vb::Compare::Text);
    };
    // Val stops at the first character that cannot belong to a number, so a comment after the
    // value does not disturb it.
    if (named(kLogFile.name)) settings.*kLogFile.field = vb::CInt(vb::Val(value));
    for (const IntegerSetting& setting : kSwitches) {
        if (named(setting.name)) settings.*setting.field = vb::CInt(vb::Val(value));
    }
    for (const TextSetting& setting : kTexts) {
        if (named(setting.name)) settings.*setting.field = expressionText(value);
    }
}

// CR LF stands between the lines and not after the last, giving 1 + 3 + 13 = 17 lines.
std::string sectionLines(const DialogSettings& settings) {
    std::string lines = constantLine(kLogFile.name, std::to_string(settings.*kLogFile.field));
    for (const TextSetting& setting : kTexts) {
        lines += vb::vbCrLf;
        lines += constantLine(setting.name, stringExpression(settings.*setting.field));
    }
    for (const IntegerSetting& setting : kSwitches) {
        lines += vb::vbCrLf;
        lines += constantLine(setting.name, std::to_string(settings.*setting.field));
    }
    return lines;
}

}  // namespace

// Reports the first text whose generated line is too long, or returns an empty string when all
// fit. The finished line is measured, with quotes doubled and line breaks spelled out: "Const
// ErrKamro_Comment$ = " takes 26 characters, leaving 997 for the expression. Voreinst2Source does
// not measure its lines, so this check belongs before it.
std::string settingTooLong(const DialogSettings& settings) {
    for (const TextSetting& setting : kTexts) {
        std::string line = constantLine(setting.name, stringExpression(settings.*setting.field));
        if (line.size() <= kLongestVbLine) continue;
        return "The " + std::string(setting.shownAs) +
               " of the error dialog is too long: its line " + "'Const ErrKamro_" +
               std::string(setting.name) + "' in the dialog form would have " +
               std::to_string(line.size()) + " characters, but VB loads at most " +
               std::to_string(kLongestVbLine) + " characters in a line.";
    }
    return {};
}

// Created on the first call and kept until the program ends; changes made through the reference
// are what Voreinst2Source writes.
DialogSettings& displaySettings() {
    static DialogSettings settings;
    return settings;
}

// The result is -1 only after the whole section has been gone through, and 0 on each early return.
// A setting without a line in the section keeps its earlier value.
void Source2Voreinst(std::int16_t& result) {
    result = 0;
    runtime::guarded("Kamro_Error", "Source2Voreinst", [&](runtime::Guard& g) {
        vbide::VBComponent* form =
            g([&] { return findComponent(activeProject(), kDialogFormName); });
        if (!form) return;
        vbide::CodeModule* module = g([&] { return form->codeModule(); });
        if (!module) return;
        auto section = g([&] { return findSection(*module); });
        if (!section) return;
        pattern::PatternString& constant = pattern::sharedPatternString();
        // The matcher is shared, so another match may still be selected. Pattern and selection
        // outlast SetText, so setting them once before the loop is enough.
        g([&] {
            constant.SetPattern("Const ErrKamro_{[^=]+}= {.+}");
            constant.SelectMatch(0);
        });
        for (int line = section->start; line <= section->end; ++line) {
            g([&] {
                constant.SetText(vb::Trim(lineText(*module, line)));
                // Leaves only the lambda; the loop goes on. The marker lines end here too.
                if (constant.MatchCount() == 0) return;
                constant.SelectTag(0);
                // The first tag runs up to the equals sign and so takes in the blank before it:
                // "LogFile% " has to be trimmed before its name can match.
                std::string name = vb::Trim(constant.TagText());
                constant.SelectTag(1);
                readConstant(displaySettings(), name, vb::Trim(constant.TagText()));
            });
        }
        result = -1;
    });
}

// The result runs the other way from Source2Voreinst: 0 means written, -1 means not.
void Voreinst2Source(vbide::CodeModule& module, std::int16_t& result) {
    result = -1;
    runtime::guarded("Kamro_Error", "Voreinst2Source", [&](runtime::Guard& g) {
        auto section = g([&] { return findSection(module); });
        if (!section) return;
        g([&] { module.deleteLines(section->start + 1, section->end - section->start - 1); });
        g([&] { module.insertLines(section->start + 1, sectionLines(displaySettings())); });
        result = 0;
    });
}

}  // namespace Kamro_Error
