#pragma once

#include <cstdint>
#include <vector>

#include "tables/TableBytes.h"

// A loader of one table file.
class AbstractDataBase {
public:
    virtual ~AbstractDataBase() = default;
    // `bytes` may be absent: the table is then left without rows. The table keeps the bytes' owner
    // instead of a copy of the file.
    virtual void Parse(const TableBytes* bytes) = 0;
    // The same from bytes of the caller's, of which the table keeps a copy.
    void ParseData(const std::vector<uint8_t>* bytes) {
        if (bytes == nullptr) return Parse(nullptr);
        const TableBytes copy = TableBytes::Owning(*bytes);
        Parse(&copy);
    }
};
