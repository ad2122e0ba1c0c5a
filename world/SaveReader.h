#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "world/SaveFormatError.h"

// Reads little-endian signed 32-bit integers from a byte buffer, never past its end.
class SaveReader {
public:
    explicit SaveReader(const std::vector<uint8_t>& bytes) : bytes_(bytes) {}

    int32_t Read();
    bool ReadBool() { return Read() == 1; }
    // A record count: not negative, and small enough that count records of at least
    // minIntsPerRecord integers each still fit in what is left of the file.
    int32_t ReadCount(size_t minIntsPerRecord, const char* what);
    // A value that must lie within [lo, hi].
    int32_t ReadInRange(int32_t lo, int32_t hi, const char* what);

    size_t Remaining() const { return bytes_.size() - pos_; }
    size_t Position() const { return pos_; }

private:
    const std::vector<uint8_t>& bytes_;
    size_t pos_ = 0;
};
