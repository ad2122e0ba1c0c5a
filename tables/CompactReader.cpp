/*
 * Decodes Thrift compact data by moving one position forward through a byte span. Variable-length
 * integers are the base: sizes, counts, long field ids and the wider integers are built from them.
 * Field ids are stored as differences, so struct begin and end must be paired to save and restore
 * the previous id. A bool field has its value in the field header, which leaves a pending value
 * that the next ReadBool has to collect. Skip combines the same readers to step over values of any
 * supported type.
 */
#include "tables/CompactReader.h"

#include <cstring>

#include "tables/EndOfDataError.h"
#include "tables/ProtocolError.h"

namespace Communication {

namespace {
// Undoes zigzag, where the lowest bit carries the sign: 4 gives 2, and 3 gives 1 ^ -1 = -2.
int64_t ZigzagToI64(uint64_t n) {
    return static_cast<int64_t>(n >> 1) ^ -static_cast<int64_t>(n & 1);
}
}  // namespace

CompactReader::CompactReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

// Holding a share in `owner` keeps the bytes alive for as long as this reader, or anyone who
// copies SharedBytes, exists.
CompactReader::CompactReader(std::span<const uint8_t> bytes, std::shared_ptr<const void> owner)
    : owner_(std::move(owner)), bytes_(bytes) {}

void CompactReader::IncrementRecursionDepth() {
    // Checked before counting, so a refused level leaves the depth unchanged. With the default
    // limit of 64, the 65th nested level throws.
    if (depth_ >= depthLimit_) throw ProtocolError(ProtocolError::DepthLimit, "Depth limit exceeded");
    ++depth_;
}

void CompactReader::DecrementRecursionDepth() {
    if (depth_ > 0) --depth_;
}

// Takes seven bits per byte, lowest group first, until a byte without the high bit: 0xAC 0x02
// gives 44 + (2 << 7) = 300. It is also reached with no bytes left, where NextByte throws.
uint32_t CompactReader::ReadLongVarint32() {
    uint32_t result = 0;
    for (int shift = 0; shift < 35; shift += 7) {
        uint8_t b = NextByte();
        result |= static_cast<uint32_t>(b & 0x7f) << shift;
        if ((b & 0x80) == 0) return result;
    }
    throw ProtocolError(ProtocolError::InvalidData, "variable-length integer longer than 5 bytes");
}

uint64_t CompactReader::ReadVarint64() {
    uint64_t result = 0;
    // Shifts run from 0 to 63, which allows ten bytes, enough for 64 bits in groups of seven.
    for (int shift = 0; shift < 70; shift += 7) {
        uint8_t b = NextByte();
        result |= static_cast<uint64_t>(b & 0x7f) << shift;
        if ((b & 0x80) == 0) return result;
    }
    throw ProtocolError(ProtocolError::InvalidData, "variable-length integer longer than 10 bytes");
}

int32_t CompactReader::ReadSize() {
    // An unsigned value of 2^31 or more turns negative here and is refused, so callers can cast
    // the result to size_t without getting a huge number.
    auto size = static_cast<int32_t>(ReadVarint32());
    if (size < 0) throw ProtocolError(ProtocolError::NegativeSize, "negative size " + std::to_string(size));
    return size;
}

void CompactReader::ThrowEndOfData() {
    throw EndOfDataError();
}

void CompactReader::ThrowUnknownType(uint8_t compactType) {
    throw ProtocolError(ProtocolError::InvalidData,
                        "unknown compact type " + std::to_string(static_cast<int>(compactType)));
}

void CompactReader::ReadStructBegin() {
    // Ids in a nested struct count from 0 again. If outer field 5 is a struct, its first field may
    // have id 1, and the outer 5 must come back afterwards so that a difference of 1 means field
    // 6.
    lastFieldStack_.push_back(lastFieldId_);
    lastFieldId_ = 0;
}

void CompactReader::ReadStructEnd() {
    if (!lastFieldStack_.empty()) {
        lastFieldId_ = lastFieldStack_.back();
        lastFieldStack_.pop_back();
    } else {
        lastFieldId_ = 0;
    }
}

ListHeader CompactReader::ReadListBegin() {
    uint8_t header = NextByte();
    // The high nibble is the count and the low one the element type: 0x35 is three I32 values. A
    // nibble of 15 means the real count follows as a varint.
    int32_t count = header >> 4;
    if (count == 15) count = ReadSize();
    // Element nibble 0 reads as Stop: records read the announced count with their own element reader,
    // and skipping such a list fails only when it has elements to skip.
    return {ToType(header & 0x0f), count};
}

ListHeader CompactReader::ReadSetBegin() {
    return ReadListBegin();
}

MapHeader CompactReader::ReadMapBegin() {
    int32_t count = ReadSize();
    // An empty map is a single 0 byte with no type byte; reading one here would swallow the start
    // of the next value.
    if (count == 0) return {ThriftType::Stop, ThriftType::Stop, 0};
    // Key type in the high nibble, value type in the low one: 0x58 is I32 to String.
    uint8_t kv = NextByte();
    ThriftType key = ToType(kv >> 4);
    ThriftType value = ToType(kv & 0x0f);
    if (key == ThriftType::Stop || value == ThriftType::Stop)
        throw ProtocolError(ProtocolError::InvalidData, "map of unknown key or value type 0");
    return {key, value, count};
}

bool CompactReader::ReadBool() {
    // A bool field has no byte of its own. The pending value is used once and cleared, so that
    // later bools in a list read their own bytes.
    if (hasPendingBool_) {
        hasPendingBool_ = false;
        return pendingBool_;
    }
    return NextByte() == 1;
}

int8_t CompactReader::ReadByte() {
    return static_cast<int8_t>(NextByte());
}

int64_t CompactReader::ReadI64() {
    return ZigzagToI64(ReadVarint64());
}

double CompactReader::ReadDouble() {
    // Checks all eight bytes up front, because the loop indexes the span directly and moves the
    // position only afterwards.
    Need(8);
    uint64_t bits = 0;
    // Puts the bytes together lowest first by shifting, so the result does not depend on the byte
    // order of the machine.
    for (int i = 0; i < 8; ++i) bits |= static_cast<uint64_t>(bytes_[pos_ + i]) << (8 * i);
    pos_ += 8;
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::string CompactReader::ReadString() {
    int32_t length = ReadSize();
    // Must come before the string is built: a false length then throws instead of causing a large
    // allocation or a read past the end.
    Need(static_cast<size_t>(length));
    std::string text(reinterpret_cast<const char*>(bytes_.data() + pos_), static_cast<size_t>(length));
    pos_ += static_cast<size_t>(length);
    return text;
}

std::string_view CompactReader::ReadStringView() {
    int32_t length = ReadSize();
    Need(static_cast<size_t>(length));
    std::string_view text(reinterpret_cast<const char*>(bytes_.data() + pos_), static_cast<size_t>(length));
    pos_ += static_cast<size_t>(length);
    return text;
}

std::vector<uint8_t> CompactReader::ReadBinary() {
    int32_t length = ReadSize();
    Need(static_cast<size_t>(length));
    std::vector<uint8_t> data(bytes_.begin() + static_cast<std::ptrdiff_t>(pos_),
                              bytes_.begin() + static_cast<std::ptrdiff_t>(pos_ + length));
    pos_ += static_cast<size_t>(length);
    return data;
}

void CompactReader::Skip(ThriftType type) {
    switch (type) {
        case ThriftType::Bool:
            // Goes through ReadBool so that a pending field value is cleared; otherwise the next
            // bool would receive it.
            ReadBool();
            return;
        case ThriftType::Byte:
            ReadByte();
            return;
        case ThriftType::I16:
            ReadI16();
            return;
        case ThriftType::I32:
            ReadI32();
            return;
        case ThriftType::I64:
            ReadI64();
            return;
        case ThriftType::Double:
            ReadDouble();
            return;
        case ThriftType::String: {
            int32_t length = ReadSize();
            Need(static_cast<size_t>(length));
            pos_ += static_cast<size_t>(length);
            return;
        }
        case ThriftType::Uuid:
            Need(16);
            pos_ += 16;
            return;
        case ThriftType::Struct: {
            // Every nested container counts as a level, which bounds the recursion of Skip on
            // deeply nested input.
            IncrementRecursionDepth();
            ReadStructBegin();
            for (;;) {
                FieldHeader field = ReadFieldBegin();
                // The stop header belongs to the struct and has to be consumed before the outer
                // field id is restored.
                if (field.type == ThriftType::Stop) break;
                Skip(field.type);
                ReadFieldEnd();
            }
            ReadStructEnd();
            DecrementRecursionDepth();
            return;
        }
        case ThriftType::List:
        case ThriftType::Set: {
            IncrementRecursionDepth();
            ListHeader list = ReadListBegin();
            for (int32_t i = 0; i < list.count; ++i) Skip(list.elementType);
            ReadListEnd();
            DecrementRecursionDepth();
            return;
        }
        case ThriftType::Map: {
            IncrementRecursionDepth();
            MapHeader map = ReadMapBegin();
            for (int32_t i = 0; i < map.count; ++i) {
                Skip(map.keyType);
                Skip(map.valueType);
            }
            ReadMapEnd();
            DecrementRecursionDepth();
            return;
        }
        // Stop lands here too, for example as the element type of a non-empty list whose type
        // nibble is 0.
        default:
            throw ProtocolError(ProtocolError::InvalidData,
                                "cannot skip type " + std::to_string(static_cast<int>(type)));
    }
}

}  // namespace Communication
