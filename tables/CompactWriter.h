/*
 * Declares the encoder whose calls must follow the shape of the data: struct begin, then each
 * field's header and value, then the stop field and struct end. The output buffer, the previous
 * field id and a waiting bool field are carried from call to call.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tables/ThriftType.h"

namespace Communication {

// Writes the Thrift compact protocol into a growing byte buffer.
class CompactWriter {
public:
    static constexpr int kDefaultDepthLimit = 64;

    // The write methods do not call this themselves; code that writes nested values has to pair it
    // with DecrementRecursionDepth.
    void IncrementRecursionDepth();
    void DecrementRecursionDepth();
    int RecursionDepth() const { return depth_; }

    // Struct and field names are not part of the compact encoding.
    void WriteStructBegin(std::string_view name);
    void WriteStructEnd();
    void WriteFieldBegin(std::string_view name, ThriftType type, int16_t id);
    void WriteFieldEnd() {}
    void WriteFieldStop();
    void WriteListBegin(ThriftType elementType, int32_t count);
    void WriteListEnd() {}
    void WriteSetBegin(ThriftType elementType, int32_t count);
    void WriteSetEnd() {}
    void WriteMapBegin(ThriftType keyType, ThriftType valueType, int32_t count);
    void WriteMapEnd() {}

    void WriteBool(bool value);
    void WriteByte(int8_t value);
    void WriteI16(int16_t value);
    void WriteI32(int32_t value);
    void WriteI64(int64_t value);
    void WriteDouble(double value);
    void WriteString(std::string_view text);
    void WriteBinary(std::span<const uint8_t> data);

    // Refers to the live buffer, so further writes can invalidate pointers into it.
    const std::vector<uint8_t>& Bytes() const { return out_; }
    // Moves the buffer out without resetting depth or field ids, so call it once writing is
    // finished.
    std::vector<uint8_t> TakeBytes() { return std::move(out_); }

private:
    void WriteFieldHeader(uint8_t compactType, int16_t id);
    void WriteVarint32(uint32_t n);
    void WriteVarint64(uint64_t n);
    void WriteSize(int32_t size);
    static uint8_t ToCompact(ThriftType type);

    std::vector<uint8_t> out_;
    int depth_ = 0;
    int depthLimit_ = kDefaultDepthLimit;
    int16_t lastFieldId_ = 0;
    // Previous ids of the enclosing structs, innermost last.
    std::vector<int16_t> lastFieldStack_;
    bool hasPendingBoolField_ = false;
    int16_t pendingBoolFieldId_ = 0;
};

}  // namespace Communication
