#pragma once

#include <string>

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
};

}  // namespace Communication
