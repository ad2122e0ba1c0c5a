#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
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

    void IncrementRecursionDepth();
    void DecrementRecursionDepth();
    int RecursionDepth() const { return depth_; }
    int RecursionDepthLimit() const { return depthLimit_; }

    void ReadStructBegin();
    void ReadStructEnd();
    // A stop field comes back with type Stop.
    FieldHeader ReadFieldBegin();
    void ReadFieldEnd() {}
    ListHeader ReadListBegin();
    void ReadListEnd() {}
    ListHeader ReadSetBegin();
    void ReadSetEnd() {}
    MapHeader ReadMapBegin();
    void ReadMapEnd() {}

    bool ReadBool();
    int8_t ReadByte();
    int16_t ReadI16();
    int32_t ReadI32();
    int64_t ReadI64();
    double ReadDouble();
    std::string ReadString();
    std::vector<uint8_t> ReadBinary();

    // Skips one whole value of the given type, nested values included.
    void Skip(ThriftType type);

    size_t Position() const { return pos_; }
    size_t Remaining() const { return bytes_.size() - pos_; }

private:
    uint8_t NextByte();
    void Need(size_t count) const;
    uint32_t ReadVarint32();
    uint64_t ReadVarint64();
    int32_t ReadSize();
    static ThriftType ToType(uint8_t compactType);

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
