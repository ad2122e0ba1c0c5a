/*
 * Appends values to the end of one byte vector and reads them back from a separate position, so
 * writing never moves the reader. Integers go low byte first whatever the machine's byte order,
 * and each read checks the remaining bytes before it touches its value.
 */
#include "platform/NetStream.h"

void NetStream::Write(const uint8_t* bytes, size_t count) {
    if (count == 0 || bytes == nullptr) return;
    data.insert(data.end(), bytes, bytes + count);
}

void NetStream::WriteInt32(int32_t value) {
    const auto v = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) data.push_back(static_cast<uint8_t>((v >> (8 * i)) & 0xff));
}

// A length of 300 is written as 0xAC 0x02: the low seven bits with the continue bit set, then 300
// >> 7 = 2. An empty string is a single 0 byte.
void NetStream::WriteString(const std::string& text) {
    auto n = static_cast<uint32_t>(text.size());
    while (n >= 0x80) {
        data.push_back(static_cast<uint8_t>((n & 0x7f) | 0x80));
        n >>= 7;
    }
    data.push_back(static_cast<uint8_t>(n));
    Write(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

bool NetStream::ReadInt32(int32_t& value) {
    if (Remaining() < 4) return false;
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(data[position + i]) << (8 * i);
    position += 4;
    value = static_cast<int32_t>(v);
    return true;
}

bool NetStream::ReadBytes(size_t count, std::vector<uint8_t>& out) {
    if (Remaining() < count) return false;
    out.assign(data.begin() + static_cast<std::ptrdiff_t>(position),
               data.begin() + static_cast<std::ptrdiff_t>(position + count));
    position += count;
    return true;
}

bool NetStream::ReadString(std::string& text) {
    uint64_t n = 0;
    int shift = 0;
    for (;;) {
        // Five groups (shifts 0 to 28) cover a 32-bit length; a sixth is refused. They can carry
        // 35 bits, hence the 64-bit n.
        if (Remaining() < 1 || shift > 28) return false;
        const uint8_t b = data[position++];
        n |= static_cast<uint64_t>(b & 0x7f) << shift;
        if ((b & 0x80) == 0) break;
        shift += 7;
    }
    // Checked before the copy, since the length comes from the stream. On failure the position
    // stays after the prefix.
    if (n > Remaining()) return false;
    text.assign(reinterpret_cast<const char*>(data.data() + position), static_cast<size_t>(n));
    position += static_cast<size_t>(n);
    return true;
}
