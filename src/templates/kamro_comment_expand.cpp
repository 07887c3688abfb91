/*
 * Turns a named template into the text to insert. CmntKamro_Expand fetches the template's block,
 * splits it into lines and sends each through expandLine, which applies the macros in the order of
 * kMacros; one line may become several or none. The values come from a MacroValues made once per
 * expansion, so that date and time agree in all lines. The module and selection in RunState must
 * be set beforehand, as the parameter list is read from there, and the cursor's place is left in
 * RunState for the insertion.
 */
#include <QDateTime>
#include <algorithm>
#include <array>
#include <cstdio>

#include "addin/settings/ups_ini.h"
#include "errorkamro/pattern/pattern_string.h"
#include "runtime/guard.h"
#include "runtime/qt_clock.h"
#include "runtime/ui.h"
#include "runtime/vb_error.h"
#include "runtime/vb_string.h"
#include "services/ups_wizard.h"
#include "services/vb_inst.h"
#include "templates/kamro_comment.h"

namespace Kamro_Comment {

namespace {

// ParamList and Environ depend on the text around the macro and are handled in applyMacro; the
// others get their text from MacroValues::value.
enum class Macro {
    Date,
    Time,
    Source,
    Rnd,
    EDate,
    GDate,
    Cursor,
    ParamList,
    Copyright,
    Environ,
    UserName,
    Company
};

// The name is searched in a line turned to capitals, so it must be in capitals. The entry for
// Environ has no closing brace, because the variable's name follows it.
struct MacroName {
    Macro macro;
    const char* name;
};

// In the order they are applied to a line.
constexpr std::array<MacroName, 12> kMacros{{
    {Macro::Date, "{DATE}"},
    {Macro::Time, "{TIME}"},
    {Macro::Source, "{SOURCE}"},
    {Macro::Rnd, "{RND}"},
    {Macro::EDate, "{EDATE}"},
    {Macro::GDate, "{GDATE}"},
    {Macro::Cursor, "{CURSOR}"},
    {Macro::ParamList, "{PARAMLIST}"},
    {Macro::Copyright, "{CRIGHT}"},
    {Macro::Environ, "{ENVIRON:"},
    {Macro::UserName, "{USERNAME}"},
    {Macro::Company, "{COMPANY}"},
}};

// "{CURSOR}" becomes eight blanks, the first of them marked until the whole line is
// expanded: the macros after it may change the text before it, or make the line
// several, and the cursor goes where the mark ends up.
constexpr char kCursorMark = '\x01';
const std::string kCursorText = kCursorMark + std::string(7, ' ');

std::string numbers(const char* format, int a, int b, int c) {
    // Room for 15 characters; a date such as "12-31-2024" needs 10. snprintf cuts off anything
    // longer.
    char text[16];
    std::snprintf(text, sizeof text, format, a, b, c);
    return text;
}

// The user's own setting comes first, then the system's value, then the placeholder. With no
// "Name" setting and an empty registered owner the text is "?USERNAME?".
std::string settingOrSystem(const char* key, std::string system, const char* missing) {
    std::string value = UPs_Ini::Ini_GetString_NoKamro("User", key, "");
    if (value.empty()) value = std::move(system);
    return value.empty() ? missing : value;
}

// What the macros stand for in one expansion.
class MacroValues {
public:
    MacroValues() : now_(runtime::qtDateTime(runtime::ui().now())) {
        double dayFraction = runtime::secondsSinceMidnight() / 86400.0;
        char hex[16];
        // The time of day in steps of 1/100000 day, as hexadecimal: noon is 0.5, thus 50000, thus
        // "C350". One step is 0.864 seconds, so two expansions close together can get the same
        // number.
        std::snprintf(hex, sizeof hex, "%X",
                      static_cast<unsigned>(vb::CLng(dayFraction * 100000.0)));
        rnd_ = hex;
    }

