#pragma once

#include <cstddef>

namespace runtime {

// Keeps memory that was freed for the program's next use instead of handing it back
// to the system at once. Edits of whole projects free and allocate megabytes over
// and over, and memory handed back costs a page fault per page when it is used again.
void keepFreedMemory();

// For a short run that builds a whole project in memory and ends: the heap grows now
// by bytes in one step, and the system is asked to back that part with huge pages, so
// that filling it costs a page fault per 2 MB instead of one per 4 KB; what the heap
// has left below its first 2 MB bound is set aside unused. Only address space is
// taken: pages are used as they are touched. Call it first thing in main,
// after keepFreedMemory; where the system has no huge pages nothing changes.
void growHeapInHugePages(std::size_t bytes);

}  // namespace runtime
