#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The first two values of a slot file, the leader and the day, read without reading the rest: what
// the title screen shows beside a slot when the settings cannot say.
struct SlotHeader {
    int LaderIndex = 0;
    int day = 0;

    // None when the file is missing, shorter than the two values, larger than any run writes, or
    // holds a leader or day out of range.
    static std::optional<SlotHeader> Read(const std::string& path);
    // Larger than any run can write: such a slot file is damaged and is never read whole.
    static constexpr std::uintmax_t kMaxSlotBytes = 8u << 20;
    static bool TooLarge(const std::string& path);
};
