#pragma once

// ErrorKamro makes a project fail-safe: it scans every procedure into the procedure
// grid of its wizard and then, procedure by procedure, inserts or removes line
// numbers, the error handler and the call-stack line as the grid's cells say. It
// adds the prepared error dialog form to the project and keeps its display settings.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "errorkamro/dialog/dialog_settings.h"
#include "errorkamro/kamro_error/errorkamro_entry.h"
#include "runtime/vb_color.h"
#include "vbide/api/enums.h"

namespace runtime {
class GridTable;
}

namespace vbide {
class CodeModule;
}

namespace Kamro_Error {

class LineRange;

// The columns of the procedure grid. A module row holds only the component's name in
// column 1; a procedure row holds its display name and the three state cells, and in
// the hidden columns what the apply run needs to find the procedure again.
enum GridColumn : int {
    colName = 1,
    colLineNo = 2,
    colOnError = 3,
    colCallStack = 4,
    colComponent = 5,
    colProcName = 6,
    colKind = 7,
    colKindWord = 8,
    gridColumns = 9,
};

// The name of the error dialog form that the tool adds to a project.
inline constexpr std::string_view kDialogFormName = "ErrKamro";

// What the apply run asks before it takes the dialog form out of a project that keeps
// no entries.
inline constexpr std::string_view kRemoveFormQuestion =
    "No ErrorKamro entries found in the project,\r\n"
    "would you like to remove the ErrorKamro's dialog form from the project ?\r\n\r\n"
    "All ErrorKamro dialog form settings will be lost !";

// A state cell's text says what the procedure has now, its colour what Finish does.
inline constexpr std::string_view kStateErrKamro = "ErrKamro";
inline constexpr std::string_view kStateUser = "User";
inline constexpr std::int32_t kKeepColor = runtime::vbWhite;
inline constexpr std::int32_t kInsertColor = runtime::vbRed;
inline constexpr std::int32_t kRemoveColor = runtime::vbBlue;
inline constexpr std::int32_t kUserColor = runtime::vbYellow;

// Only the code of an executable may end the program.
bool endAllowed(vbide::ProjectType type);

// The procedure the apply run works on; the body range is set by ErrKamro_FirstLast.
struct CurrentProcedure {
    std::string component;
    vbide::CodeModule* module = nullptr;  // the component's code module
    std::string name;
    int kind = 0;             // the IDE's procedure kind
    std::string kindWord;     // "Sub", "Function" or "Property"
    std::string displayName;  // the name with its property suffix
    int firstLine = 0;
    int lastLine = 0;
    // ErrKamro_FirstLast found the procedure's block; a Doit leaves a procedure it did
    // not find alone rather than write into whatever lines the range points at.
    bool located = false;

    // Where the IDE has the procedure's block, and the module's length.
    struct Block {
        int start = 0;
        int declaration = 0;
        int end = 0;
        int count = 0;
        friend bool operator==(const Block&, const Block&) = default;
    };
    // A body range ErrKamro_FirstLast found, and the block it found it in.
    struct FoundBody {
        Block block;
        int firstLine = 0;
        int lastLine = 0;
        // The block's lines as read then; gone with the first edit.
        std::shared_ptr<const LineRange> lines;
    };
    // Within one apply run, the body range one Doit found serves the next Doits of the
    // row while the IDE's block is where it was, moved only by the Doits' own lines:
    // finding it means reading the whole procedure.
    bool carriesBody = false;
    std::optional<FoundBody> bodyFound;
    // What a Doit takes before it edits: the range found, carried no further unless the
    // edits went through and the Doit hands it back.
    std::optional<FoundBody> takeBody() { return std::exchange(bodyFound, std::nullopt); }
    // Hands back the range after the Doit inserted lines into the body (deleted when
    // negative); kept says that none of the lines written or removed could move the
    // body's start or end as ErrKamro_FirstLast finds them.
    void bodyChanged(std::optional<FoundBody> found, int lines, bool kept);
};
CurrentProcedure& currentProcedure();

// The display settings of the project's error dialog.
DialogSettings& displaySettings();
// Sets the display settings to what the wizard starts with: every part shown, the
// texts of the settings file, then whatever the project's dialog form says.
void loadDisplaySettings();

// What the entry checks before it scans: a project is loaded and was saved, and the
// user wants to go on although a module is locked. False after telling the user.
bool projectReady();

// Fills the grid's table with the active project's modules and procedures and their
// states. The widths of the visible columns are left to the window that shows it.
void ErrKamro_Scan(runtime::GridTable& FA);

// Whether the project keeps (white) or gets (red) any entry after the apply run.
bool entriesRemain(const runtime::GridTable& FA);

// Carries out the grid's red and blue cells, writing the display settings into the
// project's dialog form (adding the form when entries remain). result is -1 unless the
// run got to its end.
void ErrKamro_Apply(const runtime::GridTable& FA, std::int16_t& result);

// Sets the first and last body line of the current procedure.
void ErrKamro_FirstLast();

// Mode 1 inserts into the current procedure, any other mode removes.
void ErrKamro_Doit_OnError(std::int16_t mode);
void ErrKamro_Doit_ZNr(std::int16_t mode);
void ErrKamro_Doit_CallStack(std::int16_t mode);

// Why the display settings cannot be written into the dialog form: a text whose
// constant line would be longer than VB loads; "" when they can.
std::string settingTooLong(const DialogSettings& settings);

// Reads the settings section of the project's dialog form into the display settings;
// result -1 when values were read, 0 otherwise.
void Source2Voreinst(std::int16_t& result);
// Rewrites the settings section of the dialog form's code; result 0 on success, -1
// when the section is missing.
void Voreinst2Source(vbide::CodeModule& module, std::int16_t& result);

// The wizard's controls into the display settings, and back.
void ErrKamro_Einst2Temp();
void ErrKamro_Temp2Einst();

}  // namespace Kamro_Error
