#pragma once

#include <string>

namespace engine {

// Finds the font file for a family through fontconfig, at run time.
class FontLocator {
public:
    // The CJK family the game's texts need.
    static constexpr const char* kDefaultFamily = "WenQuanYi Micro Hei";

    // Path of the best match for `family`, or "" when fontconfig finds no font file at all.
    static std::string Find(const std::string& family = kDefaultFamily);
    // True when the match really is `family` (not a fallback).
    static bool HasFamily(const std::string& family);
};

}  // namespace engine
