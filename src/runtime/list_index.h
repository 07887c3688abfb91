#pragma once

// VB's ListIndex of a combo box: setting an index the box does not have raises error
// 380 rather than clearing the choice.

#include <QComboBox>

#include "runtime/vb_error.h"

namespace runtime {

inline void setListIndex(QComboBox& combo, int index) {
    if (index < 0 || index >= combo.count()) throw VbError(vberr::InvalidPropertyValue);
    combo.setCurrentIndex(index);
}

}  // namespace runtime
