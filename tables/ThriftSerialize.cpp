/*
 * Connects TableStruct records to the compact reader and writer, tying the source bytes to the
 * record where an owner is known.
 */
#include "tables/ThriftSerialize.h"

#include <memory>

namespace Communication {

void ThriftSerialize::DeSerialize(TableStruct& tbase, const TableBytes& bytes) {
    // The owner is kept before reading starts, so texts already read still have their bytes if
    // Read throws.
    tbase.KeepBytes(bytes.owner);
    CompactReader reader(bytes.bytes, bytes.owner);
    tbase.Read(reader);
}

void ThriftSerialize::DeSerialize(TableStruct* tbase, const std::vector<uint8_t>* bytes) {
    if (tbase == nullptr || bytes == nullptr) return;
    DeSerialize(*tbase, TableBytes::Owning(*bytes));
}

void ThriftSerialize::DeSerialize(TableStruct& tbase, std::span<const uint8_t> bytes) {
    CompactReader reader(bytes);
    tbase.Read(reader);
}

std::optional<std::vector<uint8_t>> ThriftSerialize::Serialize(const TableStruct* tbase) {
    if (tbase == nullptr) return std::nullopt;
    CompactWriter writer;
    tbase->Write(writer);
    return writer.TakeBytes();
}

}  // namespace Communication
