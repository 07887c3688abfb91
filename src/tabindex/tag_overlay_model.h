#pragma once

// The state of the tag overlay and every command of it, over the rows of one form:
// what a click on a tag, a key or an auto sort does to the tab order and the control
// arrays, and how each tag looks. The window draws what this says.

#include <cstdint>
#include <string>
#include <vector>

#include "tabindex/tag_table.h"

namespace tabindex {

inline constexpr int kTabMode = 1;
inline constexpr int kIndexMode = 2;

// VB's mouse button and shift constants.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kMiddleButton = 4;
inline constexpr int kShiftKey = 1;
inline constexpr int kCtrlKey = 2;
inline constexpr int kAltKey = 4;

// The seven cursor pictures of the tags by role, and the window's default cursor.
enum class TagCursor { Maus0, Maus1, Maus2, Maus3, Maus4, Maus5, Image1, Default };

// What a key asks of the window beyond the table.
enum class KeyAction { None, Apply, Cancel, ChangeFont };

struct TagLook {
    std::string caption;
    std::int32_t backColor = 0;  // Windows RGB values
    std::int32_t foreColor = 0;
    bool visible = false;
};

// A stretch of the tab-order chain between the top-left corners of two Tab tags.
struct ChainLine {
    int fromTag = 0;
    int toTag = 0;
    std::int32_t color = 0;
};

class TagOverlayModel {
public:
    explicit TagOverlayModel(TagTable& rows);

    // Resets the editing state for a new run; NoLines is kept.
    void Init();
    // Makes one tag per row with a TabIndex and one per row with a position.
    void createTags();
    void NeuZeigen(int mode);

    int mode() const { return mode_; }
    const std::vector<int>& tabTags() const { return tabTags_; }      // row per tag
    const std::vector<int>& indexTags() const { return indexTags_; }  // row per tag
    TagLook tabLook(int tag) const;
    TagLook indexLook(int tag) const;
    TagCursor tabCursor(int tag) const { return tabCursors_.at(static_cast<std::size_t>(tag)); }
    TagCursor indexCursor(int tag) const { return indexCursors_.at(static_cast<std::size_t>(tag)); }
    // Index tags of the current array come to the front.
    bool indexTagInFront(int tag) const;
    // The chain as it is drawn now: nothing in Index mode, with NoLines or after the
    // drawing was cleared.
    std::vector<ChainLine> chain() const;

    void tabTagMouseDown(int tag, int button);
    void indexTagMouseDown(int tag, int button);
    // 0: column by column (top to bottom first); 1: row by row.
    void autoSort(int direction);
    KeyAction keyDown(int keyCode, int shift);
    void keyUp();
    // The U and R keys: asks for the array's new name and renames its members.
    void renameArray();

    std::string CurArray;
    std::string CurClass;
    std::int16_t NextValue = 0;
    std::int16_t KeyShift = 0;
    std::int16_t IndexStyle = 0;
    std::int16_t NoLines = 0;
    std::int16_t HoverTag = -1;

private:
    TagRow& row(int number) { return rows_.at(static_cast<std::size_t>(number)); }
    const TagRow& row(int number) const { return rows_.at(static_cast<std::size_t>(number)); }
    int tabCount() const;
    // The value a click gives: by button and KeyShift, from the old value.
    int clickedValue(int button, int old);
    void renumberTabs(int except, int from, int to);
    void renumberMembers(int except, int from, int to);
    bool nameTaken(const std::string& name) const;
    std::string leavingName(const std::string& name) const;
    void NeuZeigen1();
    void NeuZeigen2();

    TagTable& rows_;
    int mode_ = kTabMode;
    bool drawingCleared_ = false;
    std::vector<int> tabTags_;
    std::vector<int> indexTags_;
    std::vector<TagCursor> tabCursors_;
    std::vector<TagCursor> indexCursors_;
};

// The colours of the tags.
inline constexpr std::int32_t kTagRed = 0x0000FF;
inline constexpr std::int32_t kTagBlue = 0xFF0000;
inline constexpr std::int32_t kTagGrey = 0x404040;
inline constexpr std::int32_t kTagMagenta = 0xFF00FF;
inline constexpr std::int32_t kTagBlack = 0x000000;
inline constexpr std::int32_t kTagWhite = 0xFFFFFF;

}  // namespace tabindex
