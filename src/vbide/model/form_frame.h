#pragma once

// The frame the stand-in screen draws around a form: what lies between a form's
// outer size (Width, Height) and its client area. Form files of VB5 store only the
// client area, so the outer size is derived from these, and a view that draws the
// form uses the same numbers.

namespace vbide::model {

inline constexpr int kTwipsPerPixel = 15;

struct FrameMetrics {
    int border = 0;   // pixels on each side
    int caption = 0;  // pixels of the caption bar
    int menuBar = 0;  // pixels of the menu bar, 0 without one

    constexpr int extraWidth() const { return 2 * border; }
    constexpr int extraHeight() const { return 2 * border + caption + menuBar; }
    // From the outer top-left corner to the client area.
    constexpr int clientOffsetX() const { return border; }
    constexpr int clientOffsetY() const { return border + caption + menuBar; }
};

// For a form's BorderStyle (0 none, 1 fixed single, 2 sizable, 3 fixed dialog,
// 4 fixed tool window, 5 sizable tool window).
constexpr FrameMetrics formFrame(int borderStyle, bool hasMenuBar) {
    constexpr int kCaption = 19;
    constexpr int kToolCaption = 16;
    constexpr int kMenuBar = 19;
    FrameMetrics frame;
    switch (borderStyle) {
        case 0:
            return frame;
        case 1:
        case 3:
            frame = {3, kCaption, 0};
            break;
        case 4:
            frame = {3, kToolCaption, 0};
            break;
        case 5:
            frame = {4, kToolCaption, 0};
            break;
        default:
            frame = {4, kCaption, 0};
            break;
    }
    if (hasMenuBar) frame.menuBar = kMenuBar;
    return frame;
}

// The border of a PictureBox with BorderStyle 1 and a 3D appearance, per side.
inline constexpr int kPictureBorder3D = 2;
inline constexpr int kPictureBorderFlat = 1;

}  // namespace vbide::model
