#pragma once

// A member of a control array carries VB's name for it, "Name(Index)", so that windows
// and tests find it by the name the form's code uses.

#include <QString>

namespace runtime {

inline QString controlArrayName(const char* name, int index) {
    return QString("%1(%2)").arg(name).arg(index);
}

}  // namespace runtime