    std::string value(Macro macro) const {
        QDate date = now_.date();
        QTime time = now_.time();
        switch (macro) {
            case Macro::Date:
                return numbers("%02d-%02d-%04d", date.month(), date.day(), date.year());
            case Macro::Time:
                return numbers("%02d:%02d:%02d", time.hour(), time.minute(), time.second());
            case Macro::Source:
                return activeWindowCaption();
            case Macro::Rnd:
                return rnd_;
            case Macro::EDate:
                return numbers("%02d/%02d/%04d", date.month(), date.day(), date.year());
            case Macro::GDate:
                return numbers("%02d.%02d.%04d", date.day(), date.month(), date.year());
            case Macro::Cursor:
                return kCursorText;
            case Macro::Copyright:
                // The year is the last four characters of the date, "2024" from "03-09-2024". The
                // sign is a single byte, as in Windows code page 1252.
                return "Copyright \xA9" + vb::Right(value(Macro::Date), 4) + " by ";
            case Macro::UserName:
                return settingOrSystem("Name", runtime::ui().registeredOwner(), "?USERNAME?");
            case Macro::Company:
                return settingOrSystem("Company", runtime::ui().registeredOrganization(),
                                       "?COMPANY?");
            default:
                return {};
        }
    }

private:
    static std::string activeWindowCaption() {
        try {
            vbide::Window* window = VBInst().activeWindow();
            return window ? window->caption() : std::string();
        } catch (const runtime::VbError&) {
            // Without a window or on an error the macro becomes empty, and the rest of the
            // template is still expanded.
            return {};
        }
    }

    QDateTime now_;
    std::string rnd_;
};

// The declaration of the procedure that holds line, its continued lines joined; ""
// outside every procedure.
std::string declarationAt(vbide::CodeModule& module, int line) {
    int count = module.countOfLines();
    // A line outside the module counts as outside every procedure, before the module is asked
    // about it.
    if (line < 1 || line > count) return {};
    vbide::ProcedureRef procedure = module.procOfLine(line);
    if (procedure.name.empty()) return {};
    int at = module.procBodyLine(procedure.name, procedure.kind);
    std::string declaration = module.lines(at, 1);
    // Takes off the blank and underscore and adds the next line: "Sub A(x, _" and "  y)" give "Sub
    // A(x,  y)". The test against count keeps it from reading past the module's last line.
    while (vb::EndsWith(declaration, " _") && at < count) {
        declaration.resize(declaration.size() - 2);
        declaration += module.lines(++at, 1);
    }
    return declaration;
}

// One line per parameter of the procedure at the selection's start, between head and
// tail; the single line "none" outside every procedure.
std::vector<std::string> parameterLines(const std::string& head, const std::string& tail) {
    const RunState& run = runState();
    std::string declaration = declarationAt(runtime::objectOf(run.module), run.selection.startLine);
    if (declaration.empty()) return {"none"};
    long open = vb::InStr(declaration, "(");
    // A declaration without a parenthesis gives no line at all, so the template line with the
    // macro disappears.
    if (open == 0) return {};
    pattern::PatternString& parameters = pattern::sharedPatternString();
    // The pattern object is shared, so both its text and its pattern are set before any match is
    // read.
    parameters.SetText(vb::Mid(declaration, open + 1));
    // The tag is the text up to a comma or closing parenthesis. From "x As Long, y)" come "x As
    // Long" and " y", which is trimmed; with the head "' " the lines are "' x As Long" and "' y".
    parameters.SetPattern("{[^,]+}[,)]+");
    std::vector<std::string> lines;
    for (int k = 0; k < parameters.MatchCount(); ++k) {
        parameters.SelectMatch(k);
        parameters.SelectTag(0);
        lines.push_back(head + vb::Trim(parameters.TagText()) + tail);
    }
    return lines;
}

// The first occurrence of the macro in line replaced: the lines it becomes.
std::vector<std::string> applyMacro(const MacroName& macro, const MacroValues& values,
                                    const std::string& line) {
    std::string name = macro.name;
    // Only the search uses capitals, so "{date}" is found too, while head and tail are cut from
    // the line as written. The position counts from 1, and 0 means not found.
    long at = vb::InStr(vb::UCase(line), name);
    if (at == 0) return {line};
    std::string head = vb::Left(line, at - 1);
    std::string tail = vb::Mid(line, at + static_cast<long>(name.size()));
    switch (macro.macro) {
        case Macro::ParamList:
            return parameterLines(head, tail);
        case Macro::Environ: {
            // The name ends at the first closing brace; without one the text stays as
            // written, readable and easy to put right.
            std::size_t close = tail.find('}');
            if (close == std::string::npos) return {line};
            // The tail still holds the variable's name and the brace; both are cut away here.
            return {head + runtime::ui().environ(tail.substr(0, close)) + tail.substr(close + 1)};
        }
        default:
            return {head + values.value(macro.macro) + tail};
    }
}

std::vector<std::string> blockLines(const std::string& block) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t end; (end = block.find(vb::vbCrLf, from)) != std::string::npos;
         from = end + vb::vbCrLf.size()) {
        lines.push_back(block.substr(from, end - from));
    }
    // The text after the last line break is added even when empty, so an empty block gives one
    // empty line, which CmntKamro_Expand drops.
    lines.push_back(block.substr(from));
    return lines;
}

