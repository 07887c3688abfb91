#include "runtime/memory.h"

#include <cstdint>
#include <cstdlib>  // defines __GLIBC__
#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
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

void growHeapInHugePages(std::size_t bytes) {
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t kHugePage = 2 * 1024 * 1024;
    // The library's own padding of each growth of the heap.
    constexpr int kDefaultTopPad = 128 * 1024;
    // More than the heap has left at the start, less than the mapped-block bound: the
    // heap grows to take it, by the padding too.
    constexpr std::size_t kGrowingBlock = 1024 * 1024;
    auto start = reinterpret_cast<std::uintptr_t>(::sbrk(0));
    mallopt(M_TOP_PAD, static_cast<int>(bytes));
    void* volatile block = std::malloc(kGrowingBlock);
    std::free(block);
    mallopt(M_TOP_PAD, kDefaultTopPad);
    auto end = reinterpret_cast<std::uintptr_t>(::sbrk(0));
    // Huge pages lie on 2 MB bounds; the part of the heap below the first bound keeps
    // small pages.
    std::uintptr_t first = (start + kHugePage - 1) & ~(kHugePage - 1);
    if (first < end) ::madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
#else
    (void)bytes;
#endif
}

}  // namespace runtime
