#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>

// Where the first row of each id stands in a table, so that a lookup by id does not scan the rows.
// Built after a decode; a table whose rows were handed out for changing since then is indexed again
// on the next lookup.
template <class Table>
class RowIndex {
public:
    using Row = typename Table::Row;

    void Build(const Table& table) {
        positions_.clear();
        const auto& rows = table.Data();
        positions_.reserve(rows.size());
        for (size_t i = 0; i < rows.size(); ++i) positions_.try_emplace(rows[i]->Id(), i);
        revision_ = table.Revision();
        count_ = rows.size();
        built_ = true;
    }

    // The first row with this id, or none.
    Row* Find(const Table& table, int32_t id) {
        if (!built_ || revision_ != table.Revision() || count_ != table.Data().size()) Build(table);
        auto it = positions_.find(id);
        if (it == positions_.end()) return nullptr;
        return table.Data()[it->second].get();
    }

private:
    std::unordered_map<int32_t, size_t> positions_;
    uint64_t revision_ = 0;
    size_t count_ = 0;
    bool built_ = false;
};
