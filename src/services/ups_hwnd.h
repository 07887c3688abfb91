#pragma once

// Window functions of the add-in: finding the IDE's designer windows and measuring
// where a form's client area lies inside them.

#include <cstdint>
#include <string>

#include "runtime/window_registry.h"

class QWidget;

namespace runtime {
class PictureBox;
}

namespace vbide {
class VBComponent;
}

namespace UPs_hWnd {

// The stand-in screen's twips per pixel, horizontally and vertically.
inline constexpr int kTwipsPerPixelX = 15;
inline constexpr int kTwipsPerPixelY = 15;

// A designer window's geometry, every length in twips.
struct FormXYInfoRec {
    runtime::WindowHandle hWndDesigner = 0;
    std::int32_t DesLeft = 0;
    std::int32_t DesTop = 0;
    std::int32_t DesWidth = 0;
    std::int32_t DesHeight = 0;
    // 0 when the designer window itself was measured.
    runtime::WindowHandle hWndForm = 0;
    // The client area, relative to the designer window's top-left corner.
    std::int32_t ClientLeft = 0;
    std::int32_t ClientTop = 0;
    std::int32_t ClientWidth = 0;
    std::int32_t ClientHeight = 0;
    // The window whose client area was measured, its outer size and frame.
    runtime::WindowHandle hWndClient = 0;
    std::int32_t FormWidth = 0;
    std::int32_t FormHeight = 0;
    std::int32_t BorderX = 0;
    std::int32_t BorderY = 0;
    // -1 when a frameless surface was measured as a whole.
    std::int16_t NoFrame = 0;
};
// Replaced only by a successful hWnd_FormXY.
extern FormXYInfoRec FormXYInfo;

// Makes the window topmost without moving or resizing it; non-zero on success.
long SetFormOnTop(QWidget& window);

// Finds the designer window of a form-like component and fills FormXYInfo; status
// -1 when it was not found, 0 on success. A form's caption shows the time of day
// during the search (so the designer's caption is unique) and is put back after it.
void hWnd_FormXY(vbide::VBComponent& component, std::int16_t& status);
// The first window below the desktop whose text equals caption without regard to
// case; 0 when none.
runtime::WindowHandle hWnd_Suche(const std::string& caption);
// By class (byClass non-zero): the first direct child of parent whose upper-cased class
// name begins with "THUNDER". By caption: depth first, the first window whose
// upper-cased text equals upperCaption. found is written only when a window is found.
void hWnd_Rekursiv_Suche(runtime::WindowHandle parent, const std::string& upperCaption,
                         std::int16_t byClass, runtime::WindowHandle& found);

// Copies the designer window of the form, or with formOnly its form window, frame
// included, into the box's picture at (0, 0). The picture stays cleared when the
// designer window cannot be found.
void FormPrint_Form2Picture(const std::string& formName, runtime::PictureBox& box, bool formOnly);

}  // namespace UPs_hWnd
