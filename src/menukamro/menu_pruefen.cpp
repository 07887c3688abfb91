// The validation of a menu: 17 rules a form's menu must obey before the IDE takes it.

#include <vector>

#include "menukamro/kamro_menue_ups2.h"
#include "runtime/grid/grid_table.h"
#include "runtime/guard.h"
#include "runtime/ui.h"
#include "runtime/vb_color.h"
#include "runtime/vb_string.h"

namespace Kamro_Menue_UPs2 {

// A rule's position here is also its bit number. menuErrorLevel marks rules by literal numbers
// from 0 to 16, and Menu_Pruefen uses the same number to find the column and the severity, so a
// rule can't be moved without changing the mark calls.
const std::array<MenuRule, kRuleCount> Menu_Rules{{
    {colHelpId, false, "Duplicate HelpContextID"},
    {colWindowList, true, "WindowList allowed just once"},
    {colChecked, true, "Checked cannot be used with WindowList"},
    {colChecked, true, "Checked not allowed for commands with sub menus"},
    {colChecked, true, "Checked not allowed on top level"},
    {colShortcut, true, "ShortCuts allowed only for menu commands"},
    {colShortcut, true, "Duplicate shortcut"},
    {colIndex, true, "Index missing"},
    {colIndex, true, "Duplicate Name+Index"},
    {colName, true, "Unvalid name"},
    {colName, true, "Same names only allowed within a sub menu"},
    {colCaption, false, "Caption is empty"},
    {colCaption, false, "Multiple &&"},
    {colNo, true, "Menu level illegally skipped"},
    {colNo, true, "A maximum of 5 menu levels is allowed"},
    {colNegotiate, true, "NegotiatePosition only allowed on top levels"},
    {colIndex, true, "Index values must be ascending"},
}};

const std::array<std::int32_t, kRuleCount> Error_Masks = [] {
    std::array<std::int32_t, kRuleCount> masks{};
    // Rule 0 gets mask 1, rule 4 gets 16 and rule 16 gets 65536, so one 32-bit ErrorBits value can
    // hold every broken rule of a line.
    for (int k = 0; k < kRuleCount; ++k)
        masks[static_cast<std::size_t>(k)] = std::int32_t{1} << k;
    return masks;
}();

namespace {

// What the pair rules compare, worked out once per line.
struct LineKeys {
    std::string name;  // upper-cased
    int parent = 0;    // the nearest line above with a lower level; 0 for none
    int accessKey = -1;
};

// The access key of a caption: the character after the first "&" that is not part of a
// literal "&&"; -1 when there is none.
int accessKeyOf(std::string_view caption) {
    std::string text = vb::Unquoted(caption);
    // The loop stops one character before the end so that text[i + 1] exists; a lone "&" at the
    // very end is therefore no access key.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] != '&') return static_cast<unsigned char>(text[i + 1]);
        // Skips the second half of a literal "&&". In "A&&B&C" the pair at 1 and 2 is passed over
        // and the "&" at 4 yields "C".
        ++i;
    }
    return -1;
}

// Lower-case letters fail here, so the caller has to pass an upper-cased name, as keysOf supplies.
// The cast matters because a plain char may be signed, and the codes above 127 would then never
// match.
bool validNameCharacter(char c) {
    auto code = static_cast<unsigned char>(c);
    return c == '_' || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || code == 196 ||
           code == 214 || code == 220 || code == 223;
}

bool validName(std::string_view upperName) {
    if (upperName.empty() || (upperName[0] >= '0' && upperName[0] <= '9')) return false;
    for (char c : upperName) {
        if (!validNameCharacter(c)) return false;
    }
    return true;
}

std::vector<LineKeys> keysOf(const MenuList& list, int count) {
    // One slot more than there are lines, so that a key has the same 1-based index as its line in
    // the list; slot 0 is not filled.
    std::vector<LineKeys> keys(static_cast<std::size_t>(count) + 1);
    std::vector<int> open;  // the lines that may be parents of the next one
    for (int i = 1; i <= count; ++i) {
        const MenType& line = list[i];
        LineKeys& key = keys[static_cast<std::size_t>(i)];
        key.name = vb::UCase(line.Name);
        key.accessKey = accessKeyOf(line.Caption);
        while (!open.empty() && list[open.back()].Level >= line.Level)
            open.pop_back();
        key.parent = open.empty() ? 0 : open.back();
        open.push_back(i);
    }
    return keys;
}

}  // namespace

