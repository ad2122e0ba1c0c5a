/*
 * Pins down the compact Thrift encoding from both sides: the bytes CompactWriter produces and what
 * CompactReader makes of them. Valid data is written and read back in the same order, usually
 * ending with a check that nothing remains. Damaged or hostile-sized input must end in an
 * exception: EndOfDataError when bytes run out, ProtocolError with a specific code when the
 * encoding itself is wrong. Both classes keep state between calls, such as the last field id and
 * the nesting depth, so the order of calls matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "tables/CompactReader.h"
#include "tables/CompactWriter.h"
#include "tables/EndOfDataError.h"
#include "tables/ProtocolError.h"

using namespace Communication;

namespace {

using Bytes = std::vector<uint8_t>;

// Runs one read on fresh input and turns a ProtocolError into its code. A read that finishes
// normally gives -1, so a missing error shows up as a mismatch in the caller. The callback is a
// plain function pointer, so only lambdas without captures fit.
int ProtocolCodeOf(const Bytes& bytes, void (*read)(CompactReader&)) {
    CompactReader reader(bytes);
    try {
        read(reader);
    } catch (const ProtocolError& e) {
        return e.Code();
    }
    return -1;
}

}  // namespace

TEST(CompactProtocol, IntegersUseZigzagVarints) {
    struct Case {
        int32_t value;
        Bytes encoded;
    };
    // Zigzag maps small values of either sign to small unsigned ones: -1 becomes 1 and 1 becomes
    // 2. A varint byte carries seven bits, so -64 (127) still fits in one byte while 64 (128)
    // needs two. The two limits need all five bytes.
    const Case cases[] = {
        {0, {0x00}},
        {-1, {0x01}},
        {1, {0x02}},
        {-64, {0x7f}},
        {64, {0x80, 0x01}},
        {std::numeric_limits<int32_t>::max(), {0xfe, 0xff, 0xff, 0xff, 0x0f}},
        {std::numeric_limits<int32_t>::min(), {0xff, 0xff, 0xff, 0xff, 0x0f}},
    };
    for (const auto& c : cases) {
        CompactWriter writer;
        writer.WriteI32(c.value);
        EXPECT_EQ(writer.Bytes(), c.encoded) << c.value;
        CompactReader reader(c.encoded);
        EXPECT_EQ(reader.ReadI32(), c.value);
        EXPECT_EQ(reader.Remaining(), 0u);
    }
}

TEST(CompactProtocol, EveryValueTypeRoundTrips) {
    // Uses the extremes of the integer types, where a lost sign or a narrow shift would show.
    CompactWriter writer;
    writer.WriteByte(-128);
    writer.WriteI16(-32768);
    writer.WriteI64(std::numeric_limits<int64_t>::min());
    writer.WriteI64(std::numeric_limits<int64_t>::max());
    writer.WriteDouble(-2.5);
    writer.WriteString("防御\\n");
    // Contains a zero byte in the middle, so a reader that stopped at zero would return too
    // little.
    writer.WriteBinary(Bytes{0, 255, 7});
    // Outside a struct field there is no header to hold the value, so these bools take a byte of
    // their own.
    writer.WriteBool(true);
    writer.WriteBool(false);

    // The values carry no type tags here, so the reads must follow the writes exactly.
    CompactReader reader(writer.Bytes());
    EXPECT_EQ(reader.ReadByte(), -128);
    EXPECT_EQ(reader.ReadI16(), -32768);
    EXPECT_EQ(reader.ReadI64(), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(reader.ReadI64(), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(reader.ReadDouble(), -2.5);
    EXPECT_EQ(reader.ReadString(), "防御\\n");
    EXPECT_EQ(reader.ReadBinary(), (Bytes{0, 255, 7}));
    EXPECT_TRUE(reader.ReadBool());
    EXPECT_FALSE(reader.ReadBool());
    EXPECT_EQ(reader.Remaining(), 0u);
}

TEST(CompactProtocol, FieldHeadersUseDeltasAndLongFormAndCarryBools) {
    // A field id is written as the distance from the previous one when that is 1 to 15, sharing a
    // byte with the type. Otherwise the type byte is followed by the full id as a zigzag varint:
    // 300 becomes 600, written as d8 04.
    CompactWriter writer;
    writer.WriteStructBegin("S");
    writer.WriteFieldBegin("a", ThriftType::I32, 1);  // delta 1
    writer.WriteI32(5);
    writer.WriteFieldBegin("b", ThriftType::String, 16);  // delta 15: still short form
    writer.WriteString("x");
    writer.WriteFieldBegin("c", ThriftType::I32, 300);  // long form
    writer.WriteI32(-2);
    writer.WriteFieldBegin("d", ThriftType::Bool, 2);  // going down: long form
    writer.WriteBool(true);
    writer.WriteFieldBegin("e", ThriftType::Bool, 3);
    writer.WriteBool(false);
    writer.WriteFieldStop();
    writer.WriteStructEnd();

    // The two bool fields have no value bytes: true and false are separate type codes in the
    // header. The last one is 0x12, delta 1 with the code for false, directly followed by the stop
    // byte.
    const Bytes expected = {0x15, 0x0a, 0xf8, 0x01, 'x', 0x05, 0xd8, 0x04, 0x03, 0x01, 0x04, 0x12, 0x00};
    EXPECT_EQ(writer.Bytes(), expected);

    CompactReader reader(writer.Bytes());
    reader.ReadStructBegin();
    struct Want {
        ThriftType type;
        int16_t id;
    };
    const Want wants[] = {{ThriftType::I32, 1},
                          {ThriftType::String, 16},
                          {ThriftType::I32, 300},
                          {ThriftType::Bool, 2},
                          {ThriftType::Bool, 3}};
    // Headers and values alternate, and the value must be read before the next header. The reader
    // adds each short delta to the last id, so one wrong id would shift the following short-form
    // ones.
    FieldHeader f = reader.ReadFieldBegin();
    ASSERT_EQ(f.type, wants[0].type);
    EXPECT_EQ(f.id, 1);
    EXPECT_EQ(reader.ReadI32(), 5);
    f = reader.ReadFieldBegin();
    EXPECT_EQ(f.id, wants[1].id);
    EXPECT_EQ(reader.ReadString(), "x");
    f = reader.ReadFieldBegin();
    EXPECT_EQ(f.id, wants[2].id);
    EXPECT_EQ(reader.ReadI32(), -2);
    f = reader.ReadFieldBegin();
    EXPECT_EQ(f.type, wants[3].type);
    EXPECT_EQ(f.id, wants[3].id);
    // Comes from the field header just read and consumes no further input.
    EXPECT_TRUE(reader.ReadBool());
    f = reader.ReadFieldBegin();
    EXPECT_EQ(f.id, wants[4].id);
    EXPECT_FALSE(reader.ReadBool());
    EXPECT_EQ(reader.ReadFieldBegin().type, ThriftType::Stop);
    reader.ReadStructEnd();
    EXPECT_EQ(reader.Remaining(), 0u);
}

// Writer and reader must both remember the outer struct's last field id while an inner struct
// counts its own.
TEST(CompactProtocol, NestedStructsRestoreTheOuterFieldId) {
    CompactWriter writer;
    writer.WriteStructBegin("outer");
    writer.WriteFieldBegin("inner", ThriftType::Struct, 5);
    writer.WriteStructBegin("inner");
    writer.WriteFieldBegin("x", ThriftType::I32, 9);
    writer.WriteI32(1);
    writer.WriteFieldStop();
    writer.WriteStructEnd();
    writer.WriteFieldBegin("y", ThriftType::I32, 6);  // delta from 5, not from 9
    writer.WriteI32(2);
    writer.WriteFieldStop();
    writer.WriteStructEnd();
    // The stream ends with the header of "y", its value and the outer stop byte, so the header is
    // third from the end. 0x15 is delta 1 with type I32. Had the id stayed at 9, going down to 6
    // would have needed the long form.
    EXPECT_EQ(writer.Bytes()[writer.Bytes().size() - 3], 0x15);

    CompactReader reader(writer.Bytes());
    reader.ReadStructBegin();
    EXPECT_EQ(reader.ReadFieldBegin().id, 5);
    // Skipping a struct has to restore the last id to 5 just as reading it would, or the delta of
    // 1 would not give 6.
    reader.Skip(ThriftType::Struct);
    FieldHeader y = reader.ReadFieldBegin();
    EXPECT_EQ(y.id, 6);
    EXPECT_EQ(reader.ReadI32(), 2);
}

TEST(CompactProtocol, ContainerHeadersShortAndLong) {
    struct Case {
        int32_t count;
        size_t headerBytes;
    };
    // Counts up to 14 share the header byte with the element type. 15 marks the long form, so a
    // count of 15 itself needs a second byte, and 200 needs two varint bytes after the first.
    for (const Case c : {Case{0, 1}, Case{14, 1}, Case{15, 2}, Case{200, 3}}) {
        CompactWriter writer;
        writer.WriteListBegin(ThriftType::I32, c.count);
        EXPECT_EQ(writer.Bytes().size(), c.headerBytes) << c.count;
        for (int32_t i = 0; i < c.count; ++i) writer.WriteI32(i);
        CompactReader reader(writer.Bytes());
        ListHeader list = reader.ReadListBegin();
        EXPECT_EQ(list.elementType, ThriftType::I32);
        ASSERT_EQ(list.count, c.count);
        for (int32_t i = 0; i < c.count; ++i) EXPECT_EQ(reader.ReadI32(), i);
        EXPECT_EQ(reader.Remaining(), 0u);
    }

    CompactWriter writer;
    writer.WriteMapBegin(ThriftType::I32, ThriftType::Struct, 0);
    writer.WriteMapBegin(ThriftType::String, ThriftType::I64, 2);
    // An empty map is a single zero byte without types, so only its count can be checked on
    // reading. The second map writes its count, then one byte with the key type in the high half
    // and the value type in the low half.
    EXPECT_EQ(writer.Bytes(), (Bytes{0x00, 0x02, 0x86}));
    CompactReader reader(writer.Bytes());
    EXPECT_EQ(reader.ReadMapBegin().count, 0);
    MapHeader map = reader.ReadMapBegin();
    EXPECT_EQ(map.count, 2);
    EXPECT_EQ(map.keyType, ThriftType::String);
    EXPECT_EQ(map.valueType, ThriftType::I64);
}

TEST(CompactProtocol, SkipConsumesExactlyOneValueOfEveryType) {
    // Covers scalars, a map holding a list, a set and a nested struct, because Skip has to recurse
    // through containers with the right element types.
    CompactWriter writer;
    writer.WriteStructBegin("s");
    writer.WriteFieldBegin("b", ThriftType::Bool, 1);
    writer.WriteBool(true);
    writer.WriteFieldBegin("y", ThriftType::Byte, 2);
    writer.WriteByte(3);
    writer.WriteFieldBegin("h", ThriftType::I16, 3);
    writer.WriteI16(300);
    writer.WriteFieldBegin("l", ThriftType::I64, 4);
    writer.WriteI64(1LL << 40);
    writer.WriteFieldBegin("d", ThriftType::Double, 5);
    writer.WriteDouble(1.5);
    writer.WriteFieldBegin("s", ThriftType::String, 6);
    writer.WriteString("abc");
    writer.WriteFieldBegin("m", ThriftType::Map, 7);
    writer.WriteMapBegin(ThriftType::String, ThriftType::List, 1);
    writer.WriteString("k");
    writer.WriteListBegin(ThriftType::Bool, 2);
    writer.WriteBool(true);
    writer.WriteBool(false);
    writer.WriteFieldBegin("set", ThriftType::Set, 8);
    writer.WriteSetBegin(ThriftType::Double, 1);
    writer.WriteDouble(2.0);
    writer.WriteFieldBegin("st", ThriftType::Struct, 9);
    writer.WriteStructBegin("inner");
    writer.WriteFieldBegin("u", ThriftType::Uuid, 1);
    // A UUID has no length prefix. It is sixteen raw bytes, written here one at a time.
    for (int i = 0; i < 16; ++i) writer.WriteByte(static_cast<int8_t>(i));
    writer.WriteFieldStop();
    writer.WriteStructEnd();
    writer.WriteFieldStop();
    writer.WriteStructEnd();
    writer.WriteI32(77);  // a marker after the struct

    CompactReader reader(writer.Bytes());
    reader.Skip(ThriftType::Struct);
    // The marker reads as 77 only if Skip stopped exactly at the end of the struct; one byte more
    // or less would give another value or an error.
    EXPECT_EQ(reader.ReadI32(), 77);
    EXPECT_EQ(reader.Remaining(), 0u);
    // Each nesting level entered during the skip must have been left again, otherwise later reads
    // would reach the depth limit early.
    EXPECT_EQ(reader.RecursionDepth(), 0);
}

TEST(CompactProtocol, EveryTruncationIsEndOfDataNeverAReadPastTheEnd) {
    CompactWriter writer;
    writer.WriteStructBegin("s");
    writer.WriteFieldBegin("s", ThriftType::String, 1);
    writer.WriteString("abcdef");
    writer.WriteFieldBegin("l", ThriftType::List, 2);
    writer.WriteListBegin(ThriftType::I64, 2);
    // Zigzag turns this into a 51-bit number that takes eight bytes, so several of the cuts fall
    // inside a varint.
    writer.WriteI64(-1LL << 50);
    writer.WriteI64(3);
    writer.WriteFieldBegin("d", ThriftType::Double, 3);
    writer.WriteDouble(1.0);
    writer.WriteFieldBegin("m", ThriftType::Map, 4);
    writer.WriteMapBegin(ThriftType::I32, ThriftType::String, 1);
    writer.WriteI32(1);
    writer.WriteString("v");
    writer.WriteFieldStop();
    writer.WriteStructEnd();
    const Bytes& full = writer.Bytes();
    // Starts at length 0 and stops one short of the full size. Even the longest prefix lacks the
    // final stop byte, so all of them must throw.
    for (size_t length = 0; length < full.size(); ++length) {
        // A copy of exactly `length` bytes, so that a sanitizer sees any over-read.
        Bytes prefix(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(length));
        CompactReader reader(prefix);
        EXPECT_THROW(reader.Skip(ThriftType::Struct), EndOfDataError) << "length " << length;
    }
    // The counterpart to the loop: the complete buffer must be accepted, so the exceptions above
    // come from the cuts and not from the data.
    CompactReader reader(full);
    reader.Skip(ThriftType::Struct);
    EXPECT_EQ(reader.Remaining(), 0u);
}

TEST(CompactProtocol, AnnouncedLengthsAreCheckedBeforeAnythingIsAllocated) {
    // 2 GiB - 1 announced, three bytes present.
    const Bytes hugeString = {0xff, 0xff, 0xff, 0xff, 0x07, 'a', 'b', 'c'};
    // A separate reader for each attempt, so that the position left by a failed read cannot
    // influence the next one. The length must be compared with what remains on all three routes.
    CompactReader a(hugeString);
    EXPECT_THROW(a.ReadString(), EndOfDataError);
    CompactReader b(hugeString);
    EXPECT_THROW(b.ReadBinary(), EndOfDataError);
    CompactReader c(hugeString);
    EXPECT_THROW(c.Skip(ThriftType::String), EndOfDataError);

    // A list announcing a billion elements with nothing behind it.
    const Bytes hugeList = {0xf5, 0x80, 0x80, 0x80, 0x80, 0x04};
    // Even an I32 needs at least one byte, so a billion of them cannot fit in the zero bytes that
    // remain.
    CompactReader d(hugeList);
    EXPECT_THROW(d.Skip(ThriftType::List), EndOfDataError);
}

TEST(CompactProtocol, BadEncodingsAreProtocolErrors) {
    struct Case {
        const char* what;
        Bytes bytes;
        void (*read)(CompactReader&);
        int code;
    };
    // Sizes are plain varints without zigzag, so ff ff ff ff 0f has all 32 bits set and reads as
    // -1 when taken as signed. The varint case keeps the continuation bit set in its fifth byte,
    // more than a 32-bit value may use. The last case has no bytes at all: the type must be
    // rejected before the reader looks for data.
    const Case cases[] = {
        {"negative string length",
         {0xff, 0xff, 0xff, 0xff, 0x0f},
         [](CompactReader& r) { r.ReadString(); },
         ProtocolError::NegativeSize},
        {"negative list size",
         {0xf5, 0xff, 0xff, 0xff, 0xff, 0x0f},
         [](CompactReader& r) { r.ReadListBegin(); },
         ProtocolError::NegativeSize},
        {"negative map size",
         {0xff, 0xff, 0xff, 0xff, 0x0f},
         [](CompactReader& r) { r.ReadMapBegin(); },
         ProtocolError::NegativeSize},
        {"varint over five bytes",
         {0x80, 0x80, 0x80, 0x80, 0x80, 0x01},
         [](CompactReader& r) { r.ReadI32(); },
         ProtocolError::InvalidData},
        {"unknown field type 14",
         {0x1e},
         [](CompactReader& r) { r.ReadFieldBegin(); },
         ProtocolError::InvalidData},
        {"unknown list element type",
         {0x1f},
         [](CompactReader& r) { r.ReadListBegin(); },
         ProtocolError::InvalidData},
        {"skip of a stop type",
         {},
         [](CompactReader& r) { r.Skip(ThriftType::Stop); },
         ProtocolError::InvalidData},
    };
    for (const auto& c : cases) EXPECT_EQ(ProtocolCodeOf(c.bytes, c.read), c.code) << c.what;
}

TEST(CompactProtocol, DepthLimitIsSixtyFourAndSkipCountsNesting) {
    CompactReader reader(Bytes{});
    // Exactly 64 levels are allowed. The 65th call throws, and the check after the catch shows
    // that the refused level was not counted.
    for (int i = 0; i < 64; ++i) reader.IncrementRecursionDepth();
    try {
        reader.IncrementRecursionDepth();
        // Reached only if nothing was thrown; FAIL then leaves the test.
        FAIL() << "no depth error";
    } catch (const ProtocolError& e) {
        EXPECT_EQ(e.Code(), ProtocolError::DepthLimit);
        EXPECT_EQ(e.Message(), "Depth limit exceeded");
    }
    EXPECT_EQ(reader.RecursionDepth(), 64);

    // Builds lists nested to the given depth, which must be at least 1. Depth 64 is 63 bytes of
    // 0x19 followed by 0x05, so the data is well formed and only its nesting can be at fault.
    auto nestedLists = [](int depth) {
        Bytes bytes(static_cast<size_t>(depth - 1), 0x19);  // a list of one list
        bytes.push_back(0x05);                              // innermost: empty list of i32
        return bytes;
    };
    const Bytes atLimit = nestedLists(64);
    CompactReader ok(atLimit);
    EXPECT_NO_THROW(ok.Skip(ThriftType::List));
    // The depth is unwound completely after 64 levels, so the same reader could start again from
    // zero.
    EXPECT_EQ(ok.RecursionDepth(), 0);
    const Bytes deep = nestedLists(65);
    EXPECT_EQ(ProtocolCodeOf(deep, [](CompactReader& r) { r.Skip(ThriftType::List); }),
              ProtocolError::DepthLimit);
}

TEST(CompactProtocol, WriterRefusesNegativeSizes) {
    CompactWriter writer;
    // The writer refuses what the reader would reject as NegativeSize, so such a header does not
    // get into the output.
    EXPECT_THROW(writer.WriteListBegin(ThriftType::I32, -1), ProtocolError);
    EXPECT_THROW(writer.WriteMapBegin(ThriftType::I32, ThriftType::I32, -1), ProtocolError);
}
