#pragma once

// VB colour values: a Windows RGB long with red in the low byte (&H0000FF is red), or
// a system colour &H80000000 + n that follows the desktop's palette.

#include <cstdint>

namespace runtime {

// VB's RGB function.
constexpr std::int32_t rgb(int red, int green, int blue) {
    return (red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16);
}

inline constexpr std::int32_t vbBlack = 0x000000;
inline constexpr std::int32_t vbRed = 0x0000FF;
inline constexpr std::int32_t vbGreen = 0x00FF00;
inline constexpr std::int32_t vbYellow = 0x00FFFF;
inline constexpr std::int32_t vbBlue = 0xFF0000;
inline constexpr std::int32_t vbMagenta = 0xFF00FF;
inline constexpr std::int32_t vbCyan = 0xFFFF00;
inline constexpr std::int32_t vbWhite = 0xFFFFFF;

// The system colours, numbered as Windows numbers them.
constexpr std::int32_t systemColor(int index) {
    return static_cast<std::int32_t>(0x80000000u | static_cast<std::uint32_t>(index));
}
inline constexpr std::int32_t vbScrollBars = systemColor(0);
inline constexpr std::int32_t vbDesktop = systemColor(1);
inline constexpr std::int32_t vbActiveTitleBar = systemColor(2);
inline constexpr std::int32_t vbInactiveTitleBar = systemColor(3);
inline constexpr std::int32_t vbMenuBar = systemColor(4);
inline constexpr std::int32_t vbWindowBackground = systemColor(5);
inline constexpr std::int32_t vbWindowFrame = systemColor(6);
inline constexpr std::int32_t vbMenuText = systemColor(7);
inline constexpr std::int32_t vbWindowText = systemColor(8);
inline constexpr std::int32_t vbTitleBarText = systemColor(9);
inline constexpr std::int32_t vbActiveBorder = systemColor(10);
inline constexpr std::int32_t vbInactiveBorder = systemColor(11);
inline constexpr std::int32_t vbApplicationWorkspace = systemColor(12);
inline constexpr std::int32_t vbHighlight = systemColor(13);
inline constexpr std::int32_t vbHighlightText = systemColor(14);
inline constexpr std::int32_t vbButtonFace = systemColor(15);
inline constexpr std::int32_t vbButtonShadow = systemColor(16);
inline constexpr std::int32_t vbGrayText = systemColor(17);
inline constexpr std::int32_t vbButtonText = systemColor(18);
inline constexpr std::int32_t vbInactiveCaptionText = systemColor(19);
inline constexpr std::int32_t vb3DHighlight = systemColor(20);
inline constexpr std::int32_t vb3DDKShadow = systemColor(21);
inline constexpr std::int32_t vb3DLight = systemColor(22);
inline constexpr std::int32_t vbInfoText = systemColor(23);
inline constexpr std::int32_t vbInfoBackground = systemColor(24);

// How many system colours there are.
inline constexpr int kSystemColorCount = 25;

// Whether a value is a VB colour: an RGB long or a system colour. Asks no palette, so
// it serves where no application with a screen runs.
bool isVbColor(std::int32_t vbColor);

}  // namespace runtime
