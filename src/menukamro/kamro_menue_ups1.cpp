/*
 * Holds the state that the menu tool's parts share, namely the edited menu, the transfer menu and
 * the save target, with the lookups and text forms that go with it. A list does not know how many
 * of its lines are in use: the count is kept beside it, so code that appends must raise the count
 * itself. Shortcut codes and names are both resolved through one table, filled once at program
 * start.
 */
#include "menukamro/kamro_menue_ups1.h"

#include "runtime/vb_error.h"
#include "runtime/vb_string.h"

namespace Kamro_Menue_UPs1 {

MenuList Menu_List;
std::int16_t Menu_Count = 0;
MenuList Transfer_List;
std::int16_t Transfer_Count = 0;
std::int16_t Menu_ErrorLevel = 0;
std::int16_t Menu_Modified = 0;
std::int16_t Target_Project = 0;
std::string Target_Form;

namespace {

// Entries 0 and 1 stay blank. The letters fill 2 to 27, the four groups of function keys 28 to 75
// and the special keys 76 to 80. The order matters because the place is converted to the IDE's
// value: Ctrl+C is entry 4, so value 3.
std::array<ShortCutEntry, 81> buildShortCutTable() {
    std::array<ShortCutEntry, 81> table;
    int entry = 2;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        table[entry++] = {std::string("Ctrl+") + letter, std::string("^") + letter};
    }
    struct Group {
        const char* name;
        const char* code;
    };
    for (Group group : {Group{"F", ""}, Group{"Ctrl+F", "^"}, Group{"Shift+F", "+"},
                        Group{"Shift+Ctrl+F", "+^"}}) {
        for (int key = 1; key <= 12; ++key) {
            std::string number = std::to_string(key);
            table[entry++] = {group.name + number, std::string(group.code) + "{F" + number + "}"};
        }
    }
    for (ShortCutEntry special :
         {ShortCutEntry{"Ctrl+Ins", "^{INSERT}"}, ShortCutEntry{"Shift+Ins", "+{INSERT}"},
          ShortCutEntry{"Del", "{DEL}"}, ShortCutEntry{"Shift+Del", "+{DEL}"},
          ShortCutEntry{"Alt+Bksp", "%{BKSP}"}}) {
        table[entry++] = special;
    }
    return table;
}

}  // namespace

const std::array<ShortCutEntry, 81> ShortCut_Table = buildShortCutTable();

// The search starts at 2, so an empty code gives 0 and not the blank entry 1.
int shortCutOfCode(std::string_view code) {
    for (int entry = 2; entry <= 80; ++entry) {
        if (ShortCut_Table[entry].Code == code) return entry;
    }
    return 0;
}

int shortCutOfName(std::string_view name) {
    for (int entry = 2; entry <= 80; ++entry) {
        if (ShortCut_Table[entry].Name == name) return entry;
    }
    return 0;
}

// Sized once to 301 lines and not resized here again, so filling in lines does not invalidate
// references to others.
std::vector<MenType>& MenuList::lines() const {
    if (lines_.empty()) {
        lines_.resize(kUpper + 1);
        lines_[0].Level = 0;
    }
    return lines_;
}

MenType& MenuList::operator[](int index) {
    if (index < 0 || index > kUpper) throw runtime::VbError(runtime::vberr::SubscriptOutOfRange);
    return lines()[static_cast<std::size_t>(index)];
}

const MenType& MenuList::operator[](int index) const {
    if (index < 0 || index > kUpper) throw runtime::VbError(runtime::vberr::SubscriptOutOfRange);
    return lines()[static_cast<std::size_t>(index)];
}

void Menue_Init() {
    Transfer_Count = 0;
    Menu_Count = 0;
    Menu_ErrorLevel = 0;
    Menu_Modified = 0;
}

std::string menuListEntry(const MenType& line) {
    int stops = line.Level * 3 - 3;
    // Level 3 gives 6 stops; level 0 gives -3, which would become a huge length without the max.
    return std::string(static_cast<std::size_t>(std::max(stops, 0)), '.') +
           vb::Unquoted(line.Caption);
}

void AddMen2ListBox(std::vector<std::string>& listBox, const MenType& line) {
    listBox.push_back(menuListEntry(line));
}

FrmDialect dialectOf(std::string_view firstLine) {
    if (firstLine == "VERSION 2.00") return FrmDialect::Old;
    if (firstLine == "VERSION 4.00" || firstLine == "VERSION 5.00") return FrmDialect::VB;
    return FrmDialect::Unknown;
}

std::string_view menuPrefix(FrmDialect dialect) {
    // An Unknown dialect gets the VB prefix too.
    return dialect == FrmDialect::Old ? "Begin Menu " : "Begin VB.Menu ";
}

}  // namespace Kamro_Menue_UPs1