// Checks the rules group by group, collects the broken ones in each line's ErrorBits and returns
// the worst severity: 0 for none, 1 for light only, 2 as soon as one serious rule is broken.
std::int16_t menuErrorLevel(MenuList& list, std::int16_t count) {
    std::int16_t level = 0;
    std::vector<LineKeys> keys = keysOf(list, count);
    auto key = [&](int i) -> const LineKeys& { return keys[static_cast<std::size_t>(i)]; };
    auto mark = [&](int i, int bit) {
        // Once the level is 2 it is left alone, so a light error found later can't lower it.
        if (level < 2) level = Menu_Rules[static_cast<std::size_t>(bit)].serious ? 2 : 1;
        list[i].ErrorBits |= Error_Masks[static_cast<std::size_t>(bit)];
    };
    // Top-level lines have parent 0 in common and so count as one submenu.
    auto sameSubmenu = [&](int i, int j) {
        return list[i].Level == list[j].Level && key(i).parent == key(j).parent;
    };
    // mark only adds bits, so those of an earlier check must be cleared first.
    for (int i = 1; i <= count; ++i)
        list[i].ErrorBits = 0;

    int windowLists = 0;
    for (int i = 1; i <= count; ++i)
        windowLists += list[i].WindowList != 0 ? 1 : 0;
    if (windowLists > 1) {
        for (int i = 1; i <= count; ++i)
            mark(i, 1);
    }
    for (int i = 1; i <= count; ++i) {
        const MenType& line = list[i];
        if (line.Checked == 0) continue;
        if (line.WindowList != 0) mark(i, 2);
        // A deeper line directly below means that this line opens a submenu; the last line can't
        // have one.
        if (i < count && list[i + 1].Level > line.Level) mark(i, 3);
        if (line.Level == 1) mark(i, 4);
    }
    for (int i = 1; i <= count; ++i) {
        if (list[i].Shortcut.empty()) continue;
        if (list[i].Level == 1) mark(i, 5);
        // Every other line is compared, not just the later ones, so both partners of a duplicate
        // are marked.
        for (int j = 1; j <= count; ++j) {
            if (j != i && list[j].Shortcut == list[i].Shortcut) mark(i, 6);
        }
    }
    for (int i = 1; i <= count; ++i) {
        const std::string& name = key(i).name;
        for (int j = 1; j <= count; ++j) {
            if (j == i || key(j).name != name) continue;
            // An Index of -1 means none is set. It is missing only if a line of the same name has
            // one; two lines of that name that both lack it are equal and break rule 8 instead.
            if (list[i].Index == -1 && list[j].Index >= 0) mark(i, 7);
            if (list[j].Index == list[i].Index) mark(i, 8);
        }
        // Looks only at the unbroken run of same-named lines below. For the indexes 0, 2, 1 the
        // line with 2 is marked, because a smaller one follows it.
        for (int j = i + 1; j <= count && key(j).name == name; ++j) {
            if (list[j].Index < list[i].Index) {
                mark(i, 16);
                break;
            }
        }
    }
    for (int i = 1; i <= count; ++i) {
        if (!validName(key(i).name)) mark(i, 9);
        for (int j = 1; j <= count; ++j) {
            if (j != i && key(j).name == key(i).name && !sameSubmenu(i, j)) mark(i, 10);
        }
    }
    for (int i = 1; i <= count; ++i) {
        // The caption is held with its quotes, which accessKeyOf strips, so two characters mean
        // that nothing stands between them.
        if (list[i].Caption.size() < 3) mark(i, 11);
        if (key(i).accessKey < 0) continue;
        for (int j = 1; j <= count; ++j) {
            if (j != i && key(j).accessKey == key(i).accessKey && sameSubmenu(i, j)) mark(i, 12);
        }
    }
    for (int i = 1; i <= count; ++i) {
        const MenType& line = list[i];
        if (line.Level > list[i - 1].Level + 1) mark(i, 13);
        if (line.Level > 5) mark(i, 14);
        if (line.NegotiatePosition > 0 && line.Level > 1) mark(i, 15);
    }
    for (int i = 1; i <= count; ++i) {
        // Lines without a positive help ID are not compared, so many lines may share 0.
        if (list[i].HelpContextID <= 0) continue;
        for (int j = 1; j <= count; ++j) {
            if (j != i && list[j].HelpContextID == list[i].HelpContextID) mark(i, 0);
        }
    }
    return level;
}

void Menu_Pruefen(runtime::GridTable& FA, MenuList& list, std::int16_t count) {
    runtime::guarded("Kamro_Menue_UPs2", "Menu_Pruefen", [&](runtime::Guard& g) {
        // Reset before anything else, so that a grid with only its heading row leaves the level at
        // 0.
        Kamro_Menue_UPs1::Menu_ErrorLevel = 0;
        if (FA.rows() <= 1) return;
        runtime::Hourglass hourglass;
        Kamro_Menue_UPs1::Menu_ErrorLevel = g([&] { return menuErrorLevel(list, count); });
        // The line-number column too: a level fixed since goes back to black.
        for (int row = 1; row < FA.rows(); ++row) {
            for (int col = 0; col < FA.cols(); ++col)
                g([&] { FA.setCellForeColor(row, col, runtime::vbBlack); });
        }
        // Line i of the list is taken to be row i of the grid, so both must be in step when this
        // runs.
        for (int i = 1; i <= count && Kamro_Menue_UPs1::Menu_ErrorLevel != 0; ++i) {
            std::int32_t bits = list[i].ErrorBits;
            for (int k = 0; k < kRuleCount && bits != 0; ++k) {
                if ((bits & Error_Masks[static_cast<std::size_t>(k)]) == 0) continue;
                const MenuRule& rule = Menu_Rules[static_cast<std::size_t>(k)];
                g([&] {
                    // Rules that share a column also share their severity in Menu_Rules; if they
                    // differed, the rule with the highest number would set the colour.
                    FA.setCellForeColor(i, rule.column, rule.serious ? kSeriousColor : kLightColor);
                    // A text colour can't be seen in an empty cell, such as that of a missing
                    // index, so a placeholder is written.
                    if (FA.textMatrix(i, rule.column).empty()) {
                        FA.setTextMatrix(i, rule.column, "???");
                    }
                });
            }
        }
    });
}

}  // namespace Kamro_Menue_UPs2
