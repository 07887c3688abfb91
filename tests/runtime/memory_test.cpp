// The heap of a short run grows in one step and hands out memory from a 2 MB bound on,
// where huge pages can back it: nothing above the bound may have been touched before,
// or those 2 MB keep small pages and a fault for each of them.

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "runtime/memory.h"

namespace {

constexpr std::uintptr_t kHugePage = 2 * 1024 * 1024;

bool anyPageResident(std::uintptr_t start, std::size_t bytes) {
    std::vector<unsigned char> pages(bytes / static_cast<std::size_t>(::getpagesize()));
    if (::mincore(reinterpret_cast<void*>(start), bytes, pages.data()) != 0) return true;
    for (unsigned char page : pages) {
        if (page & 1) return true;
    }
    return false;
}

TEST(Memory, TheGrownHeapStartsUntouchedAtAHugePageBound) {
#if defined(__SANITIZE_ADDRESS__) || !defined(__GLIBC__)
    GTEST_SKIP() << "the heap is the C library's own";
#endif
    // In a process of its own, whose heap the test may take apart.
    EXPECT_EXIT(
        {
            runtime::keepFreedMemory();
            auto start = reinterpret_cast<std::uintptr_t>(::sbrk(0));
            std::uintptr_t bound = (start + kHugePage) & ~(kHugePage - 1);
            runtime::growHeapInHugePages(64 * 1024 * 1024);
            bool untouched = !anyPageResident(bound, kHugePage);
            // More than any block freed before: it comes from the heap's top.
            void* block = std::malloc(8 * 1024 * 1024);
            std::exit(untouched && reinterpret_cast<std::uintptr_t>(block) == bound ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
