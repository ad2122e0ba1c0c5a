/*
 * Turns tab-separated text into JSON row objects keyed by field name. ParseRows splits the text
 * into lines and the lines into cells, takes the first line that is neither blank nor a comment as
 * the header, and binds each column to its schema entry. Each later cell is converted by the kind
 * of its column. The pieces in between are views into the caller's text, and an error ends the
 * whole parse with std::invalid_argument.
 */
#include "tables/TableText.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace {

// Keeps empty parts and returns at least one: "a,,b" gives "a", "" and "b", and an empty line
// gives one empty part. Positions matter to ParseRows, which pairs the cell at index i with the
// column at index i.
std::vector<std::string_view> Split(std::string_view line, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        size_t end = line.find(separator, start);
        if (end == std::string_view::npos) {
            parts.push_back(line.substr(start));
            return parts;
        }
        parts.push_back(line.substr(start, end - start));
        start = end + 1;
    }
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ')) s.remove_suffix(1);
    return s;
}

int64_t ParseInt(std::string_view cell, int64_t min, int64_t max) {
    cell = Trim(cell);
    int64_t value = 0;
    auto [end, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    // Requiring `end` to reach the end of the cell rejects "12x", where from_chars stops happily
    // after 12. A number too large for int64_t is reported through `ec`, so it fails here and does
    // not wrap.
    if (cell.empty() || ec != std::errc() || end != cell.data() + cell.size() || value < min || value > max) {
        throw std::invalid_argument("not an integer in range: \"" + std::string(cell) + "\"");
    }
    return value;
}

nlohmann::json ParseCell(const FieldInfo& field, std::string_view cell) {
    switch (field.kind) {
        case FieldKind::I32:
            return ParseInt(cell, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
        case FieldKind::Byte:
            return ParseInt(cell, -128, 127);
        case FieldKind::Bool:
            return ParseInt(cell, 0, 1) == 1;
        case FieldKind::String:
            return std::string(cell);
        case FieldKind::I32List: {
            std::vector<int32_t> values;
            if (Trim(cell) == "[]") return values;
            for (std::string_view part : Split(cell, ',')) {
                // The cast cannot lose anything, because ParseInt has already held the part to the
                // int32_t range. An empty part, as in "1,,2", throws.
                values.push_back(static_cast<int32_t>(ParseInt(part, std::numeric_limits<int32_t>::min(),
                                                               std::numeric_limits<int32_t>::max())));
            }
            return values;
        }
        case FieldKind::StringList: {
            std::vector<std::string> values;
            // Texts are not trimmed, so only the exact cell "[]" means an empty list; "a||b" gives
            // three texts, the middle one empty.
            if (cell == "[]") return values;
            for (std::string_view part : Split(cell, '|')) values.emplace_back(part);
            return values;
        }
    }
    throw std::invalid_argument("unknown field kind");
}

}  // namespace

std::vector<nlohmann::json> TableText::ParseRows(const std::vector<FieldInfo>& schema,
                                                 std::string_view text) {
    std::vector<nlohmann::json> rows;
    std::vector<const FieldInfo*> columns;
    bool haveHeader = false;
    size_t lineNumber = 0;
    for (std::string_view line : Split(text, '\n')) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // A UTF-8 byte order mark would otherwise become part of the first field name or hide a
        // leading '#'.
        if (lineNumber == 1 && line.substr(0, 3) == "\xEF\xBB\xBF") line.remove_prefix(3);
        if (line.empty() || line.front() == '#') continue;
        const std::string where = "line " + std::to_string(lineNumber) + ": ";
        std::vector<std::string_view> cells = Split(line, '\t');
        if (!haveHeader) {
            for (std::string_view name : cells) {
                const FieldInfo* found = nullptr;
                for (const FieldInfo& f : schema) {
                    if (name == f.name) found = &f;
                }
                if (found == nullptr)
                    throw std::invalid_argument(where + "unknown field \"" + std::string(name) + "\"");
                for (const FieldInfo* c : columns) {
                    if (c == found)
                        throw std::invalid_argument(where + "field \"" + std::string(name) + "\" twice");
                }
                columns.push_back(found);
            }
            haveHeader = true;
            continue;
        }
        // Extra cells fail even when empty, since no column exists for them. Fewer cells are fine:
        // the remaining fields are left out.
        if (cells.size() > columns.size()) {
            throw std::invalid_argument(where + std::to_string(cells.size()) + " cells for " +
                                        std::to_string(columns.size()) + " fields");
        }
        nlohmann::json row = nlohmann::json::object();
        for (size_t i = 0; i < cells.size(); ++i) {
            if (cells[i].empty()) continue;
            try {
                // Indexing `columns` with i is in range because of the cell count check above.
                row[columns[i]->name] = ParseCell(*columns[i], cells[i]);
            } catch (const std::invalid_argument& e) {
                throw std::invalid_argument(where + "field " + columns[i]->name + ": " + e.what());
            }
        }
        rows.push_back(std::move(row));
    }
    // Text without a header is an error, while a header without rows gives an empty result.
    if (!haveHeader) throw std::invalid_argument("no header line");
    return rows;
}
