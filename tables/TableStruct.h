#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tables/CompactReader.h"
#include "tables/CompactWriter.h"

namespace Communication {

// A record or table that reads and writes itself in the compact protocol.
class TableStruct {
public:
    virtual ~TableStruct() = default;
    virtual std::string ToString() const = 0;
    virtual void Read(CompactReader& iprot) = 0;
    virtual void Write(CompactWriter& oprot) const = 0;

    // Keeps the bytes it was read from alive with it: its texts may still look into them.
    void KeepBytes(const std::shared_ptr<const void>& owner) { readFrom_ = owner; }

private:
    std::shared_ptr<const void> readFrom_;
};

}  // namespace Communication
