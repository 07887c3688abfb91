#pragma once

// Writes the edited rows of a form back into its designer: TabIndex and TabStop, then
// the control arrays in three passes that never let two controls share a name and
// index on the way.

#include <functional>
#include <vector>

#include "tabindex/tag_table.h"

namespace vbide {
class VBForm;
}

namespace Kamro_TabIndex {

// Where members wait while they move between arrays: one parking index and one index
// per row (slot[k] for row k). 16500 and 15000 + k while those are free of every
// captured and edited index; otherwise free indexes counted down from 32767.
struct TemporaryIndexes {
    int parking = 16500;
    std::vector<int> slot;
};
// Raises error 6 when the rows leave no room for them.
TemporaryIndexes temporaryIndexes(const tabindex::TagTable& rows);

// Reports the progress in percent.
using WriteProgress = std::function<void(int percent)>;

// The four passes, each IDE call under the guard; the passes done stay done when the
// guard leaves.
void TabIndex_WriteBack(vbide::VBForm& designer, const tabindex::TagTable& rows,
                        const WriteProgress& progress = {});

}  // namespace Kamro_TabIndex
