#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tables/FieldInfo.h"

struct TableDecodeResult {
    // The rows read, each with the fields it carries.
    std::vector<nlohmann::json> rows;
    // Set when decoding stopped early.
    std::optional<std::string> error;
};

// Every table family by its record name ("ItemConfig", ...), for tools that convert table files.
// The map-shaped SkillBaseConfig table gives one row per entry, with its map key as "key".
class TableCatalog {
public:
    static std::vector<std::string> Names();
    static bool Has(const std::string& table);
    // Throws std::invalid_argument for an unknown table.
    static const std::vector<FieldInfo>& Schema(const std::string& table);
    static TableDecodeResult Decode(const std::string& table, std::span<const uint8_t> bytes);
    // Builds the table with the records' own Write; throws on rows that do not fit the schema.
    static std::vector<uint8_t> Encode(const std::string& table, const std::vector<nlohmann::json>& rows);
};
