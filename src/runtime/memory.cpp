#include "runtime/memory.h"

#include <cstdint>
#include <cstdlib>  // defines __GLIBC__
#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace runtime {

#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
namespace {

void* heldBelowFirstBound = nullptr;

}  // namespace
#endif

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
    // In front of a block's bytes: its size and the field before it.
    constexpr std::size_t kBlockHeader = 2 * sizeof(std::size_t);
    auto programBreak = [] { return reinterpret_cast<std::uintptr_t>(::sbrk(0)); };
    std::uintptr_t start = programBreak();
    // The heap's free top, which ends at the break.
    std::uintptr_t top = start - mallinfo2().keepcost;
    // Huge pages lie on 2 MB bounds, and the heap below the first bound above the break
    // keeps small pages, a fault for each page touched. One block, held to the end of the
    // run and never written to, takes all of them: it runs from the free top to just
    // below the bound, where the header of the block after it goes. Being more than the
    // free top, it makes the heap grow by the padding; and nothing above the bound is
    // touched before the advice, which would keep those 2 MB in small pages.
    std::uintptr_t first = (start + kHugePage) & ~(kHugePage - 1);
    std::size_t blockSize = first - kBlockHeader - top;
    mallopt(M_TOP_PAD, static_cast<int>(bytes));
    // A block takes the bytes asked for and its size field.
    heldBelowFirstBound = std::malloc(blockSize - sizeof(std::size_t));
    mallopt(M_TOP_PAD, kDefaultTopPad);
    std::uintptr_t end = programBreak();
    if (end <= first) {
        // The block came from freed memory, or the system gave none.
        std::free(heldBelowFirstBound);
        heldBelowFirstBound = nullptr;
        return;
    }
    ::madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
#else
    (void)bytes;
#endif
}

}  // namespace runtime