std::vector<std::string> expandLine(const std::string& line, const MacroValues& values) {
    std::vector<std::string> lines{line};
    // Each macro works on all lines the earlier ones made. Text put in by one is therefore
    // searched by those after it, and a cursor mark set before the parameter list is copied into
    // every parameter's line.
    for (const MacroName& macro : kMacros) {
        std::vector<std::string> expanded;
        for (const std::string& piece : lines) {
            for (std::string& result : applyMacro(macro, values, piece))
                expanded.push_back(std::move(result));
        }
        lines = std::move(expanded);
    }
    return lines;
}

}  // namespace

void CmntKamro_Expand(const std::string& templateName, std::string& result) {
    // Cleared outside the guard, so that a failure before any text is made leaves the caller with
    // an empty result, not an old one.
    result.clear();
    runtime::guarded("Kamro_Comment", "CmntKamro_Expand", [&](runtime::Guard& g) {
        RunState& run = runState();
        // A template without a cursor macro must not take over the place of the run before.
        run.cursorColumn = 0;
        run.cursorLineOffset = 0;
        MacroValues values;
        // The block is looked up by name under the selected prefix, so this has to come before
        // HoleBlocktext.
        g([] { selectToolSettings(); });
        std::string block = UPs_Wizard::HoleBlocktext(templateName);
        std::int32_t lineCount = 0;
        for (const std::string& templateLine : blockLines(block)) {
            std::vector<std::string> lines = g([&] { return expandLine(templateLine, values); });
            // Starts anew for each template line: among the lines made from one, the first mark
            // counts, but a later template line with a mark replaces an earlier one.
            bool cursorFound = false;
            for (std::string& line : lines) {
                // An empty line vanishes.
                if (line.empty()) continue;
                std::size_t mark = line.find(kCursorMark);
                if (mark != std::string::npos && !cursorFound) {
                    cursorFound = true;
                    // The mark's index counts from 0 and columns from 1, and the cursor goes
                    // behind the first blank: in "' {CURSOR}" the mark is at index 2, so the
                    // column is 4.
                    run.cursorColumn = static_cast<std::int32_t>(mark) + 2;
                    // Dropped empty lines are not counted, so the offset fits the text as it is
                    // inserted.
                    run.cursorLineOffset = lineCount;
                }
                // Clears every mark, also those not used for the cursor; one left over would put a
                // control character into the code.
                std::replace(line.begin(), line.end(), kCursorMark, ' ');
                result += line;
                result += vb::vbCrLf;
                ++lineCount;
            }
        }
        // Every line added a CR LF, so a result that is not empty ends in one, and it is the last
        // that goes.
        if (!result.empty()) result.resize(result.size() - vb::vbCrLf.size());
    });
}

}  // namespace Kamro_Comment
