// The writer of the menu block of a form file.

#include <algorithm>
#include <filesystem>

#include "menukamro/frm_lines.h"
#include "menukamro/kamro_menue_ups1.h"
#include "runtime/file_bytes.h"
#include "runtime/paths.h"
#include "runtime/ui.h"
#include "runtime/vb_error.h"
#include "runtime/vb_string.h"

namespace Kamro_Menue_UPs1 {

namespace {

constexpr std::string_view kCrLf = "\r\n";

// Three spaces per level, so level 2 gives six. The lower bound of 0 keeps a negative level from
// turning into a huge unsigned length.
std::string indent(int level) {
    return std::string(static_cast<std::size_t>(std::max(level, 0) * 3), ' ');
}

// Where the menu of a form file stands: from the first menu line up to the form's "End"
// (line indexes from 0; -1 when there is none).
struct MenuPlace {
    int firstMenuLine = -1;
    int formEndLine = -1;
};

// Counts block depth from the second line on, since the first is the one the dialect is read from.
// The form's own Begin makes the depth 1, so an End met at depth 1 closes the form. If none is
// met, formEndLine stays -1 and the caller must not go on to rebuild the file.
MenuPlace placeOfMenu(const std::vector<RawLine>& lines, std::string_view prefix) {
    MenuPlace place;
    int depth = 0;
    for (std::size_t n = 1; n < lines.size(); ++n) {
        std::string_view line = vb::TrimView(lines[n].text);
        if (opensBlock(line)) {
            ++depth;
            if (place.firstMenuLine < 0 && opensMenu(line, prefix, depth))
                place.firstMenuLine = static_cast<int>(n);
        } else if (closesBlock(line)) {
            if (depth == 1) {
                place.formEndLine = static_cast<int>(n);
                // The scan has to stop here: the program code after the form description has lines
                // such as "End Sub", which would count as block ends too.
                break;
            }
            --depth;
        }
    }
    return place;
}

// The file's own line end, for the lines the writer adds: that of the form's "End", else
// that of the first line, else CR LF.
std::string_view lineEndOf(const std::vector<RawLine>& lines, int formEndLine) {
    // Needs a valid formEndLine. An empty end means that "End" is the last line and has no line
    // break; using it would run the added menu lines together.
    if (!lines[static_cast<std::size_t>(formEndLine)].end.empty())
        return lines[static_cast<std::size_t>(formEndLine)].end;
    if (!lines[0].end.empty()) return lines[0].end;
    return kCrLf;
}

// The file with its menu replaced: every line outside the menu blocks as it was, the
// controls that stood between the menus kept in their order, the new menu just before the
// form's "End".
std::string withNewMenu(const std::vector<RawLine>& lines, MenuPlace place, std::string_view prefix,
                        const std::vector<std::string>& menuLines) {
    std::string bytes;
    auto keep = [&](const RawLine& line) {
        bytes += line.text;
        bytes += line.end;
    };
    // Without an old menu both bounds are the form's "End", so the filtering loop below does
    // nothing and the new menu is simply inserted there.
    int firstMenu = place.firstMenuLine < 0 ? place.formEndLine : place.firstMenuLine;
    for (int n = 0; n < firstMenu; ++n)
        keep(lines[static_cast<std::size_t>(n)]);
    int menuDepth = 0;  // inside a menu block while above 0
    for (int n = firstMenu; n < place.formEndLine; ++n) {
        std::string_view line = vb::TrimView(lines[static_cast<std::size_t>(n)].text);
        if (menuDepth == 0 && line.starts_with(prefix)) {
            menuDepth = 1;
        } else if (menuDepth > 0 && opensBlock(line)) {
            // Submenus and property blocks both count, so the depth returns to 0 only at the
            // outermost menu's own "End". That line is dropped as well, because the branch that
            // lowers the depth does not keep it.
            ++menuDepth;
        } else if (menuDepth > 0 && closesBlock(line)) {
            --menuDepth;
        } else if (menuDepth == 0) {
            keep(lines[static_cast<std::size_t>(n)]);
        }
    }
    std::string_view end = lineEndOf(lines, place.formEndLine);
    // The emitter's last line is the form's "End", which stays as the file has it.
    for (std::size_t i = 0; i + 1 < menuLines.size(); ++i) {
        bytes += menuLines[i];
        bytes += end;
    }
    for (std::size_t n = static_cast<std::size_t>(place.formEndLine); n < lines.size(); ++n)
        keep(lines[n]);
    return bytes;
}

std::string withCrLf(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += line;
        bytes += kCrLf;
    }
    return bytes;
}

bool hasWildcards(std::string_view name) {
    return name.find_first_of("*?") != std::string_view::npos;
}

}  // namespace

