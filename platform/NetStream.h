#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A growable byte stream with a read position, the body of a session message.
class NetStream {
public:
    NetStream() = default;
    explicit NetStream(size_t capacity) { data.reserve(capacity); }

    void Clear() {
        data.clear();
        position = 0;
    }
    void Write(const uint8_t* bytes, size_t count);
    void WriteInt32(int32_t value);
    // A length-prefixed UTF-8 string: the byte count in 7-bit groups, low group first, then the bytes.
    void WriteString(const std::string& text);

    // Reads fail (false) when the stream has too few bytes left.
    bool ReadInt32(int32_t& value);
    bool ReadBytes(size_t count, std::vector<uint8_t>& out);
    bool ReadString(std::string& text);

    void Seek(size_t pos) { position = pos < data.size() ? pos : data.size(); }
    size_t Position() const { return position; }
    size_t Length() const { return data.size(); }
    size_t Remaining() const { return data.size() - position; }
    uint8_t* Data() { return data.data(); }
    const uint8_t* Data() const { return data.data(); }
    const std::vector<uint8_t>& Bytes() const { return data; }

private:
    std::vector<uint8_t> data;
    size_t position = 0;
};
