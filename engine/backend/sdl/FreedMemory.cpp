#include "engine/backend/sdl/FreedMemory.h"

#include <cstdlib>  // defines __GLIBC__ on the GNU C library

#include <cstdint>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace engine {

namespace {
// Blocks from this size on are mapped on their own (the C library's starting threshold, kept fixed).
constexpr int kOwnPagesFrom = 128 * 1024;
}  // namespace

void FreedMemory::GiveLargeBlocksBack() {
#if defined(__GLIBC__)
    static const bool done = [] {
        mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
        return true;
    }();
    (void)done;
#endif
}

void FreedMemory::GiveBackSpent(const void* begin, std::size_t bytes) {
#if defined(__linux__)
    static const std::uintptr_t page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(begin);
    const std::uintptr_t from = (start + page - 1) / page * page;
    const std::uintptr_t to = (start + bytes) / page * page;
    if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
#else
    (void)begin;
    (void)bytes;
#endif
}

}  // namespace engine
