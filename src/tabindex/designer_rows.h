#pragma once

// The rows of a form read straight from its designer, without its window: for runs
// that have no screen. Positions are in the form's scale units from the top-left
// corner of its client area, through every container; menus are left out.

#include "tabindex/tag_table.h"

namespace vbide {
class VBComponent;
}

namespace tabindex {

TagTable designerRows(vbide::VBComponent& component);

}  // namespace tabindex
