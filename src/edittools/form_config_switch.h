#pragma once

// The swap-word table of SwitchKamro: one row per pair, the word and its counterpart,
// written back on OK.

#include <array>

#include "runtime/add_in_window.h"

class QPushButton;

namespace runtime {
class FlexGrid;
}

class Form_Config_Switch : public runtime::AddInWindow {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 4000;

    Form_Config_Switch();

    runtime::FlexGrid* FA;
    // 0 "&Add", 1 "&Del", 2 "&OK", 3 "&Cancel".
    std::array<QPushButton*, 4> Command1{};

private:
    void Form_Load();
    void FA_AfterEdit(int row, int col);
    void Command1_Click(int index);
    // The lower row of the first pair of rows with the same word, and that word; -1 when
    // every word is its own.
    int duplicateRow(std::string& word) const;
};
