#pragma once

// VB colour values as the colours of the screen (vb_color.h has the values).

#include <QColor>
#include <cstdint>

#include "runtime/vb_color.h"

namespace runtime {

// The colour a VB value stands for; system colours come from the application's
// palette. A value that is neither raises error 380, as VB does for a colour property.
QColor toQColor(std::int32_t vbColor);
// The RGB long of a colour (alpha is dropped).
std::int32_t toVbColor(const QColor& color);

}  // namespace runtime
