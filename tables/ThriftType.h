#pragma once

#include <cstdint>

namespace Communication {

// Type codes of the table records, as reported by the protocol reader.
enum class ThriftType : uint8_t {
    Stop = 0,
    Void = 1,
    Bool = 2,
    Byte = 3,
    Double = 4,
    I16 = 6,
    I32 = 8,
    I64 = 10,
    String = 11,
    Struct = 12,
    Map = 13,
    Set = 14,
    List = 15,
    Uuid = 16,
};

}  // namespace Communication
