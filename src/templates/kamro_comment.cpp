/*
 * Runs a template tool from its menu command to the changed code. The two Main functions set the
 * tool mode in the shared RunState and pass their section head to CmntKamro_Start, which stores
 * the module, the selection and the popup place there. CmntKamro_ShowMenu then offers the names
 * found in the settings file, and CmntKamro_AuswahlEinfuegen expands the chosen one and puts it
 * into the module. The order matters: the later steps take no module or selection as arguments but
 * read what the earlier ones left in RunState.
 */
#include "templates/kamro_comment.h"

#include <QFile>
#include <algorithm>

#include "addin/settings/ups_ini.h"
#include "runtime/guard.h"
#include "runtime/paths.h"
#include "runtime/qt_paths.h"
#include "runtime/ui.h"
#include "runtime/vb_error.h"
#include "runtime/vb_string.h"
#include "runtime/window_registry.h"
#include "services/ups_wizard.h"
#include "services/vb_inst.h"
#include "templates/templates_entry.h"

namespace Kamro_Comment {

namespace {

// Compared with a name already turned to capitals, so it has to be in capitals itself.
constexpr const char* kConfigName = "CONFIG";
// Used when the settings hold no "Einrueck" value; counted in characters of code before the
// comment.
constexpr std::int16_t kDefaultIndent = 60;

// The settings file's lines as the text reader gives them: CR LF, a lone CR and a
// lone LF all end a line.
std::vector<std::string> settingsFileLines() {
    std::string path = runtime::nativePath(UPs_Ini::Ini_Path());
    QFile file(runtime::qtPath(path));
    if (!file.open(QIODevice::ReadOnly)) {
        // The two errors must stay distinct: the settings window takes FileNotFound for an empty
        // template list, but passes PermissionDenied on.
        throw runtime::VbError(file.exists() ? runtime::vberr::PermissionDenied
                                             : runtime::vberr::FileNotFound);
    }
    QByteArray bytes = file.readAll();
    std::vector<std::string> lines;
    std::string line;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        char c = bytes[i];
        if (c != '\r' && c != '\n') {
            line += c;
            continue;
        }
        // The LF of a CR LF pair is skipped here; otherwise it would end a second, empty line.
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        // A moved-from string has no defined content, hence the clear() before it is filled again.
        lines.push_back(std::move(line));
        line.clear();
    }
    // Keeps a last line that has no line end. A file that does end in one gets no extra empty
    // line.
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

// Where the menu pops up: at the code window's left edge, at about the height of the
// selection's first line. The IDE keeps its code windows' places in its MDI client
// area, so the point is taken from there to the screen.
runtime::ScreenPoint popupPoint(vbide::CodePane& pane, int startLine) {
    vbide::Window& window = pane.window();
    double lineHeight = static_cast<double>(window.height()) / (pane.countOfVisibleLines() + 4);
    int x = window.left();
    int y = vb::CLng(window.top() + lineHeight * (startLine - pane.topLine()));
    runtime::WindowHandle ide = runtime::findWindow("MainWindow", "");
    runtime::WindowHandle client = ide ? runtime::findChildWindow(ide, "MDIClient") : 0;
    if (client) runtime::clientToScreen(client, x, y);
    return {x, y};
}

// CommentKamro with several lines selected: the template's first line is appended to
// every selected line, all in one column, at least the "Einrueck" setting and right of
// the longest line. The cursor of the template's first line goes into the start line.
void appendLineEndComments(runtime::Guard& g, vbide::CodeModule& module, const std::string& text) {
    RunState& run = runState();
    // Without a CR, find gives npos and substr takes the whole text.
    std::string comment = text.substr(0, text.find('\r'));
    std::int32_t width = g([] {
        // The tool's prefix has to be selected before its option is read.
        selectToolSettings();
        return UPs_Ini::Ini_GetLong("Config", "Einrueck", kDefaultIndent);
    });
    const vbide::Selection& selection = run.selection;
    std::vector<std::string> lines;
    // All lines are read before the first is changed, because the common column depends on the
    // longest of them. A setting of 60 with lines of 20 and 70 characters gives width 70.
    for (int line = selection.startLine; line <= selection.endLine; ++line) {
        lines.push_back(g([&] { return module.lines(line, 1); }));
        width = std::max<std::int32_t>(width, static_cast<std::int32_t>(lines.back().size()));
    }
    for (int line = selection.startLine; line <= selection.endLine; ++line) {
        const std::string& code = lines[static_cast<std::size_t>(line - selection.startLine)];
        // width is at least the line's length, so one blank or more always separates code and
        // comment. With width 60 a line of 20 characters gets 41 blanks, and the comment starts in
        // column 62.
        std::string padded = code + vb::Space(width + 1 - static_cast<long>(code.size()));
        g([&] { module.replaceLine(line, padded + comment); });
    }
    if (run.cursorLineOffset == 0) {
        // Turns a column of the comment into a column of the code line: column 4 becomes 65 at
        // width 60.
        run.cursorColumn += width + 1;
    } else {
        run.cursorColumn = 0;  // the cursor was in a line that was left out
    }
}

}  // namespace

// One state for both tools. It outlives a run, so CmntKamro_Start and CmntKamro_Expand have to set
// its fields anew each time.
RunState& runState() {
    static RunState state;
    return state;
}

void selectToolSettings() {
    // Any mode other than kCodeKamro, the initial 0 included, selects the comment tool's settings.
    UPs_Ini::Ini_Kamro(runState().toolMode == kCodeKamro ? "CODEKAMRO" : "COMMENT");
}

std::vector<std::string> templateNames(const std::string& sectionHead, bool skipConfig) {
    std::vector<std::string> names;
    for (const std::string& line : settingsFileLines()) {
        // Only the line is turned to capitals, so a sectionHead with small letters would never
        // match.
        if (vb::UCase(vb::Left(line, static_cast<long>(sectionHead.size()))) != sectionHead)
            continue;
        // Cut from the line as written, so the name keeps its spelling. "[COMMENT_Header]"
        // followed by blanks gives "Header"; a header that occurs twice is listed twice.
        std::string rest = line.substr(sectionHead.size());
        rest.erase(rest.find_last_not_of(" \t") + 1);
        if (!vb::EndsWith(rest, "]")) continue;  // no section header
        rest.pop_back();
        if (skipConfig && vb::UCase(rest) == kConfigName) continue;
        names.push_back(rest);
    }
    return names;
}

void CmntKamro_Main() {
    runtime::guarded("Kamro_Comment", "CmntKamro_Main", [&](runtime::Guard& g) {
        // Set before the start, since CmntKamro_Expand chooses the settings prefix by this mode
        // again, after the menu has closed.
        runState().toolMode = kCommentKamro;
        g([] { UPs_Ini::Ini_Kamro("COMMENT"); });
        CmntKamro_Start(kCommentHead);
    });
}

void CodeKamro_Main() {
    runtime::guarded("Kamro_Comment", "CodeKamro_Main", [&](runtime::Guard& g) {
        // This mode also makes CmntKamro_AuswahlEinfuegen insert the template as whole lines when
        // several lines are selected.
        runState().toolMode = kCodeKamro;
        g([] { UPs_Ini::Ini_Kamro("CODEKAMRO"); });
        CmntKamro_Start(kCodeHead);
    });
}

void CmntKamro_Start(const std::string& sectionHead) {
    runtime::guarded("Kamro_Comment", "CmntKamro_Start", [&](runtime::Guard& g) {
        RunState& run = runState();
        if (g([] { return VBInst().vbProjects().count(); }) == 0) {
            runtime::ui().msgBox("No project loaded!");
            return;
        }
        vbide::CodePane* pane = g([] { return VBInst().activeCodePane(); });
        if (!pane) {
            runtime::ui().beep();
            runtime::ui().msgBox("No code module active!");
            return;
        }
        // A plain pointer, not owned, that the insertion uses after the menu.
        run.module = &pane->codeModule();
        // The module about to change is the one tested, whichever is selected elsewhere.
        std::string component = g([&] { return run.module->parent().name(); });
        if (g([&] { return UPs_Wizard::VBP_ModuleLocked(component, true); })) return;
        run.selection = g([&] { return pane->getSelection(); });
        run.popup = g([&] { return popupPoint(*pane, run.selection.startLine); });
        vbide::Selection& selection = run.selection;
        if (selection.endColumn == 1 && selection.endLine > selection.startLine) {
            --selection.endLine;
            selection.endColumn = selection.startColumn + 1;
        }
        CmntKamro_ShowMenu(sectionHead);
    });
}

void CmntKamro_ShowMenu(const std::string& sectionHead) {
    runtime::guarded("Kamro_Comment", "CmntKamro_ShowMenu", [&](runtime::Guard& g) {
        std::vector<std::string> names;
        try {
            // The file is read again for each menu, so templates changed since the last run are
            // offered.
            names = templateNames(sectionHead, true);
        } catch (const runtime::VbError& error) {
            ShowErr("Error reading .INI file !", static_cast<std::int16_t>(error.number()));
            return;
        }
        if (names.empty()) {
            runtime::ui().beep();
            runtime::ui().msgBox("No comment text blocks found !");
            return;
        }
        int chosen = g([&] { return runtime::ui().popupMenu(names, runState().popup); });
        // An index outside the list counts as no choice, and the run ends without touching the
        // code.
        if (chosen >= 0 && chosen < static_cast<int>(names.size())) {
            CmntKamro_AuswahlEinfuegen(names[static_cast<std::size_t>(chosen)]);
        }
    });
}

void CmntKamro_AuswahlEinfuegen(const std::string& templateName) {
    runtime::guarded("Kamro_Comment", "CmntKamro_AuswahlEinfuegen", [&](runtime::Guard& g) {
        RunState& run = runState();
        std::string text;
        CmntKamro_Expand(templateName, text);
        // The template had no text, or its macros left none; the module stays as it is.
        if (text.empty()) {
            runtime::ui().beep();
            return;
        }
        vbide::CodeModule& module = runtime::objectOf(run.module);
        const vbide::Selection& selection = run.selection;
        // Whole lines go in at the start line, and the selected code stays. Only the comment tool
        // with a real selection writes at line ends.
        if (selection.isCaret() || run.toolMode == kCodeKamro) {
            g([&] { module.insertLines(selection.startLine, text); });
        } else {
            appendLineEndComments(g, module, text);
        }
        if (run.cursorColumn != 0) {
            int line = selection.startLine + run.cursorLineOffset;
            g([&] {
                module.codePane().setSelection({line, run.cursorColumn, line, run.cursorColumn});
            });
        }
    });
}

void ShowErr(const std::string& text, std::int16_t number) {
    runtime::guarded("Kamro_Comment", "ShowErr", [&](runtime::Guard&) {
        runtime::ui().msgBox(text + "   Err:" + vb::NumberText(number), runtime::vbOKOnly,
                             "VBKamro");
    });
}

}  // namespace Kamro_Comment
