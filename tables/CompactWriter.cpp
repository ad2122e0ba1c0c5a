/*
 * Encodes values in Thrift compact form by appending to one byte buffer, mirroring CompactReader.
 * Integers are zigzagged so that small negatives stay short, then cut into groups of seven bits.
 * Field headers hold the difference from the previous id in the same struct, which is why struct
 * begin and end save and restore that id. A bool field is written late: WriteFieldBegin only notes
 * the id, and WriteBool emits the header with the value inside.
 */
#include "tables/CompactWriter.h"

#include <cstring>

#include "tables/ProtocolError.h"

namespace Communication {

namespace {
uint32_t I32ToZigzag(int32_t n) {
    // The arithmetic shift gives all ones for a negative number and 0 otherwise, so 1 becomes 2,
    // -1 becomes 1 and -2 becomes 3. Shifting left as unsigned avoids signed overflow.
    return (static_cast<uint32_t>(n) << 1) ^ static_cast<uint32_t>(n >> 31);
}
uint64_t I64ToZigzag(int64_t n) {
    return (static_cast<uint64_t>(n) << 1) ^ static_cast<uint64_t>(n >> 63);
}
}  // namespace

void CompactWriter::IncrementRecursionDepth() {
    if (depth_ >= depthLimit_) throw ProtocolError(ProtocolError::DepthLimit, "Depth limit exceeded");
    ++depth_;
}

void CompactWriter::DecrementRecursionDepth() {
    if (depth_ > 0) --depth_;
}

// The codes match the positions in the reader's type table. Bool gives 1 here, for element types;
// in a field header WriteBool chooses 1 or 2 itself.
uint8_t CompactWriter::ToCompact(ThriftType type) {
    switch (type) {
        case ThriftType::Stop:
            return 0;
        case ThriftType::Bool:
            return 1;
        case ThriftType::Byte:
            return 3;
        case ThriftType::I16:
            return 4;
        case ThriftType::I32:
            return 5;
        case ThriftType::I64:
            return 6;
        case ThriftType::Double:
            return 7;
        case ThriftType::String:
            return 8;
        case ThriftType::List:
            return 9;
        case ThriftType::Set:
            return 10;
        case ThriftType::Map:
            return 11;
        case ThriftType::Struct:
            return 12;
        case ThriftType::Uuid:
            return 13;
        default:
            throw ProtocolError(ProtocolError::InvalidData,
                                "cannot write type " + std::to_string(static_cast<int>(type)));
    }
}

void CompactWriter::WriteVarint32(uint32_t n) {
    // The high bit marks that more bytes follow: 300 is written as 0xAC 0x02, and values below 128
    // take one byte.
    while (n >= 0x80) {
        out_.push_back(static_cast<uint8_t>((n & 0x7f) | 0x80));
        n >>= 7;
    }
    out_.push_back(static_cast<uint8_t>(n));
}

void CompactWriter::WriteVarint64(uint64_t n) {
    while (n >= 0x80) {
        out_.push_back(static_cast<uint8_t>((n & 0x7f) | 0x80));
        n >>= 7;
    }
    out_.push_back(static_cast<uint8_t>(n));
}

void CompactWriter::WriteSize(int32_t size) {
    if (size < 0) throw ProtocolError(ProtocolError::NegativeSize, "negative size " + std::to_string(size));
    WriteVarint32(static_cast<uint32_t>(size));
}

void CompactWriter::WriteStructBegin(std::string_view) {
    // Writes no bytes; it only sets the outer id aside so that the nested fields start again from
    // 0.
    lastFieldStack_.push_back(lastFieldId_);
    lastFieldId_ = 0;
}

void CompactWriter::WriteStructEnd() {
    if (!lastFieldStack_.empty()) {
        lastFieldId_ = lastFieldStack_.back();
        lastFieldStack_.pop_back();
    } else {
        lastFieldId_ = 0;
    }
}

void CompactWriter::WriteFieldHeader(uint8_t compactType, int16_t id) {
    // Computed as int, since the difference of two int16_t ids may not fit in 16 bits.
    int delta = static_cast<int>(id) - static_cast<int>(lastFieldId_);
    // The difference has to fit in the high nibble: after id 2, a String field with id 5 becomes
    // 0x38. Zero is left out because the reader takes a 0 nibble as a sign that the full id
    // follows, so repeated, falling or distant ids use the long form.
    if (delta > 0 && delta <= 15) {
        out_.push_back(static_cast<uint8_t>((delta << 4) | compactType));
    } else {
        out_.push_back(compactType);
        WriteVarint32(I32ToZigzag(id));
    }
    lastFieldId_ = id;
}

void CompactWriter::WriteFieldBegin(std::string_view, ThriftType type, int16_t id) {
    if (type == ThriftType::Bool) {
        // The value travels in the field header; it is written by WriteBool.
        hasPendingBoolField_ = true;
        pendingBoolFieldId_ = id;
        return;
    }
    WriteFieldHeader(ToCompact(type), id);
}

void CompactWriter::WriteFieldStop() {
    // A 0 byte ends the field list. WriteStructEnd does not write it, so callers must do so for
    // each struct.
    out_.push_back(0);
}

void CompactWriter::WriteListBegin(ThriftType elementType, int32_t count) {
    if (count < 0) throw ProtocolError(ProtocolError::NegativeSize, "negative size " + std::to_string(count));
    // Converted before anything is appended, so an unsupported element type throws without leaving
    // a partial header.
    uint8_t type = ToCompact(elementType);
    // Counts up to 14 share the byte with the type, so three I32 values give 0x35. A nibble of 15
    // announces a separate count: twenty give 0xF5 0x14.
    if (count <= 14) {
        out_.push_back(static_cast<uint8_t>((count << 4) | type));
    } else {
        out_.push_back(static_cast<uint8_t>(0xf0 | type));
        WriteVarint32(static_cast<uint32_t>(count));
    }
}

void CompactWriter::WriteSetBegin(ThriftType elementType, int32_t count) {
    WriteListBegin(elementType, count);
}

void CompactWriter::WriteMapBegin(ThriftType keyType, ThriftType valueType, int32_t count) {
    WriteSize(count);
    // The size byte 0 is the whole empty map; the reader expects no type byte after it.
    if (count == 0) {
        return;
    }
    out_.push_back(static_cast<uint8_t>((ToCompact(keyType) << 4) | ToCompact(valueType)));
}

void CompactWriter::WriteBool(bool value) {
    // Inside a field the value replaces the type code, 1 for true and 2 for false. Elsewhere, as
    // in a list, the same codes take a byte each.
    if (hasPendingBoolField_) {
        hasPendingBoolField_ = false;
        WriteFieldHeader(value ? 1 : 2, pendingBoolFieldId_);
        return;
    }
    out_.push_back(value ? 1 : 2);
}

void CompactWriter::WriteByte(int8_t value) {
    out_.push_back(static_cast<uint8_t>(value));
}

void CompactWriter::WriteI16(int16_t value) {
    WriteVarint32(I32ToZigzag(value));
}

void CompactWriter::WriteI32(int32_t value) {
    WriteVarint32(I32ToZigzag(value));
}

void CompactWriter::WriteI64(int64_t value) {
    WriteVarint64(I64ToZigzag(value));
}

void CompactWriter::WriteDouble(double value) {
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    // Lowest byte first, whatever the machine's order: 1.0 gives six 0 bytes, then 0xF0 and 0x3F.
    for (int i = 0; i < 8; ++i) out_.push_back(static_cast<uint8_t>(bits >> (8 * i)));
}

void CompactWriter::WriteString(std::string_view text) {
    // Tested before the cast to int32_t, which could otherwise turn a larger size into a wrong or
    // negative one.
    if (text.size() > 0x7fffffffu) throw ProtocolError(ProtocolError::SizeLimit, "string too long");
    WriteSize(static_cast<int32_t>(text.size()));
    out_.insert(out_.end(), text.begin(), text.end());
}

void CompactWriter::WriteBinary(std::span<const uint8_t> data) {
    if (data.size() > 0x7fffffffu) throw ProtocolError(ProtocolError::SizeLimit, "binary too long");
    WriteSize(static_cast<int32_t>(data.size()));
    out_.insert(out_.end(), data.begin(), data.end());
}

}  // namespace Communication
