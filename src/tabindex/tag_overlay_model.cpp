/*
 * Applies clicks, keys and auto sort to the form's rows in place, and works out looks and the
 * tab-order chain from those rows. createTags has to run before a tag number is used, because tags
 * are positions in two lists of row numbers. A key press sets KeyShift and the next click reads it
 * to choose its action, while CurArray, CurClass and NextValue carry the current array and the
 * next number between commands. The commands that change rows end in a NeuZeigen method, which
 * sets cursors or decides whether the chain may be drawn.
 */
#include "tabindex/tag_overlay_model.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "runtime/ui.h"
#include "runtime/vb_string.h"

namespace tabindex {

namespace {

constexpr int kChainBound = 9999;
constexpr std::int64_t kSortBound = 999999999;
constexpr std::size_t kLongestName = 40;

// Where char is signed, a byte such as 0xC4 is negative and would fail the test against 0xC0
// without the cast.
bool isNameLetter(char c) {
    auto u = static_cast<unsigned char>(c);
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u >= 0xC0;
}

// A name the IDE takes for a control.
bool isControlName(std::string_view name) {
    if (name.empty() || name.size() > kLongestName || !isNameLetter(name[0])) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return isNameLetter(c) || (c >= '0' && c <= '9') || c == '_';
    });
}

// Grey marks a control without TabStop, red a TabStop of true and blue one of false. chain()
// leaves out the blue tags, so a change here alters the chain too.
std::int32_t tabBackColor(const TagRow& row) {
    if (!hasTabStop(row)) return kTagGrey;
    return row.TabStop.toBoolean() ? kTagRed : kTagBlue;
}

// Stored as text, which tabValue reads back with Val. Digits cannot equal kNoProperty, so the row
// still counts as having a TabIndex.
runtime::Variant numberText(int value) {
    return runtime::Variant(std::to_string(value));
}

}  // namespace

TagOverlayModel::TagOverlayModel(TagTable& rows) : rows_(rows) {}

void TagOverlayModel::Init() {
    CurArray.clear();
    CurClass.clear();
    NextValue = 0;
    IndexStyle = 0;
    KeyShift = 0;
    HoverTag = -1;
}

// Starts at row 1 because row 0 is the form. The lists hold row numbers, so adding, removing or
// reordering rows calls for a new run.
void TagOverlayModel::createTags() {
    tabTags_.clear();
    indexTags_.clear();
    for (int r = 1; r < static_cast<int>(rows_.size()); ++r) {
        if (hasTabIndex(row(r))) tabTags_.push_back(r);
        if (hasPosition(row(r))) indexTags_.push_back(r);
    }
    tabCursors_.assign(tabTags_.size(), TagCursor::Maus0);
    indexCursors_.assign(indexTags_.size(), TagCursor::Image1);
}

int TagOverlayModel::tabCount() const {
    return static_cast<int>(tabTags_.size());
}

void TagOverlayModel::NeuZeigen(int mode) {
    mode_ = mode;
    std::fill(tabCursors_.begin(), tabCursors_.end(), TagCursor::Maus0);
    for (std::size_t t = 0; t < indexTags_.size(); ++t) {
        bool current = row(indexTags_[t]).Name == CurArray;
        indexCursors_[t] = current ? TagCursor::Maus0 : TagCursor::Image1;
    }
    if (mode == kTabMode) {
        NeuZeigen1();
    } else {
        NeuZeigen2();
    }
}

void TagOverlayModel::NeuZeigen1() {
    drawingCleared_ = NoLines != 0;
}

void TagOverlayModel::NeuZeigen2() {
    for (std::size_t t = 0; t < indexTags_.size(); ++t) {
        if (row(indexTags_[t]).Index < 0) indexCursors_[t] = TagCursor::Maus5;
    }
    drawingCleared_ = true;
}

TagLook TagOverlayModel::tabLook(int tag) const {
    const TagRow& r = row(tabTags_.at(static_cast<std::size_t>(tag)));
    TagLook look;
    look.caption = std::string(" ").append(vb::Trim(r.TabIndex.toString())).append(" ");
    look.backColor = tabBackColor(r);
    look.foreColor = look.backColor == kTagRed ? kTagBlack : kTagWhite;
    look.visible = mode_ == kTabMode;
    return look;
}