// Turns the flat list into nested blocks by comparing each line's level with the deepest open one.
// Levels 1, 2, 1 give: open 1, open 2, close 2, close 1, open 1. The blocks balance only if a
// level rises by at most one from line to line, as each line opens a single block. Output is
// appended, so a caller can put header lines in front.
void Save_Menu_Zeilen(std::vector<std::string>& out, const MenuList& list, std::int16_t count,
                      std::int16_t vbDialect) {
    std::string begin = vbDialect != 0 ? "Begin VB.Menu " : "Begin Menu ";
    int open = 0;
    for (int j = 1; j <= count; ++j) {
        const MenType& line = list[j];
        // A line of the same or a higher rank ends its predecessor's block, and those around it,
        // before opening its own; a deeper line closes nothing and so becomes a child.
        while (open >= line.Level) {
            out.push_back(indent(open) + "End");
            --open;
        }
        open = line.Level;
        out.push_back(indent(open) + begin + vb::Trim(line.Name));
        std::string properties = indent(open + 1);
        out.push_back(properties + "Caption = " + vb::Trim(line.Caption));
        // Properties at their usual value are left out: Checked, HelpContextID, WindowList and
        // NegotiatePosition at 0, Enabled and Visible at -1, a negative Index, a blank Shortcut or
        // Tag. Flags are normalised on the way, so a Checked of 1 is written as -1.
        if (line.Checked != 0) out.push_back(properties + "Checked = -1");
        if (line.Enabled != -1) out.push_back(properties + "Enabled = 0");
        if (line.HelpContextID != 0) {
            out.push_back(properties + "HelpContextID = " + std::to_string(line.HelpContextID));
        }
        if (line.Index >= 0) out.push_back(properties + "Index = " + std::to_string(line.Index));
        if (!vb::Trim(line.Shortcut).empty()) {
            out.push_back(properties + "Shortcut = " + vb::Trim(line.Shortcut));
        }
        if (!vb::Trim(line.Tag).empty()) out.push_back(properties + "Tag = " + vb::Trim(line.Tag));
        if (line.Visible != -1) out.push_back(properties + "Visible = 0");
        if (line.WindowList != 0) out.push_back(properties + "WindowList = -1");
        if (line.NegotiatePosition != 0) {
            out.push_back(properties +
                          "NegotiatePosition = " + std::to_string(line.NegotiatePosition));
        }
    }
    // Going down to level 0 writes one "End" more than there are open menus: the last, unindented
    // one closes the form. withNewMenu leaves it out, while New_Menu_FRM relies on it.
    for (int level = list[count].Level; level >= 0; --level)
        out.push_back(indent(level) + "End");
}

std::string replaceMenuQuestion(const std::string& fileName) {
    return "The form\r'" + runtime::pathText(fileName) +
           "'\ralready contains a menu !\r\rReally replace it?";
}

