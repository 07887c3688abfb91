#pragma once

// What the add-in shell calls of TabKamro and IndexKamro.

#include <cstdint>

namespace Kamro_TabIndex {

inline constexpr std::int16_t kTabKamro = 1;
inline constexpr std::int16_t kIndexKamro = 2;

// The tool's entry: the overlay over the selected form designer in Tab mode (1) or
// Index mode (2); unless cancelled, the edits are written into the designer.
void TabIndexKamro(std::int16_t mode);
inline void TabKamro() {
    TabIndexKamro(kTabKamro);
}
inline void IndexKamro() {
    TabIndexKamro(kIndexKamro);
}

}  // namespace Kamro_TabIndex
