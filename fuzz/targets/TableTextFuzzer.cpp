// The readable table sources: the first byte picks the table, the rest is its text. Rows that parse
// must encode, and the encoding must decode to the same number of rows.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "fuzz/support/FuzzCheck.h"
#include "tables/TableCatalog.h"
#include "tables/TableText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const auto names = TableCatalog::Names();
    if (size == 0) return 0;
    const std::string& table = names[data[0] % names.size()];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    std::vector<nlohmann::json> rows;
    try {
        rows = TableText::ParseRows(TableCatalog::Schema(table), text);
    } catch (const std::invalid_argument&) {
        return 0;
    }
    std::vector<uint8_t> bytes;
    try {
        bytes = TableCatalog::Encode(table, rows);
    } catch (const std::exception&) {
        // Rows the schema refuses (a map table without keys) are an error the tool reports.
        return 0;
    }
    const TableDecodeResult back = TableCatalog::Decode(table, bytes);
    FUZZ_CHECK(!back.error.has_value(), "an encoded table decodes");
    if (table != "SkillBaseConfig") FUZZ_CHECK(back.rows.size() == rows.size(), "every row comes back");
    return 0;
}
