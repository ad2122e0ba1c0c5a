/*
 * Reads integers with std::from_chars, and InRange adds inclusive bounds on top of Parse.
 */
#include "ui/WholeNumber.h"

#include <charconv>

std::optional<int> WholeNumber::Parse(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // "12a" stops before the end, "+5" and " 5" do not start a number, and "99999999999" is out of
    // range.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::optional<int> WholeNumber::InRange(std::string_view text, int min, int max) {
    std::optional<int> value = Parse(text);
    if (!value || *value < min || *value > max) return std::nullopt;
    return value;
}
