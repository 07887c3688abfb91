#include "runtime/vb_color.h"

namespace runtime {

bool isVbColor(std::int32_t vbColor) {
    auto value = static_cast<std::uint32_t>(vbColor);
    // Below the flag the index wraps far out of range.
    return value <= 0xFFFFFFu ||
           value - 0x80000000u < static_cast<std::uint32_t>(kSystemColorCount);
}

}  // namespace runtime
