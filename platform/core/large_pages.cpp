/*
 * Asks the kernel for huge pages over the 2 MiB-aligned stretch that lies wholly inside the
 * buffer.
 */
#include "platform/core/large_pages.h"

#include <cstdint>
#include <sys/mman.h>

namespace platform {

void preferLargePages(void *data, qsizetype size)
{
    constexpr uintptr_t largePage = 2 * 1024 * 1024;
    const auto from = reinterpret_cast<uintptr_t>(data);
    const uintptr_t first = (from + largePage - 1) & ~(largePage - 1);
    const uintptr_t last = (from + uintptr_t(size)) & ~(largePage - 1);
    // A buffer holding no whole aligned large page gets no advice.
    if (last > first)
        ::madvise(reinterpret_cast<void *>(first), last - first, MADV_HUGEPAGE);
}

} // namespace platform
