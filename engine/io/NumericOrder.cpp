#include "engine/io/NumericOrder.h"

namespace engine {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// -1, 0 or 1 as the digit runs starting at a[i] and b[j] compare by value; moves i and j past them.
int CompareNumbers(std::string_view a, std::size_t& i, std::string_view b, std::size_t& j) {
    while (i < a.size() && a[i] == '0') ++i;
    while (j < b.size() && b[j] == '0') ++j;
    const std::size_t startA = i, startB = j;
    while (i < a.size() && IsDigit(a[i])) ++i;
    while (j < b.size() && IsDigit(b[j])) ++j;
    // Without leading zeros a longer run is a larger number; runs of any length never overflow.
    if (i - startA != j - startB) return i - startA < j - startB ? -1 : 1;
    const int c = a.substr(startA, i - startA).compare(b.substr(startB, j - startB));
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace

bool NumericOrder::operator()(std::string_view a, std::string_view b) const {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (IsDigit(a[i]) && IsDigit(b[j])) {
            const int c = CompareNumbers(a, i, b, j);
            if (c != 0) return c < 0;
            continue;
        }
        if (a[i] != b[j]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]);
        ++i;
        ++j;
    }
    // One ran out first: the shorter comes first. Otherwise tie-break "01" and "1" plainly.
    if (i < a.size() || j < b.size()) return i >= a.size();
    return a < b;
}

}  // namespace engine
