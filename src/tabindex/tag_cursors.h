#pragma once

// The tags' mouse cursors: our own pictures, one per role, each with its hot spot in
// the middle of a cross so the user aims with the centre.

#include <QCursor>

#include "tabindex/tag_overlay_model.h"

namespace tabindex {

QCursor tagCursorPicture(TagCursor role);

}  // namespace tabindex
