#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "tables/FieldInfo.h"

// The readable form of a table: tab-separated lines, the first naming the fields (schema names), one
// row per following line. Lines starting with '#' and blank lines are skipped. An empty cell leaves the
// field out; integer lists are comma-separated ("[]" is the empty list); text lists are separated by
// '|'; booleans are 0 or 1. Texts stand as written: a line break is the two characters "\n".
class TableText {
public:
    // Throws std::invalid_argument naming the line for a cell or header that does not fit the schema.
    static std::vector<nlohmann::json> ParseRows(const std::vector<FieldInfo>& schema, std::string_view text);
};
