// The macros of the templates, in a table: what each line of a template becomes, and
// where the cursor goes.

#include "support/code_tool_fixture.h"
#include "templates/kamro_comment.h"

namespace {

// The module the parameter lists come from.
const std::vector<std::string> kModule = {
    "Option Explicit",                         // 1: declarations
    "",                                        // 2: belongs to Work
    "' Works",                                 // 3: belongs to Work
    "Sub Work(a, b As String)",                // 4
    "End Sub",                                 // 5
    "Private Function Calc( _",                // 6
    "    ByVal x As Long, _",                  // 7
    "    Optional y As Variant = 2) As Long",  // 8
    "End Function",                            // 9
    "Sub Bare()",                              // 10
    "End Sub",                                 // 11
};

// Numbers the lines z1, z2 and so on and puts \xB5 before each, so leading blanks in a template
// line survive the reading.
std::string templateSection(const std::vector<std::string>& lines) {
    std::string text = "[CODEKAMRO_T]\r\n";
    for (std::size_t i = 0; i < lines.size(); ++i)
        text.append("z")
            .append(std::to_string(i + 1))
            .append("= \xB5")
            .append(lines[i])
            .append("\r\n");
    return text;
}

class Expansion : public testing_support::CodeToolTest {
protected:
    Expansion() {
        open(kModule);
        ui.environment["TEMP"] = "/tmp/vbk";
    }

    // The template's expansion with the cursor on line of Module1.
    std::string expand(const std::vector<std::string>& lines, int line = 4,
                       const std::string& user = "[User]\r\nName=Ada\r\nCompany=Kamro Tools\r\n") {
        writeSettings(templateSection(lines) + user);
        // The run state is shared, so it is filled before each expansion: the mode selects the
        // CODEKAMRO_ section, while module and selection tell {PARAMLIST} which procedure to read.
        Kamro_Comment::RunState& run = Kamro_Comment::runState();
        run.toolMode = Kamro_Comment::kCodeKamro;
        run.module = &module();
        run.selection = {line, 1, line, 1};
        // An expansion may rightly be empty, so this start value tells an empty result from one
        // that was not written.
        std::string result = "<not set>";
        Kamro_Comment::CmntKamro_Expand("T", result);
        return result;
    }
};

TEST_F(Expansion, EveryMacro) {
    struct Case {
        std::vector<std::string> lines;
        int line;
        std::string expected;
    };
    const Case cases[] = {
        {{"' {DATE} {TIME}"}, 4, "' 03-14-2026 09:26:53"},
        {{"{edate} / {GdAtE}"}, 4, "03/14/2026 / 14.03.2026"},
        {{"' {DATE} and {DATE}"}, 4, "' 03-14-2026 and {DATE}"},
        {{"' {RND}"}, 4, "' 99C7"},  // 09:26:53 is 0.39366898 of a day
        {{"' {CRIGHT}{COMPANY}"},
         4,
         "' Copyright \xA9"
         "2026 by Kamro Tools"},
        {{"' {SOURCE}"}, 4, "' Project1 - Module1 (Code)"},
        {{"' {environ:TEMP}", "' {Environ:TEMP}"}, 4, "' /tmp/vbk\r\n' /tmp/vbk"},
        {{"' {ENVIRON:TEMP} by {USERNAME}"}, 4, "' /tmp/vbk by Ada"},
        {{"' {ENVIRON:TEMP"}, 4, "' {ENVIRON:TEMP"},
        {{"' {FOO} {USER} {DATE"}, 4, "' {FOO} {USER} {DATE"},
        {{"'   {PARAMLIST}"}, 4, "'   a\r\n'   b As String"},
        {{"'   {PARAMLIST}"}, 3, "'   a\r\n'   b As String"},
        {{"' {PARAMLIST} ,"}, 7, "' ByVal x As Long ,\r\n' Optional y As Variant = 2 ,"},
        {{"' Parameters:", "'   {PARAMLIST}", "' End"}, 1, "' Parameters:\r\nnone\r\n' End"},
        {{"' Parameters:", "'   {PARAMLIST}", "' End"}, 10, "' Parameters:\r\n' End"},
        {{"\xB5  indented", "  kept"}, 4, "  indented\r\n  kept"},
        {{"a", "{ENVIRON:VBK_UNSET}", "b"}, 4, "a\r\nb"},
        {{"{ENVIRON:VBK_UNSET}"}, 4, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.front());
        EXPECT_EQ(expand(c.lines, c.line), c.expected);
    }
}

TEST_F(Expansion, TheUsersNameAndCompanyComeFromTheSettingsElseFromTheSystem) {
    // The empty last argument leaves the [User] section out. The settings win over the system's
    // owner and organization, and with neither a marker takes the place of the name.
    EXPECT_EQ(expand({"{USERNAME} {COMPANY}"}, 4, ""), "?USERNAME? ?COMPANY?");
    ui.owner = "Ada Lovelace";
    ui.organization = "Analytical Engines";
    EXPECT_EQ(expand({"{USERNAME} {COMPANY}"}, 4, ""), "Ada Lovelace Analytical Engines");
    EXPECT_EQ(expand({"{USERNAME} {COMPANY}"}, 4, "[User]\r\nName=Charles\r\nCompany=Babbage\r\n"),
              "Charles Babbage");
}

TEST_F(Expansion, CursorIsReportedWhereItsBlanksEndUp) {
    struct Case {
        std::vector<std::string> lines;
        std::int32_t column;
        std::int32_t lineOffset;
    };
    // Columns count in the expanded line, one past the macro's start: "' Ada: " takes seven
    // characters, {CURSOR} starts in 8 and 9 is reported. {PARAMLIST} yields two lines for Work,
    // so the line after it has offset 2. The last case follows one that left 4 and 2 in the shared
    // state, so its zeros show that an expansion resets them.
    const Case cases[] = {
        {{"Line one", "  {CURSOR}"}, 4, 1},
        {{"' {USERNAME}: {CURSOR}"}, 9, 0},
        {{"'{PARAMLIST}", "' {CURSOR}"}, 4, 2},
        {{"' none here"}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.back());
        expand(c.lines);
        EXPECT_EQ(Kamro_Comment::runState().cursorColumn, c.column);
        EXPECT_EQ(Kamro_Comment::runState().cursorLineOffset, c.lineOffset);
    }
    // Two blanks of the template plus eight for the length of the macro.
    EXPECT_EQ(expand({"  {CURSOR}"}), std::string(10, ' '));
}

TEST_F(Expansion, ATemplateEndsAtItsNinetyNinthLine) {
    std::vector<std::string> lines;
    for (int n = 1; n <= 100; ++n)
        lines.push_back("' " + std::to_string(n));
    std::string result = expand(lines);
    EXPECT_EQ(std::count(result.begin(), result.end(), '\n'), 98);
    EXPECT_TRUE(result.ends_with("\r\n' 99"));
}

}  // namespace
