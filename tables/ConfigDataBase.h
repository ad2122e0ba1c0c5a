#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "tables/AbstractDataBase.h"
#include "tables/RowIndex.h"
#include "tables/ThriftSerialize.h"

// A loader over a table of rows with an `Id`: decodes the file and finds rows by id in file order.
template <class Table>
class ConfigDataBase : public AbstractDataBase {
public:
    using Row = typename Table::Row;

    // Replaces the table with a new one and decodes `bytes` into it; errors pass on, and the rows
    // read before an error stay.
    void Parse(const TableBytes* bytes) override {
        m_Data = std::make_unique<Table>();
        try {
            if (bytes != nullptr) Communication::ThriftSerialize::DeSerialize(*m_Data, *bytes);
        } catch (...) {
            index_.Build(*m_Data);
            throw;
        }
        index_.Build(*m_Data);
    }

    // The table; none before the first ParseData.
    Table* GetData() const { return m_Data.get(); }

    // The first row with this id, or none.
    Row* GetData(int32_t iID) const {
        if (!m_Data) return nullptr;
        return index_.Find(*m_Data, iID);
    }

protected:
    std::unique_ptr<Table> m_Data;

private:
    mutable RowIndex<Table> index_;
};
