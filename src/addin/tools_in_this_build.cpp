/*
 * Works out from the command table which tools are present and turns that into HTML notes for the
 * help book, keyed by help context. captions filters the buttons by one state; helpNotes uses both
 * results for the first page, then goes through the table again for missing settings windows and
 * missing tools. Table texts pass through html, which converts and escapes them before they join
 * the markup.
 */
#include "addin/tools_in_this_build.h"

#include <QStringList>

#include "addin/command_table.h"
#include "addin/form_vbp_config.h"
#include "runtime/ansi.h"

namespace tools_in_this_build {

namespace {

constexpr int kFirstPage = 0;

QString html(const std::string& ansi) {
    return runtime::fromAnsi(ansi).toHtmlEscaped();
}

QString listed(const std::vector<std::string>& names) {
    QStringList items;
    for (const std::string& name : names)
        items << html(name);
    return items.join(", ");
}

}  // namespace

std::vector<std::string> captions(bool inThisBuild) {
    std::vector<std::string> found;
    for (int n = 1; n <= command_table::kButtonCount; ++n) {
        const command_table::Command& tool = command_table::command(n);
        // A button without a caption is in neither list, so the lists for true and false together
        // need not cover every number.
        if (!tool.caption.empty() && tool.isInThisBuild() == inThisBuild)
            found.push_back(tool.caption);
    }
    return found;
}

std::map<int, QString> helpNotes() {
    std::map<int, QString> notes;
    std::vector<std::string> missing = captions(false);
    QString overview = "<p><b>In this build:</b> " + listed(captions(true)) + ".";
    if (!missing.empty()) {
        overview += "<br><b>Not in this build yet:</b> " + listed(missing) +
                    ". Their buttons only say that the tool is not available.";
    }
    // The paragraph is closed only here, so that the optional second sentence stays inside it.
    notes[kFirstPage] = overview + "</p>";
    std::vector<std::string> missingSettings;
    for (int n = 1; n <= command_table::kButtonCount; ++n) {
        const command_table::Command& tool = command_table::command(n);
        // A tool without a settings entry is not listed, since it has no window that could be
        // missing.
        if (tool.showSettings && !tool.hasSettingsInThisBuild())
            missingSettings.push_back(tool.caption);
    }
    if (!missingSettings.empty()) {
        notes[Form_VBP_Config::kHelpContext] =
            "<p><b>Not in this build:</b> the settings windows of " + listed(missingSettings) +
            "; their <b>...</b> buttons only say that the window is not available.</p>";
    }
    for (int n = 1; n <= command_table::kButtonCount; ++n) {
        const command_table::Command& tool = command_table::command(n);
        if (tool.caption.empty() || tool.isInThisBuild()) continue;
        // Assigned, not appended: where two missing tools share a help context, the later button's
        // note is the one that stays.
        notes[tool.helpContext] =
            "<p><b>Not in this build.</b> This page describes the tool as it will work; in "
            "this build its button only answers &quot;" +
            html(tool.notInThisBuildMessage()) + "&quot;</p>";
    }
    return notes;
}

}  // namespace tools_in_this_build
