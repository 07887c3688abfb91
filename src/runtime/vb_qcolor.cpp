#include "runtime/vb_qcolor.h"

#include <QGuiApplication>
#include <QPalette>
#include <array>

#include "runtime/vb_color.h"
#include "runtime/vb_error.h"

namespace runtime {

namespace {

struct PaletteEntry {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// Windows' system colour indexes 0 to 24, each with the palette colour that plays
// the same part on this desktop.
constexpr std::array<PaletteEntry, kSystemColorCount> kSystemColors = {{
    {QPalette::Active, QPalette::Button},           // scroll bars
    {QPalette::Active, QPalette::Dark},             // desktop
    {QPalette::Active, QPalette::Highlight},        // active title bar
    {QPalette::Inactive, QPalette::Mid},            // inactive title bar
    {QPalette::Active, QPalette::Window},           // menu bar
    {QPalette::Active, QPalette::Base},             // window background
    {QPalette::Active, QPalette::Shadow},           // window frame
    {QPalette::Active, QPalette::WindowText},       // menu text
    {QPalette::Active, QPalette::Text},             // window text
    {QPalette::Active, QPalette::HighlightedText},  // title bar text
    {QPalette::Active, QPalette::Window},           // active border
    {QPalette::Inactive, QPalette::Window},         // inactive border
    {QPalette::Active, QPalette::Dark},             // application workspace
    {QPalette::Active, QPalette::Highlight},        // highlight
    {QPalette::Active, QPalette::HighlightedText},  // highlight text
    {QPalette::Active, QPalette::Button},           // button face
    {QPalette::Active, QPalette::Dark},             // button shadow
    {QPalette::Disabled, QPalette::Text},           // grey text
    {QPalette::Active, QPalette::ButtonText},       // button text
    {QPalette::Disabled, QPalette::WindowText},     // inactive caption text
    {QPalette::Active, QPalette::Light},            // 3D highlight
    {QPalette::Active, QPalette::Shadow},           // 3D dark shadow
    {QPalette::Active, QPalette::Midlight},         // 3D light
    {QPalette::Active, QPalette::ToolTipText},      // info text
    {QPalette::Active, QPalette::ToolTipBase},      // info background
}};

}  // namespace

QColor toQColor(std::int32_t vbColor) {
    if (!isVbColor(vbColor)) throw VbError(vberr::InvalidPropertyValue);
    auto value = static_cast<std::uint32_t>(vbColor);
    if (value <= 0xFFFFFFu) return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
    const PaletteEntry& entry = kSystemColors[value - 0x80000000u];
    return QGuiApplication::palette().color(entry.group, entry.role);
}

std::int32_t toVbColor(const QColor& color) {
    QColor rgbColor = color.toRgb();
    return rgb(rgbColor.red(), rgbColor.green(), rgbColor.blue());
}

}  // namespace runtime
