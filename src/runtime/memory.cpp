#include "runtime/memory.h"

#include <cstdlib>  // defines __GLIBC__
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace runtime {

void keepFreedMemory() {
#if defined(__GLIBC__)
    constexpr int kKeptBytes = 256 * 1024 * 1024;
    mallopt(M_TRIM_THRESHOLD, kKeptBytes);
    // Blocks from the system's own mappings go back at once when freed; setting the trim
    // threshold also stops the library from raising this bound by itself, so it is
    // raised here to its largest value: a compressor's or a buffer's few hundred
    // kilobytes, taken and freed page after page, stay in the heap.
    constexpr int kLargestMappedBlock = 32 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargestMappedBlock);
#endif
}

}  // namespace runtime
