#pragma once

#include <string_view>

namespace engine {

// Orders names with their runs of digits compared as numbers: "1" < "3" < "19", "Walk2" < "Walk10".
// Equal numbers with different leading zeros, and otherwise equal names, fall back to plain order.
struct NumericOrder {
    bool operator()(std::string_view a, std::string_view b) const;
};

}  // namespace engine
