#pragma once

#include "vbide/api/vbide.h"

// The IDE root object handed to the add-in at connection; every IDE access of
// every tool starts from it.
vbide::VBE& VBInst();
// Keeps the root for the connection; nullptr forgets it.
void setVBInst(vbide::VBE* vbe);
