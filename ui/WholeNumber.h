#pragma once

#include <optional>
#include <string_view>

// Text read strictly as a whole number: digits with an optional minus sign and nothing else, in
// the range of int.
class WholeNumber {
public:
    static std::optional<int> Parse(std::string_view text);
    // The number when it lies in [min, max], else nothing.
    static std::optional<int> InRange(std::string_view text, int min, int max);
};
