#pragma once

// The configuration window: one row per tool with a check box that shows or hides the
// tool's toolbar button, the tool's hot key, and a "..." button to the tool's own
// settings. Loaded hidden at connection, shown modeless by toolbar button 1; "&Close"
// only hides it, so its rows are built once per connection.

#include <array>

#include "addin/command_table.h"
#include "errorkamro/pattern/pattern_string.h"
#include "runtime/add_in_window.h"

class QCheckBox;
class QLabel;
class QPushButton;

class Form_VBP_Config : public runtime::AddInWindow {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 100;

    Form_VBP_Config();

    // Rows 2 to 12, one per tool button (index = button number).
    std::array<QCheckBox*, command_table::kButtonCount + 1> Chk_Kamro{};
    std::array<QLabel*, command_table::kButtonCount + 1> lbl_HotKey{};
    std::array<QPushButton*, command_table::kButtonCount + 1> cmd_Config{};
    // "&Close", "&About ...", "&Help".
    std::array<QPushButton*, 3> Command1{};
    // The pattern-string control every tool shares.
    pattern::PatternString& vsF;

private:
    void Form_Load();
    void addRow(int n, int top);
    void Chk_Kamro_Click(int n);
    void cmd_Config_Click(int n);
    void Command1_Click(int index);
};
