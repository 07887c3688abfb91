#pragma once

// TabKamro and IndexKamro: checks, the overlay laid over the designer, and the
// write-back when the user confirms.

#include <cstdint>

#include "tabindex/tabindex_entry.h"
#include "tabindex/tag_table.h"

namespace Kamro_TabIndex {

// -1 when the overlay's last run was cancelled.
extern std::int16_t TabIndexCancelled;

// The rows of the last capture, the form's row first; rows the capture dropped are
// left out.
tabindex::TagTable rowsOfCapture();

}  // namespace Kamro_TabIndex
