#include "engine/backend/sdl/FreedMemory.h"

#include <cstdlib>  // defines __GLIBC__ on the GNU C library

#if defined(__GLIBC__)
#include <malloc.h>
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

}  // namespace engine
