#pragma once

#include "services/vb_inst.h"

namespace testing_support {

// Hands the add-in an IDE root for one test, as a connection does; afterwards the
// add-in has none again.
class ScopedVBInst {
public:
    explicit ScopedVBInst(vbide::VBE& vbe) { setVBInst(&vbe); }
    ~ScopedVBInst() { setVBInst(nullptr); }
    ScopedVBInst(const ScopedVBInst&) = delete;
    ScopedVBInst& operator=(const ScopedVBInst&) = delete;
};

}  // namespace testing_support
