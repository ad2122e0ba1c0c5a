#pragma once

#include <cstdint>
#include <vector>

// Appends little-endian signed 32-bit integers to a byte buffer.
class SaveWriter {
public:
    void Write(int32_t value);
    void WriteBool(bool value) { Write(value ? 1 : 0); }
    const std::vector<uint8_t>& Bytes() const { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
};
