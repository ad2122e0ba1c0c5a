#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "tables/RowIdChanges.h"

// Where the first row of each id stands in a table, so that a lookup by id does not scan the rows.
// Built after a decode; a table whose rows were handed out for changing since then, or after any row
// took another id, is indexed again on the next lookup.
template <class Table>
class RowIndex {
public:
    using Row = typename Table::Row;

    void Build(const Table& table) {
        const auto& rows = table.Data();
        positions_.clear();
        positions_.reserve(rows.size());
        for (size_t i = 0; i < rows.size(); ++i) positions_.emplace_back(rows[i].Id(), i);
        // By id, the earliest row of an id first (tables mostly come in id order already); then one
        // entry per id.
        if (!std::is_sorted(positions_.begin(), positions_.end()))
            std::sort(positions_.begin(), positions_.end());
        positions_.erase(std::unique(positions_.begin(), positions_.end(),
                                     [](const Entry& a, const Entry& b) { return a.first == b.first; }),
                         positions_.end());
        revision_ = table.Revision();
        idChanges_ = RowIdChanges::Count();
        count_ = rows.size();
        built_ = true;
    }

    // The first row with this id, or none.
    Row* Find(const Table& table, int32_t id) {
        if (!built_ || revision_ != table.Revision() || idChanges_ != RowIdChanges::Count() ||
            count_ != table.Data().size())
            Build(table);
        auto it = std::lower_bound(positions_.begin(), positions_.end(), id,
                                   [](const Entry& e, int32_t key) { return e.first < key; });
        if (it == positions_.end() || it->first != id) return nullptr;
        return table.RowAt(it->second);
    }

private:
    using Entry = std::pair<int32_t, size_t>;
    std::vector<Entry> positions_;
    uint64_t revision_ = 0;
    uint64_t idChanges_ = 0;
    size_t count_ = 0;
    bool built_ = false;
};
