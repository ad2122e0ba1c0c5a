/*
 * Splits each value into four bytes, lowest first, so 513 is stored as 1, 2, 0, 0, the order
 * SaveReader expects.
 */
#include "world/SaveWriter.h"

void SaveWriter::Write(int32_t value) {
    uint32_t u = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<uint8_t>((u >> (8 * i)) & 0xFFu));
}
