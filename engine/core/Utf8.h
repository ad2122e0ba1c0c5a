#pragma once

#include <string_view>

namespace engine {

// Strict UTF-8: overlong forms, surrogates, values past U+10FFFF and cut sequences are malformed.
class Utf8 {
public:
    static constexpr char32_t kReplacement = 0xFFFD;
    static constexpr std::string_view kReplacementBytes = "\xEF\xBF\xBD";

    // Decodes the sequence at s[i] and moves i past it; a malformed part gives kReplacement for its
    // longest valid start (at least one byte).
    static char32_t Decode(std::string_view s, size_t& i);
    static bool IsValid(std::string_view s);
};

}  // namespace engine
