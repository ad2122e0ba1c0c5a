#pragma once

#include <cstdint>
#include <vector>

// The pages of an Ogg stream in memory.
class OggPages {
public:
    // Gives every page the stream serial number `serial` and a matching checksum, so that a file's
    // bytes do not depend on the encoder's random choice of serial. False (bytes untouched) when the
    // bytes are not a whole sequence of Ogg pages.
    static bool SetSerial(std::vector<std::uint8_t>& bytes, std::uint32_t serial);
    // The page checksum (CRC-32, polynomial 0x04c11db7, unreflected, zero start).
    static std::uint32_t Checksum(const std::uint8_t* data, std::size_t size);
};