TagLook TagOverlayModel::indexLook(int tag) const {
    const TagRow& r = row(indexTags_.at(static_cast<std::size_t>(tag)));
    TagLook look;
    if (r.Index < 0) {
        look.caption = 'X';
    } else {
        std::string name = vb::Trim(r.Name);
        std::string index = std::to_string(r.Index);
        // With style 1, "cmdNavigate" with index 3 shows "cmdNa", a byte that Windows-1252
        // displays as an ellipsis, and " (3)". Style 0 shows the whole name, style 2 only "(3)".
        if (IndexStyle == 1 && name.size() > 5) name = name.substr(0, 5) + "\x85";
        look.caption = IndexStyle == 2 ? "(" + index + ")" : name + " (" + index + ")";
    }
    bool current = r.Name == CurArray;
    look.backColor = current ? kTagMagenta : kTagBlue;
    look.foreColor = current ? kTagBlack : kTagWhite;
    look.visible = mode_ == kIndexMode;
    return look;
}

bool TagOverlayModel::indexTagInFront(int tag) const {
    return row(indexTags_.at(static_cast<std::size_t>(tag))).Name == CurArray;
}

// From the start tag (the last tag that is not blue with the lowest value, tag 0 when
// none is lower), each step goes to the first tag that is not blue with the next
// higher value below 9999.
std::vector<ChainLine> TagOverlayModel::chain() const {
    std::vector<ChainLine> lines;
    if (mode_ != kTabMode || drawingCleared_ || tabTags_.empty()) return lines;
    int count = tabCount();
    std::vector<int> values(static_cast<std::size_t>(count));
    std::vector<std::int32_t> colors(static_cast<std::size_t>(count));
    std::vector<int> stops;
    for (int t = 0; t < count; ++t) {
        const TagRow& r = row(tabTags_[static_cast<std::size_t>(t)]);
        values[static_cast<std::size_t>(t)] = tabValue(r);
        colors[static_cast<std::size_t>(t)] = tabBackColor(r);
        if (colors[static_cast<std::size_t>(t)] != kTagBlue) stops.push_back(t);
    }
    auto value = [&](int tag) { return values[static_cast<std::size_t>(tag)]; };
    int current = 0;
    for (int t : stops) {
        if (value(t) <= value(current)) current = t;
    }
    std::stable_sort(stops.begin(), stops.end(), [&](int a, int b) { return value(a) < value(b); });
    for (;;) {
        auto next = std::upper_bound(stops.begin(), stops.end(), value(current),
                                     [&](int bound, int tag) { return bound < value(tag); });
        if (next == stops.end() || value(*next) >= kChainBound) break;
        lines.push_back({current, *next, colors[static_cast<std::size_t>(current)]});
        current = *next;
    }
    return lines;
}

// From 4, a plain left click gives 5 and a right click 3. Shift with left gives 0; Shift with
// right, or a plain middle click, gives NextValue. Other buttons return the old value, so the
// callers renumber nothing.
int TagOverlayModel::clickedValue(int button, int old) {
    if (KeyShift == kShiftKey) {
        if (button == kLeftButton) return 0;
        if (button == kRightButton) return NextValue;
        return old;
    }
    if (button == kLeftButton) return old + 1;
    if (button == kMiddleButton) return NextValue;
    if (button != kRightButton) return old;
    // Stopping at 0 keeps the step down from producing -1, which marks a control outside an array.
    if (old - 1 < 0) {
        runtime::ui().beep();
        return 0;
    }
    return old - 1;
}

