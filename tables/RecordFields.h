#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tables/CompactReader.h"
#include "tables/CompactWriter.h"
#include "tables/TableString.h"
#include "tables/ThriftType.h"

// One-line field reads and writes for the table records. A record's Read calls ReadField once per
// known field id; its Write calls WriteField once per field, in id order.
namespace Communication {

// Wire type and value coding of one field value type.
template <class T>
struct FieldCodec;

template <>
struct FieldCodec<int32_t> {
    static constexpr ThriftType kType = ThriftType::I32;
    static int32_t Read(CompactReader& iprot) { return iprot.ReadI32(); }
    static void Write(CompactWriter& oprot, int32_t value) { oprot.WriteI32(value); }
};

template <>
struct FieldCodec<int8_t> {
    static constexpr ThriftType kType = ThriftType::Byte;
    static int8_t Read(CompactReader& iprot) { return iprot.ReadByte(); }
    static void Write(CompactWriter& oprot, int8_t value) { oprot.WriteByte(value); }
};

template <>
struct FieldCodec<bool> {
    static constexpr ThriftType kType = ThriftType::Bool;
    static bool Read(CompactReader& iprot) { return iprot.ReadBool(); }
    static void Write(CompactWriter& oprot, bool value) { oprot.WriteBool(value); }
};

template <>
struct FieldCodec<std::string> {
    static constexpr ThriftType kType = ThriftType::String;
    static std::string Read(CompactReader& iprot) { return iprot.ReadString(); }
    static void Write(CompactWriter& oprot, const std::string& value) { oprot.WriteString(value); }
};

// Lists are written with their element type; on reading, the announced element type is not checked.
template <class T>
struct FieldCodec<std::vector<T>> {
    static constexpr ThriftType kType = ThriftType::List;
    static void Write(CompactWriter& oprot, const std::vector<T>& value) {
        oprot.WriteListBegin(FieldCodec<T>::kType, static_cast<int32_t>(value.size()));
        for (const auto& element : value) FieldCodec<T>::Write(oprot, element);
        oprot.WriteListEnd();
    }
};

// Reads one struct, handing every field before the stop field to `readField`, which must read or
// skip the field's value.
template <class ReadOneField>
void ReadStruct(CompactReader& iprot, ReadOneField&& readField) {
    iprot.ReadStructBegin();
    for (;;) {
        FieldHeader field = iprot.ReadFieldBegin();
        if (field.type == ThriftType::Stop) break;
        readField(static_cast<const FieldHeader&>(field));
        iprot.ReadFieldEnd();
    }
    iprot.ReadStructEnd();
}

// Reads a scalar or string field into `value` and sets `isset`, or skips it when the wire type differs.
template <class T>
void ReadField(CompactReader& iprot, const FieldHeader& field, T& value, bool& isset) {
    if (field.type != FieldCodec<T>::kType) {
        iprot.Skip(field.type);
        return;
    }
    value = FieldCodec<T>::Read(iprot);
    isset = true;
}

template <class T>
void ReadField(CompactReader& iprot, const FieldHeader& field, std::optional<T>& value, bool& isset) {
    if (field.type != FieldCodec<T>::kType) {
        iprot.Skip(field.type);
        return;
    }
    value = FieldCodec<T>::Read(iprot);
    isset = true;
}

// A text field: a view into the reader's bytes when it shares them (the record or its table keeps
// them), else a copy.
inline void ReadField(CompactReader& iprot, const FieldHeader& field, TableString& value, bool& isset) {
    if (field.type != ThriftType::String) {
        iprot.Skip(field.type);
        return;
    }
    if (iprot.SharedBytes())
        value.SetView(iprot.ReadStringView());
    else
        value = iprot.ReadString();
    isset = true;
}

// A list field replaces any earlier value and counts as present before its elements are read, so a
// list cut short keeps the elements read so far.
template <class T>
void ReadField(CompactReader& iprot, const FieldHeader& field, std::optional<std::vector<T>>& value,
               bool& isset) {
    if (field.type != ThriftType::List) {
        iprot.Skip(field.type);
        return;
    }
    value.emplace();
    isset = true;
    ListHeader list = iprot.ReadListBegin();
    // Every element takes at least one byte.
    value->reserve(std::min(static_cast<size_t>(list.count), iprot.Remaining()));
    for (int32_t i = 0; i < list.count; ++i) value->push_back(FieldCodec<T>::Read(iprot));
    iprot.ReadListEnd();
}

// Writes a field that is always present.
template <class T>
void WriteField(CompactWriter& oprot, std::string_view name, int16_t id, const T& value) {
    oprot.WriteFieldBegin(name, FieldCodec<T>::kType, id);
    FieldCodec<T>::Write(oprot, value);
    oprot.WriteFieldEnd();
}

// Writes an optional field only when it is present.
template <class T>
void WriteField(CompactWriter& oprot, std::string_view name, int16_t id, const T& value, bool isset) {
    if (isset) WriteField(oprot, name, id, value);
}

template <class T>
void WriteField(CompactWriter& oprot, std::string_view name, int16_t id, const std::optional<T>& value,
                bool isset) {
    if (isset && value.has_value()) WriteField(oprot, name, id, *value);
}

inline void WriteField(CompactWriter& oprot, std::string_view name, int16_t id, const TableString& value,
                       bool isset) {
    if (isset && value.has_value()) WriteField(oprot, name, id, *value);
}

}  // namespace Communication
