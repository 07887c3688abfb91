#pragma once

// CommentKamro and CodeKamro: named templates of the settings file, offered in a menu at
// the cursor of the active code window, expanded and put into the code.

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/ui.h"
#include "vbide/api/code.h"

namespace Kamro_Comment {

inline constexpr std::int16_t kCodeKamro = 1;
inline constexpr std::int16_t kCommentKamro = 2;

inline constexpr const char* kCommentHead = "[COMMENT_";
inline constexpr const char* kCodeHead = "[CODEKAMRO_";

// What one run of a tool works with, taken once at its start.
struct RunState {
    std::int16_t toolMode = 0;
    vbide::CodeModule* module = nullptr;
    vbide::Selection selection;
    runtime::ScreenPoint popup;
    // Where the expansion puts the cursor: column 0 for nowhere, and the line below the
    // first line of the template's text.
    std::int32_t cursorColumn = 0;
    std::int32_t cursorLineOffset = 0;
};
RunState& runState();
// Selects the settings prefix of the tool that runs: its templates and its options.
void selectToolSettings();

void CmntKamro_Start(const std::string& sectionHead);
void CmntKamro_ShowMenu(const std::string& sectionHead);
void CmntKamro_AuswahlEinfuegen(const std::string& templateName);
// The template of the current tool with its macros replaced: lines joined by CR LF.
void CmntKamro_Expand(const std::string& templateName, std::string& result);
void ShowErr(const std::string& text, std::int16_t number);

// The names of the sections of the settings file whose header begins, in capitals,
// with sectionHead, in file order; "CONFIG" left out when skipConfig is set. A missing
// or unreadable file raises VB's error (53, 70).
std::vector<std::string> templateNames(const std::string& sectionHead, bool skipConfig);

}  // namespace Kamro_Comment
