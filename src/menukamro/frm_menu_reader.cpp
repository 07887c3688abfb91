// The reader of the menu block of a form file.

#include <algorithm>
#include <cstdint>

#include "menukamro/frm_lines.h"
#include "menukamro/kamro_menue_ups1.h"
#include "runtime/file_bytes.h"
#include "runtime/ui.h"
#include "runtime/vb_error.h"
#include "runtime/vb_string.h"

namespace Kamro_Menue_UPs1 {

namespace {

// Property names are plain ASCII and compare without regard to case.
bool sameKey(std::string_view key, std::string_view name) {
    return key.size() == name.size() &&
           std::equal(key.begin(), key.end(), name.begin(),
                      [](char a, char b) { return vb::UCaseChar(a) == vb::UCaseChar(b); });
}

// The leading number of a value ("-1  'True" is -1), rounded; 0 when there is none.
std::int16_t integerOf(std::string_view value) {
    return vb::CInt(vb::Val(value));
}

// Sets the field of the property key; false when no menu property has that name.
bool setProperty(MenType& line, std::string_view key, std::string_view value) {
    if (sameKey(key, "Caption")) {
        line.Caption = value;
    } else if (sameKey(key, "Checked")) {
        line.Checked = integerOf(value);
    } else if (sameKey(key, "Enabled")) {
        line.Enabled = integerOf(value);
    } else if (sameKey(key, "HelpContextID")) {
        line.HelpContextID = vb::CLng(vb::Val(value));
    } else if (sameKey(key, "Index")) {
        line.Index = integerOf(value);
    } else if (sameKey(key, "Shortcut")) {
        line.Shortcut = value;
    } else if (sameKey(key, "Tag")) {
        line.Tag = value;
    } else if (sameKey(key, "Visible")) {
        line.Visible = integerOf(value);
    } else if (sameKey(key, "WindowList")) {
        line.WindowList = integerOf(value);
    } else if (sameKey(key, "NegotiatePosition")) {
        line.NegotiatePosition = integerOf(value);
    } else {
        return false;
    }
    return true;
}

}  // namespace

MenuScan scanMenuText(std::string_view text, MenuList& list, std::int16_t& count,
                      const std::function<void(const std::string& key)>& unknownKey) {
    MenuScan scan;
    count = 0;
    std::vector<RawLine> lines = splitLines(text);
    if (lines.empty() || (scan.dialect = dialectOf(lines[0].text)) == FrmDialect::Unknown) {
        return scan;
    }
    std::string_view prefix = menuPrefix(scan.dialect);
    int depth = 0;
    int firstMenuDepth = 0;  // 0 until the first menu item is read
    MenType pending = Empty_Line;
    pending.Level = 0;  // no line pending
    int pendingDepth = 0;
    bool pendingOpen = false;  // the pending item's block has not closed yet
    int pendingLine = 0;
    auto store = [&] {
        if (pending.Level == 0) return;
        list[count + 1] = pending;  // error 9 beyond the list's last index
        ++count;
        scan.fileLines.push_back(pendingLine);
    };
    for (std::size_t n = 1; n < lines.size(); ++n) {
        std::string_view line = vb::TrimView(lines[n].text);
        if (opensBlock(line)) {
            ++depth;
            if (firstMenuDepth == 0 && opensMenu(line, prefix, depth)) firstMenuDepth = depth;
        } else if (closesBlock(line)) {
            if (depth == 1) {
                scan.formClosed = true;
                break;
            }
            if (depth == pendingDepth) pendingOpen = false;
            --depth;
            continue;
        }
        if (firstMenuDepth == 0) continue;
        if (opensMenu(line, prefix, depth)) {
            store();
            pending = Empty_Line;
            pending.Name = line.substr(prefix.size());
            // A menu block above the first one's depth is still an item of the menu bar; a
            // nesting beyond any level a menu can have stays the deepest level there is.
            pending.Level = static_cast<std::int16_t>(
                std::clamp(depth - firstMenuDepth + 1, 1, int{INT16_MAX}));
            pendingDepth = depth;
            pendingOpen = true;
            pendingLine = static_cast<int>(n) + 1;
            continue;
        }
        auto equals = line.find('=');
        // Only the item's own lines are its properties: not those of a block inside it or
        // of a control that stands among the menus.
        if (equals == std::string_view::npos || !pendingOpen || depth != pendingDepth) continue;
        std::string_view key = vb::TrimView(line.substr(0, equals));
        if (!setProperty(pending, key, vb::TrimView(line.substr(equals + 1))) && unknownKey) {
            unknownKey(std::string(key));
        }
    }
    // A file cut off before the form's "End" keeps its last item too.
    store();
    return scan;
}

void Read_Menu_FRM(const std::string& path, std::vector<std::string>& listBox, MenuList& list,
                   std::int16_t& count) {
    count = 0;
    listBox.clear();
    try {
        std::string bytes = runtime::readWholeFile(path);
        MenuScan scan = scanMenuText(bytes, list, count, [](const std::string& key) {
            runtime::ui().msgBox("Error: '" + key + "' ?");
        });
        if (scan.dialect == FrmDialect::Unknown) {
            listBox.push_back("No ASCII format ?");
            return;
        }
        for (int i = 1; i <= count; ++i)
            AddMen2ListBox(listBox, list[i]);
        if (listBox.empty()) listBox.push_back("- Contains no menu -");
    } catch (const runtime::VbError& error) {
        for (int i = 1; i <= count; ++i)
            AddMen2ListBox(listBox, list[i]);
        runtime::ui().msgBox("Scan error: " + std::to_string(error.number()));
    }
}

}  // namespace Kamro_Menue_UPs1