// Checks the dialect and the form's block structure before asking or writing anything, so a
// refused file stays untouched. The new text is built completely in memory first.
SaveResult Replace_Menu_FRM(const std::string& fileName, const MenuList& list, std::int16_t count) {
    std::string shown = runtime::pathText(fileName);
    try {
        std::string bytes = runtime::readWholeFile(fileName);
        // The lines are views into bytes, which must stay alive and unchanged until withNewMenu
        // has copied them.
        std::vector<RawLine> lines = splitLines(bytes);
        FrmDialect dialect = lines.empty() ? FrmDialect::Unknown : dialectOf(lines[0].text);
        if (dialect == FrmDialect::Unknown) {
            runtime::ui().beep();
            runtime::ui().msgBox("Target form not saved as ASCII ?");
            return SaveResult::Failed;
        }
        std::string_view prefix = menuPrefix(dialect);
        MenuPlace place = placeOfMenu(lines, prefix);
        if (place.formEndLine < 0) {
            runtime::ui().beep();
            runtime::ui().msgBox("Unknown file structure !");
            return SaveResult::Failed;
        }
        // The question appears only if there is a menu to lose, and Cancel is the default button,
        // so a hasty Enter key keeps the old one.
        if (place.firstMenuLine >= 0 &&
            runtime::ui().msgBox(replaceMenuQuestion(fileName),
                                 runtime::vbOKCancel | runtime::vbDefaultButton2,
                                 "IMPORTANT !") != runtime::vbOK) {
            return SaveResult::Declined;
        }
        std::vector<std::string> menuLines;
        Save_Menu_Zeilen(menuLines, list, count, dialect == FrmDialect::VB ? -1 : 0);
        std::string replaced = withNewMenu(lines, place, prefix, menuLines);
        // An identical result is not written again, but still counts as saved.
        if (replaced != bytes) runtime::replaceFile(fileName, replaced);
    } catch (const runtime::VbError& error) {
        runtime::ui().msgBox("Error modifying FRM file: " + std::to_string(error.number()));
        return SaveResult::Failed;
    }
    runtime::ui().msgBox("The form\r'" + shown + "'\rwas successfully equipped with a new menu");
    return SaveResult::Saved;
}

SaveResult New_Menu_FRM(const std::string& fileName, const MenuList& list, std::int16_t count) {
    try {
        // The form's name is X and the rounded seconds since midnight, such as X3600 at one
        // o'clock. Its block is left open here; the emitter's final "End" closes it.
        std::vector<std::string> lines{
            "VERSION 2.00",
            "Begin Form X" + std::to_string(vb::CLng(runtime::secondsSinceMidnight()))};
        Save_Menu_Zeilen(lines, list, count, 0);
        runtime::replaceFile(fileName, withCrLf(lines));
    } catch (const runtime::VbError& error) {
        runtime::ui().msgBox("Error creating new FRM file: " + std::to_string(error.number()));
        return SaveResult::Failed;
    }
    runtime::ui().msgBox("The new form\r'" + runtime::pathText(fileName) +
                         "'\rwas created successfully !");
    return SaveResult::Saved;
}

// An existing file has only its menu replaced, any other name gets a new form. Empty names, names
// with * or ? and directories are refused before either path starts.
SaveResult Save_Menu_File(const std::string& fileName, const MenuList& list, std::int16_t count) {
    std::error_code error;
    // The overload with an error code does not throw on a missing path, which is the normal case
    // for a new form.
    std::filesystem::file_status status = std::filesystem::status(fileName, error);
    if (fileName.empty() || hasWildcards(fileName) || std::filesystem::is_directory(status)) {
        runtime::ui().msgBox("Invalid file name !");
        return SaveResult::Failed;
    }
    SaveResult result = std::filesystem::exists(status) ? Replace_Menu_FRM(fileName, list, count)
                                                        : New_Menu_FRM(fileName, list, count);
    // Only a menu that reached its file counts as saved: a refused or failed save keeps
    // the question on leaving the editor.
    if (result == SaveResult::Saved) Menu_Modified = 0;
    return result;
}

}  // namespace Kamro_Menue_UPs1
