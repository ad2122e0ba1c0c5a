#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tables/ThriftType.h"

namespace Communication {

struct FieldHeader {
    ThriftType type = ThriftType::Stop;
    int16_t id = 0;
};

struct ListHeader {
    ThriftType elementType = ThriftType::Stop;
    int32_t count = 0;
};

struct MapHeader {
    ThriftType keyType = ThriftType::Stop;
    ThriftType valueType = ThriftType::Stop;
    int32_t count = 0;
};

// Reads the Thrift compact protocol from a byte span. Every read is bounds-checked: running out of
// bytes throws EndOfDataError, bad encodings throw ProtocolError. Nothing is allocated from an
// announced size before the bytes for it are known to be there. The bytes must outlive the reader.
class CompactReader {
public:
    static constexpr int kDefaultDepthLimit = 64;

    explicit CompactReader(std::span<const uint8_t> bytes);
    // Reads bytes that `owner` keeps alive and shares: texts can stay views into them (ReadStringView).
    CompactReader(std::span<const uint8_t> bytes, std::shared_ptr<const void> owner);
    // The owner of the shared bytes, or none when reading a span.
    const std::shared_ptr<const void>& SharedBytes() const { return owner_; }

    void IncrementRecursionDepth();
    void DecrementRecursionDepth();
    int RecursionDepth() const { return depth_; }
    int RecursionDepthLimit() const { return depthLimit_; }

    void ReadStructBegin();
    void ReadStructEnd();
    // A stop field comes back with type Stop.
    FieldHeader ReadFieldBegin() {
        const uint8_t header = NextByte();
        const uint8_t compactType = header & 0x0f;
        if (compactType == 0) return {ThriftType::Stop, 0};
        const uint8_t delta = header >> 4;
        const int16_t id = delta == 0 ? ReadI16() : static_cast<int16_t>(lastFieldId_ + delta);
        const ThriftType type = ToType(compactType);
        if (type == ThriftType::Bool) {
            hasPendingBool_ = true;
            pendingBool_ = compactType == 1;
        }
        lastFieldId_ = id;
        return {type, id};
    }
    void ReadFieldEnd() {}
    ListHeader ReadListBegin();
    void ReadListEnd() {}
    ListHeader ReadSetBegin();
    void ReadSetEnd() {}
    MapHeader ReadMapBegin();
    void ReadMapEnd() {}

    bool ReadBool();
    int8_t ReadByte();
    int16_t ReadI16() { return static_cast<int16_t>(ZigzagToI32(ReadVarint32())); }
    int32_t ReadI32() { return ZigzagToI32(ReadVarint32()); }
    int64_t ReadI64();
    double ReadDouble();
    std::string ReadString();
    // A string's bytes in place; valid while the bytes read are.
    std::string_view ReadStringView();
    std::vector<uint8_t> ReadBinary();

    // Skips one whole value of the given type, nested values included.
    void Skip(ThriftType type);

    size_t Position() const { return pos_; }
    size_t Remaining() const { return bytes_.size() - pos_; }

private:
    static int32_t ZigzagToI32(uint32_t n) {
        return static_cast<int32_t>(n >> 1) ^ -static_cast<int32_t>(n & 1);
    }
    uint8_t NextByte() {
        Need(1);
        return bytes_[pos_++];
    }
    void Need(size_t count) const {
        if (count > Remaining()) ThrowEndOfData();
    }
    uint32_t ReadVarint32() {
        // Most numbers in the tables are small: one byte.
        if (pos_ < bytes_.size() && (bytes_[pos_] & 0x80) == 0) return bytes_[pos_++];
        return ReadLongVarint32();
    }
    uint32_t ReadLongVarint32();
    uint64_t ReadVarint64();
    int32_t ReadSize();
    static ThriftType ToType(uint8_t compactType) {
        static constexpr ThriftType kTypes[14] = {
            ThriftType::Stop, ThriftType::Bool, ThriftType::Bool,   ThriftType::Byte,   ThriftType::I16,
            ThriftType::I32,  ThriftType::I64,  ThriftType::Double, ThriftType::String, ThriftType::List,
            ThriftType::Set,  ThriftType::Map,  ThriftType::Struct, ThriftType::Uuid,
        };
        if (compactType >= 14) ThrowUnknownType(compactType);
        return kTypes[compactType];
    }
    [[noreturn]] static void ThrowEndOfData();
    [[noreturn]] static void ThrowUnknownType(uint8_t compactType);

    std::shared_ptr<const void> owner_;
    std::span<const uint8_t> bytes_;
    size_t pos_ = 0;
    int depth_ = 0;
    int depthLimit_ = kDefaultDepthLimit;
    int16_t lastFieldId_ = 0;
    std::vector<int16_t> lastFieldStack_;
    bool hasPendingBool_ = false;
    bool pendingBool_ = false;
};

}  // namespace Communication
