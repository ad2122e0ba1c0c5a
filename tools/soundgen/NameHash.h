#pragma once

#include <cstdint>
#include <string_view>

// A stable 32-bit hash of a name (FNV-1a), for seeds and stream serials that must not change
// between runs.
class NameHash {
public:
    static constexpr std::uint32_t Of(std::string_view name, std::uint32_t salt = 0) {
        std::uint32_t h = 2166136261u ^ salt;
        for (char c : name) {
            h ^= static_cast<unsigned char>(c);
            h *= 16777619u;
        }
        return h;
    }
};
