/*
 * Decodes the first eight bytes of a slot file into leader and day and refuses values outside
 * their ranges. The size test comes first, so an oversized file is not even opened.
 */
#include "world/SlotHeader.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "world/GameData.h"

std::optional<SlotHeader> SlotHeader::Read(const std::string& path) {
    if (TooLarge(path)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    std::array<unsigned char, 8> bytes{};
    if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), bytes.size())) return std::nullopt;
    auto value = [&](std::size_t at) {
        // Lowest byte first, as SaveWriter stores it. The top byte is widened to unsigned before
        // the shift, because a byte of 128 or more would reach the sign bit of an int.
        const std::uint32_t u = bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) |
                                (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
        return static_cast<std::int32_t>(u);
    };
    SlotHeader header{value(0), value(4)};
    if (header.LaderIndex < 0 || header.LaderIndex > 5 || header.day < 0 || header.day > GameData::kMaxDay)
        return std::nullopt;
    return header;
}

// A size that cannot be read, as for a missing file, counts as not too large; Read then fails on
// the stream instead.
bool SlotHeader::TooLarge(const std::string& path) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    return !ec && size > kMaxSlotBytes;
}
