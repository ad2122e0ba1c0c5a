#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tables/DepthGuard.h"
#include "tables/ProtocolError.h"
#include "tables/TableStruct.h"

// A table file's one struct: field 1 "Data", required, the rows in file order. The table holds its rows
// by value: a row's address holds until the rows are changed or read again.
template <class RowType>
class ConfigTable : public Communication::TableStruct {
public:
    using Row = RowType;
    using RowList = std::vector<Row>;

    ConfigTable() = default;
    explicit ConfigTable(RowList data) : _data(std::move(data)) {}

    // The rows; empty while the table has not been read.
    const RowList& Data() const {
        static const RowList kEmpty;
        return _data ? *_data : kEmpty;
    }
    // One row, as callers that look rows up get it: to read, or to change in place.
    Row* RowAt(size_t index) const { return const_cast<Row*>(&Data()[index]); }
    RowList& MutableData() {
        ++_revision;
        if (!_data) _data.emplace();
        return *_data;
    }
    void SetData(RowList data) {
        ++_revision;
        _data = std::move(data);
    }
    // Changes with every hand-out of the rows for changing and every read, so that an index over
    // them can tell it is out of date.
    uint64_t Revision() const { return _revision; }
    bool HasData() const { return _data.has_value(); }

    void Read(Communication::CompactReader& iprot) override {
        using namespace Communication;
        DepthGuard<CompactReader> guard(iprot);
        bool isset_data = false;
        iprot.ReadStructBegin();
        for (;;) {
            FieldHeader field = iprot.ReadFieldBegin();
            if (field.type == ThriftType::Stop) break;
            if (field.id == 1 && field.type == ThriftType::List) {
                ++_revision;
                _data.emplace();
                isset_data = true;
                ListHeader list = iprot.ReadListBegin();
                // Every row takes at least one byte (its stop field).
                _data->reserve(std::min(static_cast<size_t>(list.count), iprot.Remaining()));
                for (int32_t i = 0; i < list.count; ++i) {
                    Row& row = _data->emplace_back();
                    try {
                        row.Read(iprot);
                    } catch (...) {
                        _data->pop_back();  // a row cut short is not kept
                        throw;
                    }
                    row.KeepBytes(iprot.SharedBytes());
                }
                iprot.ReadListEnd();
            } else {
                iprot.Skip(field.type);
            }
            iprot.ReadFieldEnd();
        }
        iprot.ReadStructEnd();
        if (!isset_data) throw ProtocolError(ProtocolError::InvalidData, "");
    }

    void Write(Communication::CompactWriter& oprot) const override {
        using namespace Communication;
        DepthGuard<CompactWriter> guard(oprot);
        oprot.WriteStructBegin(TableName());
        const RowList& rows = Data();
        oprot.WriteFieldBegin("Data", ThriftType::List, 1);
        oprot.WriteListBegin(ThriftType::Struct, static_cast<int32_t>(rows.size()));
        for (const auto& row : rows) row.Write(oprot);
        oprot.WriteListEnd();
        oprot.WriteFieldEnd();
        oprot.WriteFieldStop();
        oprot.WriteStructEnd();
    }

    std::string ToString() const override {
        return TableName() + "(, Data: List(" + std::to_string(Data().size()) + "))";
    }

protected:
    virtual std::string TableName() const = 0;

private:
    std::optional<RowList> _data;
    uint64_t _revision = 0;
};
