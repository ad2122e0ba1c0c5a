#pragma once

#include <cstddef>

namespace engine {

// How freed memory goes back to the system. Pictures are large blocks: with the C library's own
// threshold, which grows after the first large free, later pictures land in the heap and their
// pages stay with the process when they are freed.
class FreedMemory {
public:
    // Large blocks get pages of their own, given back as soon as they are freed. Once per process.
    static void GiveLargeBlocksBack();
    // The whole pages inside the `bytes` at `begin` go back to the system now, before the block is
    // freed; they read as zeros afterwards. Only for memory that is not read again, or holds zeros.
    static void GiveBackSpent(const void* begin, std::size_t bytes);
};

}  // namespace engine
