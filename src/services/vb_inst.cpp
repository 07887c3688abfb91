/*
 * Holds the single IDE root pointer, without owning it; access while null raises an error.
 */
#include "services/vb_inst.h"

#include "runtime/vb_error.h"

namespace {

vbide::VBE* root = nullptr;

}  // namespace

vbide::VBE& VBInst() {
    if (!root) throw runtime::VbError(runtime::vberr::ObjectNotSet);
    return *root;
}

void setVBInst(vbide::VBE* vbe) {
    root = vbe;
}
