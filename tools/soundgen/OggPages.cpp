/*
 * Gives every page of an in-memory Ogg stream a new serial number and renews the checksums that
 * cover it. SetSerial walks the page headers first, noting each page's start and size, so a
 * malformed stream is refused before a byte changes. Only then does it patch the pages, running
 * Checksum over each whole page.
 */
#include "tools/soundgen/OggPages.h"

#include <array>
#include <cstring>

namespace {

constexpr std::size_t kHeaderSize = 27;
constexpr std::size_t kSerialAt = 14;
constexpr std::size_t kChecksumAt = 22;

void PutLittle32(std::uint8_t* at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

}  // namespace

std::uint32_t OggPages::Checksum(const std::uint8_t* data, std::size_t size) {
    // Built once, on first use; each entry holds the effect of eight single-bit steps, so the loop
    // below can take a byte at a time.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t r = i << 24;
            for (int j = 0; j < 8; ++j) r = (r & 0x80000000u) ? (r << 1) ^ 0x04c11db7u : r << 1;
            t[i] = r;
        }
        return t;
    }();
    std::uint32_t crc = 0;
    for (std::size_t i = 0; i < size; ++i) crc = (crc << 8) ^ table[((crc >> 24) ^ data[i]) & 0xff];
    return crc;
}

bool OggPages::SetSerial(std::vector<std::uint8_t>& bytes, std::uint32_t serial) {
    // First check the whole stream, then change it.
    std::vector<std::pair<std::size_t, std::size_t>> pages;
    std::size_t at = 0;
    while (at < bytes.size()) {
        if (bytes.size() - at < kHeaderSize || std::memcmp(&bytes[at], "OggS", 4) != 0 || bytes[at + 4] != 0)
            return false;
        const std::size_t segments = bytes[at + 26];
        if (bytes.size() - at < kHeaderSize + segments) return false;
        std::size_t body = 0;
        // The segment lengths add up to the body: 255, 255 and 10 give 520 bytes, so that page is
        // 27 + 3 + 520 = 550 bytes long.
        for (std::size_t i = 0; i < segments; ++i) body += bytes[at + kHeaderSize + i];
        const std::size_t size = kHeaderSize + segments + body;
        if (bytes.size() - at < size) return false;
        pages.emplace_back(at, size);
        at += size;
    }
    if (pages.empty()) return false;
    for (const auto& [start, size] : pages) {
        std::uint8_t* page = &bytes[start];
        PutLittle32(page + kSerialAt, serial);
        // The checksum is taken with its own field zeroed and the new serial already in place.
        PutLittle32(page + kChecksumAt, 0);
        PutLittle32(page + kChecksumAt, Checksum(page, size));
    }
    return true;
}
