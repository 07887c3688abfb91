#pragma once

// Font records: kept in the settings file, shown on a control, chosen in the font
// dialog, shown as a sample.

#include <cstdint>
#include <string>

#include "runtime/print/print_font.h"

class QWidget;

namespace runtime {
class PictureBox;
}

namespace UPs_Fonts {

struct FontRec {
    std::string Name = "Courier New";
    float Size = 7;  // points
    std::int16_t Bold = 0;
    std::int16_t Italic = 0;
    std::int16_t Underl = 0;
    std::int16_t Strike = 0;
    std::int32_t Color = 0;  // a Windows RGB value
    friend bool operator==(const FontRec&, const FontRec&) = default;
};

// Mode 1 loads the record from the section baseName of the current tool; any other
// mode saves it there. The size is kept in tenths of a point.
void Font_LaSi(FontRec& font, std::int16_t mode, const std::string& baseName);
// The control's font becomes the record's, and its fore colour the record's colour (a
// value that is no colour leaves the control's colour as it is).
void Font_Apply(const FontRec& font, QWidget& control);
// The font dialog, prefilled from the record; option 1 lists fixed-pitch fonts only,
// option 2 offers no effects. A cancel leaves the record as it is.
void Font_Dialog(FontRec& font, std::int16_t options);
// Clears the box and draws the text in the box's font: left-aligned and centred on one
// line, or, when the text is more than 2 pixels higher than the box, with its baseline
// on the box's bottom edge.
void Font_BspTextOut(runtime::PictureBox& box, const std::string& text);

// The record as the print engine's font.
runtime::PrintFont printFont(const FontRec& font);

}  // namespace UPs_Fonts