// Every other value from the old to the new one moves one step back towards the old:
// the row that takes the new value pushes the others aside.
void TagOverlayModel::renumberTabs(int except, int from, int to) {
    // From 5 to 2 the step is -1, and the values 2, 3 and 4 become 3, 4 and 5; from 2 to 5 it is
    // 1, and 3, 4 and 5 become 2, 3 and 4. That frees the new value for the row in except, which
    // the caller writes afterwards. Callers skip equal values, because a duplicate of the old
    // value would otherwise be pushed up by one.
    int step = to > from ? 1 : -1;
    int low = std::min(from, to);
    int high = std::max(from, to);
    for (int r = 1; r < static_cast<int>(rows_.size()); ++r) {
        if (r == except || !hasTabIndex(row(r))) continue;
        int value = tabValue(row(r));
        if (value >= low && value <= high) row(r).TabIndex = numberText(value - step);
    }
}

// Shifts indexes the way renumberTabs shifts tab values, but only among rows that bear the current
// array's name.
void TagOverlayModel::renumberMembers(int except, int from, int to) {
    int step = to > from ? 1 : -1;
    int low = std::min(from, to);
    int high = std::max(from, to);
    for (int r = 1; r < static_cast<int>(rows_.size()); ++r) {
        TagRow& member = row(r);
        if (r == except || member.Name != CurArray) continue;
        if (member.Index >= low && member.Index <= high)
            member.Index = static_cast<std::int16_t>(member.Index - step);
    }
}

void TagOverlayModel::tabTagMouseDown(int tag, int button) {
    int r = tabTags_.at(static_cast<std::size_t>(tag));
    TagRow& clicked = row(r);
    if (KeyShift == kCtrlKey) {
        if (button == kLeftButton && hasTabStop(clicked))
            clicked.TabStop = runtime::Variant(!clicked.TabStop.toBoolean());
        NeuZeigen1();
        return;
    }
    int old = tabValue(clicked);
    int count = tabCount();
    int value = clickedValue(button, old);
    // The highest value is one less than the number of Tab tags. With 5 tags, a plain left click
    // on 4 gives 5, beeps and falls back to 4, so nothing moves. A larger NextValue typed in
    // digits is capped here too.
    if (value > count - 1) {
        runtime::ui().beep();
        value = count - 1;
    }
    if (value != old) renumberTabs(r, old, value);
    clicked.TabIndex = numberText(value);
    NextValue = static_cast<std::int16_t>(std::min(value + 1, count - 1));
    NeuZeigen1();
}

// A name a row has, or one the designer still holds when the members of the current
// array arrive under it: the captured name of a control outside the array, or of a
// single control that joined it.
bool TagOverlayModel::nameTaken(const std::string& name) const {
    return std::any_of(rows_.begin() + 1, rows_.end(), [&](const TagRow& r) {
        if (vb::Equals(r.Name, name, vb::Compare::Text)) return true;
        OldIdentity old = oldIdentity(r);
        bool stillThere = r.Name != CurArray || old.index < 0;
        return stillThere && vb::Equals(old.name, name, vb::Compare::Text);
    });
}

// The name a control gets when it leaves its array: the array's name, "_" and the
// tenths of a second since midnight, counted on while another control has it, and
// kept within the IDE's 40 characters.
std::string TagOverlayModel::leavingName(const std::string& name) const {
    long number = static_cast<long>(runtime::timeOfDay(runtime::ui().now()).count() / 100);
    for (;; ++number) {
        std::string suffix = std::string("_").append(std::to_string(number));
        // At 10:00:00 the number is 360000, so the suffix "_360000" takes 7 characters and at most
        // 33 of the array's name remain. The name is cut, not the suffix, which keeps the counting
        // effective for long names.
        std::string candidate = name.substr(0, kLongestName - suffix.size()) + suffix;
        if (!nameTaken(candidate)) return candidate;
    }
}

