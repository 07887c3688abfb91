#pragma once

// The add-in's per-user values in the program-settings store (application "VBKamro"),
// with their defaults, so that no caller spells them again. Numbers are stored as
// decimal text; a stored text that is no number reads as the default.

#include <cstdint>
#include <string_view>

namespace vbkamro_registry {

// Toolbar placement, section "BarPos": the dock position (default 1, the top) and
// Left, RowIndex and Top, which default to the toolbar's own values.
std::int32_t toolbarPosition();
std::int32_t toolbarLeft(std::int32_t toolbarOwn);
std::int32_t toolbarRowIndex(std::int32_t toolbarOwn);
std::int32_t toolbarTop(std::int32_t toolbarOwn);
void saveToolbarPlace(std::int32_t position, std::int32_t left, std::int32_t rowIndex,
                      std::int32_t top);

// "Buttons"/"Visible": bit n set shows button n; by default bits 0 to 19 are set.
std::int32_t visibleButtons();
void saveVisibleButtons(std::int32_t mask);

// "DLL"/"Path": the add-in library's full file name, written at every connection.
void saveDllPath(std::string_view path);

// "Status"/"IniFirst": non-zero (the default) rewrites the add-in's entry in the IDE's
// add-in list at connection.
bool iniFirst();
void saveIniFirst(std::int32_t value);

// "IntroductionScreen" of a wizard: non-zero ("-1") skips its introduction page.
enum class Wizard { ErrorKamro, SourcePrint, FormPrint };
bool introductionScreenSkipped(Wizard wizard);
void saveIntroductionScreenSkipped(Wizard wizard, bool skipped);

}  // namespace vbkamro_registry
