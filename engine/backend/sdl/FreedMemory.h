#pragma once

namespace engine {

// How freed memory goes back to the system. Pictures are large blocks: with the C library's own
// threshold, which grows after the first large free, later pictures land in the heap and their
// pages stay with the process when they are freed.
class FreedMemory {
public:
    // Large blocks get pages of their own, given back as soon as they are freed. Once per process.
    static void GiveLargeBlocksBack();
};

}  // namespace engine