void TagOverlayModel::indexTagMouseDown(int tag, int button) {
    int r = indexTags_.at(static_cast<std::size_t>(tag));
    TagRow& clicked = row(r);
    std::string name = clicked.Name;
    if (name != CurArray) {
        if (KeyShift != kCtrlKey) {
            CurArray = name;
            CurClass = clicked.ClassName;
            // Selecting an existing array changes no index. A single control becomes an array of
            // its own with index 0, so the next number is 1.
            if (clicked.Index >= 0) {
                NextValue = 0;
            } else {
                clicked.Index = 0;
                NextValue = 1;
            }
        } else if (clicked.ClassName == CurClass && !CurArray.empty()) {
            // The highest index is sought before the row takes the array's name, or its own old
            // index would count. Members 0, 1 and 4 give the newcomer 5; an array with no members
            // left gives 0.
            int highest = -1;
            for (const TagRow& member : rows_) {
                if (member.Name == CurArray) highest = std::max<int>(highest, member.Index);
            }
            clicked.Name = CurArray;
            clicked.Index = static_cast<std::int16_t>(highest + 1);
        } else {
            runtime::ui().beep();
            return;
        }
        NeuZeigen(kIndexMode);
        return;
    }
    // Only the clicked row changes. The remaining members keep their indexes, so a gap can stay,
    // and CurArray still names their array.
    if (KeyShift == kCtrlKey) {
        clicked.Name = leavingName(name);
        clicked.Index = -1;
        NeuZeigen(kIndexMode);
        return;
    }
    int old = clicked.Index;
    int value = clickedValue(button, old);
    if (value != old) renumberMembers(r, old, value);
    clicked.Index = static_cast<std::int16_t>(value);
    NextValue = static_cast<std::int16_t>(value + 1);
    NeuZeigen2();
}

void TagOverlayModel::autoSort(int direction) {
    // The weight lets one coordinate lead: with direction 0, X 1200 and Y 300 give the key
    // 1200300, which comes after X 120 and Y 5000 with 125000. It is a weighted sum, so 1000 twips
    // in Y count as much as 1 twip in X.
    std::int64_t wx = direction == 0 ? 1000 : 1;
    std::int64_t wy = direction == 0 ? 1 : 1000;
    int mode = mode_;
    auto qualifies = [&](const TagRow& r) {
        return mode == kTabMode ? hasTabIndex(r) : r.Name == CurArray;
    };
    std::vector<int> numbers(rows_.size(), -1);
    NextValue = 0;
    // Each round numbers the row with the lowest key left. Equal keys go to the lower row number,
    // because only a smaller key replaces the best. A key of 999999999 or more is not below the
    // starting bound, so that row keeps its old number.
    for (;;) {
        int best = -1;
        std::int64_t bound = kSortBound;
        for (int r = 1; r < static_cast<int>(rows_.size()); ++r) {
            if (numbers[static_cast<std::size_t>(r)] >= 0 || !qualifies(row(r))) continue;
            std::int64_t key = std::llabs(wx * row(r).X) + std::llabs(wy * row(r).Y);
            // A key beyond 32 bits overflows: that row is never taken.
            if (key > std::numeric_limits<std::int32_t>::max()) continue;
            if (key < bound) {
                best = r;
                bound = key;
            }
        }
        if (best < 0) break;
        numbers[static_cast<std::size_t>(best)] = NextValue++;
    }
    for (int r = 1; r < static_cast<int>(rows_.size()); ++r) {
        int number = numbers[static_cast<std::size_t>(r)];
        if (number < 0) continue;
        if (mode == kTabMode) {
            row(r).TabIndex = numberText(number);
        } else {
            row(r).Index = static_cast<std::int16_t>(number);
        }
    }
    NeuZeigen(mode);
}

