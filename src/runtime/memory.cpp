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
#endif
}

}  // namespace runtime
