/*
 * Decodes integers from a byte buffer through one shared cursor, pos_, which moves only after Read
 * has passed its bounds check. ReadCount and ReadInRange build on Read, so when they refuse a
 * value the cursor already stands past it.
 */
#include "world/SaveReader.h"

int32_t SaveReader::Read() {
    if (Remaining() < 4) throw SaveFormatError("save file ends at byte " + std::to_string(pos_));
    uint32_t u = 0;
    // Lowest byte first: bytes 1, 2, 0, 0 give 1 + 2 * 256 = 513.
    for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(bytes_[pos_ + i]) << (8 * i);
    pos_ += 4;
    return static_cast<int32_t>(u);
}

int32_t SaveReader::ReadCount(size_t minIntsPerRecord, const char* what) {
    size_t at = pos_;
    int32_t n = Read();
    if (n < 0)
        throw SaveFormatError(std::string("negative ") + what + " count at byte " + std::to_string(at));
    size_t per = minIntsPerRecord * 4;
    // Dividing avoids an overflowing product. With 12 bytes left and 2 integers per record the
    // limit is 12 / 8 = 1, so a count of 2 is refused; a minimum of 0 skips this test.
    if (per > 0 && static_cast<size_t>(n) > Remaining() / per) {
        throw SaveFormatError(std::string(what) + " count " + std::to_string(n) + " runs past the end");
    }
    return n;
}

int32_t SaveReader::ReadInRange(int32_t lo, int32_t hi, const char* what) {
    size_t at = pos_;
    int32_t v = Read();
    if (v < lo || v > hi) {
        throw SaveFormatError(std::string(what) + " " + std::to_string(v) + " out of range at byte " +
                              std::to_string(at));
    }
    return v;
}
