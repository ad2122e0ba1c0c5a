#pragma once

#include <cstdint>
#include <vector>

// A loader of one table file.
class AbstractDataBase {
public:
    virtual ~AbstractDataBase() = default;
    // `bytes` may be absent: the table is then left without rows.
    virtual void ParseData(const std::vector<uint8_t>* bytes) = 0;
};
