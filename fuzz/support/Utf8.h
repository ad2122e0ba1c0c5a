#pragma once

#include <string_view>

// Strict UTF-8: shortest forms only, no surrogates, nothing above U+10FFFF.
class Utf8 {
public:
    static bool IsValid(std::string_view text);
};
