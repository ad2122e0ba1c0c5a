#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "tables/TableBytes.h"
#include "tables/TableStruct.h"

namespace Communication {

// Decodes and encodes table files: the compact-protocol encoding of one record or table, no header.
class ThriftSerialize {
public:
    // Reads `bytes` into `tbase`, which keeps their owner (its texts look into them). Decoding errors
    // propagate (ProtocolError, EndOfDataError); whatever was read before the error stays in `tbase`.
    static void DeSerialize(TableStruct& tbase, const TableBytes& bytes);
    // The same from bytes of the caller's, of which `tbase` keeps a copy; nothing happens when either
    // is absent.
    static void DeSerialize(TableStruct* tbase, const std::vector<uint8_t>* bytes);
    static void DeSerialize(TableStruct& tbase, std::span<const uint8_t> bytes);

    // The encoding of `tbase`; absent for an absent `tbase`.
    static std::optional<std::vector<uint8_t>> Serialize(const TableStruct* tbase);
};

}  // namespace Communication