// Sets the cursors to match what a click would now do, then runs the key's own command. The shift
// value is compared as a whole, so Ctrl and Shift together (3) take none of the branches.
KeyAction TagOverlayModel::keyDown(int keyCode, int shift) {
    KeyShift = static_cast<std::int16_t>(shift);
    KeyAction action = KeyAction::None;
    if (shift == kAltKey) {
        // Alt+P is left without effect.
        if (keyCode == 'F') action = KeyAction::ChangeFont;
    } else if (shift == kShiftKey) {
        std::fill(tabCursors_.begin(), tabCursors_.end(), TagCursor::Maus1);
        for (std::size_t t = 0; t < indexTags_.size(); ++t) {
            if (row(indexTags_[t]).Name == CurArray) indexCursors_[t] = TagCursor::Maus1;
        }
    } else if (shift == kCtrlKey) {
        std::fill(tabCursors_.begin(), tabCursors_.end(), TagCursor::Maus2);
        for (std::size_t t = 0; t < indexTags_.size(); ++t) {
            // Uses the same tests as indexTagMouseDown, so the cursor agrees with what a Ctrl
            // click does. Other tags keep their cursor.
            const TagRow& r = row(indexTags_[t]);
            if (r.Name == CurArray) {
                indexCursors_[t] = TagCursor::Maus4;
            } else if (!CurArray.empty() && r.ClassName == CurClass) {
                indexCursors_[t] = TagCursor::Maus3;
            }
        }
    }
    // HoverTag is passed on as a tag number of the current mode, so it must be negative or valid
    // in that mode's list; at() throws otherwise.
    bool hovering = HoverTag >= 0;
    switch (keyCode) {
        case ' ':
            IndexStyle = static_cast<std::int16_t>((IndexStyle + 1) % 3);
            NeuZeigen2();
            break;
        case 'L':
            NoLines = NoLines == 0 ? 1 : 0;
            NeuZeigen(kTabMode);
            break;
        case 46:
            NextValue = 0;
            break;
        case 13:
            return KeyAction::Apply;
        case 27:
            return KeyAction::Cancel;
        case 'U':
        case 'R':
            renameArray();
            break;
        case 'N':
            if (!hovering) break;
            // Stands for Shift with the right button, which clickedValue answers with NextValue.
            // KeyShift keeps this value until the next key event.
            KeyShift = kShiftKey;
            if (mode_ == kTabMode) {
                tabTagMouseDown(HoverTag, kRightButton);
            } else {
                indexTagMouseDown(HoverTag, kRightButton);
            }
            break;
        case 'A':
        case 'D':
            if (!hovering) break;
            KeyShift = kCtrlKey;
            if (mode_ == kIndexMode) indexTagMouseDown(HoverTag, kLeftButton);
            break;
        case 'T':
            if (!hovering) break;
            KeyShift = kCtrlKey;
            if (mode_ == kTabMode) tabTagMouseDown(HoverTag, kLeftButton);
            break;
        default:
            // Digits build a number of up to two places: 1 and then 2 give 12, and a following 5
            // would make 125, so the entry starts again at 5.
            if (keyCode >= '0' && keyCode <= '9') {
                int digit = keyCode - '0';
                int value = NextValue * 10 + digit;
                NextValue = static_cast<std::int16_t>(value > 99 ? digit : value);
            }
            break;
    }
    return action;
}

// Runs for whichever key is released, so letting go of a letter while Ctrl is held also clears
// KeyShift.
void TagOverlayModel::keyUp() {
    KeyShift = 0;
    std::fill(tabCursors_.begin(), tabCursors_.end(), TagCursor::Maus0);
    for (std::size_t t = 0; t < indexTags_.size(); ++t) {
        const TagRow& r = row(indexTags_[t]);
        indexCursors_[t] = r.Name == CurArray ? TagCursor::Maus0
                           : r.Index >= 0     ? TagCursor::Image1
                                              : TagCursor::Default;
    }
}

void TagOverlayModel::renameArray() {
    if (mode_ != kIndexMode || CurArray.empty()) return;
    std::string answer =
        vb::Trim(runtime::ui().inputBox("New name ...", "Rename arrays", CurArray));
    if (answer.empty() || vb::Equals(answer, CurArray, vb::Compare::Text)) return;
    if (nameTaken(answer)) {
        runtime::ui().msgBox("Name already exists !");
        return;
    }
    // The IDE would refuse it in the middle of the write-back.
    if (!isControlName(answer)) {
        runtime::ui().beep();
        return;
    }
    // CurArray is replaced after the loop, which still needs the old name to find the members.
    for (TagRow& r : rows_) {
        if (r.Name == CurArray) r.Name = answer;
    }
    CurArray = answer;
    NeuZeigen(kIndexMode);
}

}  // namespace tabindex
