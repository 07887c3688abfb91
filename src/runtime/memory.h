#pragma once

namespace runtime {

// Keeps memory that was freed for the program's next use instead of handing it back
// to the system at once. Edits of whole projects free and allocate megabytes over
// and over, and memory handed back costs a page fault per page when it is used again.
void keepFreedMemory();

}  // namespace runtime
