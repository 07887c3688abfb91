#pragma once

// The toolbar's buttons by number: button n stands at position n of the bar. Numbers 1 to
// 12 carry a tool; 13 to 20 have no caption and stay hidden.

#include <QImage>

namespace button_table {

inline constexpr int kButtonCount = 20;

struct ToolButton {
    const char* caption;       // the tooltip; empty for a button without a tool
    const char* shortcutText;  // the hot key it announces, or ""
    const char* tag;           // "-1" when the tool has a settings window, else "0"
    int helpContext;
};

// The button of number n, 1 to 20.
const ToolButton& toolButton(int number);

// The face of button n: the picture with resource number n * 1000.
QImage buttonFace(int number);

}  // namespace button_table
