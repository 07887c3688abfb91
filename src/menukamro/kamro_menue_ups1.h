#pragma once

// MenuKamro's menus: a menu is a flat list of lines in the order its items stand in a
// form file, the tree carried only by each line's level. The lists, the shortcut table,
// the reader and writer of the menu block of a form (FRM) file, and the transfer of a
// menu to and from a form designer of the IDE.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {
class GridTable;
}
namespace vbide {
class VBControl;
class VBForm;
}  // namespace vbide

namespace Kamro_Menue_UPs1 {

// One menu line. Caption and Tag hold the form file's string literal with its quotes
// ("" for an empty caption; an empty Tag means none); Shortcut the file's key code.
struct MenType {
    std::string Name;
    std::int16_t Level = 1;  // 1 = item of the menu bar, 2 = of its drop-down, ...
    std::string Caption = "\"\"";
    std::int16_t WindowList = 0;
    std::int32_t HelpContextID = 0;
    std::int16_t Checked = 0;
    std::string Shortcut;
    std::int16_t Index = -1;  // -1: not an element of a control array
    std::int16_t Visible = -1;
    std::int16_t Enabled = -1;
    std::string Tag;
    std::int16_t NegotiatePosition = 0;  // 0 none, 1 left, 2 middle, 3 right
    std::int16_t Marked = 0;             // selected in the editor, during one line operation
    std::int32_t ErrorBits = 0;          // bit k: the line breaks validation rule k
    friend bool operator==(const MenType&, const MenType&) = default;
};

// The template of a new line.
inline const MenType Empty_Line{};

// Lines 1 to the list's count, in file order. Index 0 is the line before the first and
// keeps level 0; indexes above the count may hold stale lines. Any index outside 0 to
// 300 raises error 9.
class MenuList {
public:
    static constexpr int kUpper = 300;
    MenType& operator[](int index);
    const MenType& operator[](int index) const;

private:
    // Made when first used: each program with this tool holds two lists from its start,
    // and most of its runs never open a menu.
    std::vector<MenType>& lines() const;

    mutable std::vector<MenType> lines_;
};

// The menu being edited; appending refuses a line once it holds kMenuFull lines.
extern MenuList Menu_List;
extern std::int16_t Menu_Count;
inline constexpr std::int16_t kMenuFull = 299;
// A menu read from a file or a form, from which the user picks lines.
extern MenuList Transfer_List;
extern std::int16_t Transfer_Count;
// The last validation's result: 0 no error, 1 only LIGHT errors, 2 SERIOUS errors.
extern std::int16_t Menu_ErrorLevel;
// -1 while the edited menu holds changes that were not saved.
extern std::int16_t Menu_Modified;
// The form the save window chose: the project's number and the component's name ("" for
// none).
extern std::int16_t Target_Project;
extern std::string Target_Form;

// The 80 shortcuts, entries 1 to 80 (index 0 unused): entry e is the IDE's ShortCut value
// e - 1, entry 1 none. Name "Ctrl+O", Code "^O".
struct ShortCutEntry {
    std::string Name;
    std::string Code;
};
extern const std::array<ShortCutEntry, 81> ShortCut_Table;
// The first entry from 2 to 80 with this code or display name; 0 when none has it.
int shortCutOfCode(std::string_view code);
int shortCutOfName(std::string_view name);

// Zeroes the lists' counts, the error level and the modified flag.
void Menue_Init();

// A line as the selection lists show it: Level x 3 - 3 full stops and the caption's text.
std::string menuListEntry(const MenType& line);
// Appends the line's entry to a list.
void AddMen2ListBox(std::vector<std::string>& listBox, const MenType& line);

// The form file's menu -------------------------------------------------------------------

// The dialect a form file's first line names: menus open with "Begin Menu " in the old
// one (VERSION 2.00), with "Begin VB.Menu " in VB's (4.00, 5.00).
enum class FrmDialect { Unknown, Old, VB };
FrmDialect dialectOf(std::string_view firstLine);
std::string_view menuPrefix(FrmDialect dialect);

// What reading the menu of a form's text found besides its lines.
struct MenuScan {
    FrmDialect dialect = FrmDialect::Unknown;
    bool formClosed = false;  // the form's own "End" was read
    // The file line (from 1) of the Begin line of list line i, at index i; index 0 unused.
    std::vector<int> fileLines{0};
};

// Reads the menu block of a form's text into list lines 1 to count. Levels are relative:
// the first menu block fixes level 1. A property of a menu item that is none of the ten
// menu properties goes to unknownKey. A menu of more than 300 lines raises error 9 and a
// number too large for its field error 6; the lines read before stay in the list.
MenuScan scanMenuText(std::string_view text, MenuList& list, std::int16_t& count,
                      const std::function<void(const std::string& key)>& unknownKey);

// Reads the menu of the form file at path into the list and fills listBox with its entries,
// or with one message entry ("No ASCII format ?", "- Contains no menu -"). A file that
// cannot be read shows "Scan error: " and the error number.
void Read_Menu_FRM(const std::string& path, std::vector<std::string>& listBox, MenuList& list,
                   std::int16_t& count);

// The menu blocks of lines 1 to count and the form's closing "End", one text per line;
// vbDialect non-zero writes "Begin VB.Menu ", zero "Begin Menu ".
void Save_Menu_Zeilen(std::vector<std::string>& out, const MenuList& list, std::int16_t count,
                      std::int16_t vbDialect);

// What a save into a form file came to.
enum class SaveResult { Saved, Declined, Failed };

// The question asked before the menu a form file has is replaced (title "IMPORTANT !").
std::string replaceMenuQuestion(const std::string& fileName);
// Replaces the menu of an existing form file, asking first when it has one. The file is
// replaced in one step: on any failure it stays as it was.
SaveResult Replace_Menu_FRM(const std::string& fileName, const MenuList& list, std::int16_t count);
// Creates a new form file that holds only the menu.
SaveResult New_Menu_FRM(const std::string& fileName, const MenuList& list, std::int16_t count);
// Replaces the menu of the file when it exists, else creates it; a saved menu is no longer
// modified.
SaveResult Save_Menu_File(const std::string& fileName, const MenuList& list, std::int16_t count);

// The menu of a form designer in the IDE -------------------------------------------------

// Loads the menu of the component selected in the IDE into the editor (its grid FA), at the
// tool's start.
void Load_Menu_VB(runtime::GridTable& FA);
// The designer's menu in Transfer_List: its top-level menu controls in collection order,
// each with its subtree. progress hears the percentage of the controls looked at.
void readDesignerMenu(vbide::VBForm& designer,
                      const std::function<void(std::int16_t percent)>& progress = {});
// The designer has at least one menu control.
bool hasMenu(vbide::VBForm& designer);
// Appends the control and its whole subtree to Transfer_List.
void Rekursiv_AddMenue(vbide::VBControl& control, std::int16_t level);
// Fills line from the control at the level and appends it to Transfer_List.
void MenCntr2MenType(vbide::VBControl& control, MenType& line, std::int16_t level);
// Writes the line's properties, but its Index, onto the control.
void MenType2MenCntr(vbide::VBControl& control, const MenType& line);
// Asks for a form of the IDE and writes the menu into its designer, replacing its menu.
void Save_Menu_VB(const std::string& name, const MenuList& list, std::int16_t count);

}  // namespace Kamro_Menue_UPs1
