/*
 * Turns each table's text source into rows, encodes them and has the registry parse the bytes, so
 * the tables go through the binary parser.
 */
#include "fuzz/support/FuzzTables.h"

#include <fstream>
#include <sstream>
#include <string>

#include "fuzz/support/FuzzCheck.h"
#include "tables/DataManager.h"
#include "tables/TableCatalog.h"
#include "tables/TableText.h"

void FuzzTables::InstallShipped() {
    static bool done = false;
    if (done) return;
    // Set before the loop; a failed check aborts the process, so no later call meets a half-filled
    // registry.
    done = true;
    for (int i = 0; i < static_cast<int>(ETXT_NAME::Max); ++i) {
        const std::string& resource = DataManager::TXT_NAME_ARRAY[static_cast<size_t>(i)];
        // Keeps what precedes the first underscore: "Item_x" gives "Item", and a name without one
        // stays whole.
        const std::string table = resource.substr(0, resource.find('_'));
        std::ifstream in(std::string(SHELTER_SOURCE_DIR) + "/content/tables/" + table + ".tsv");
        FUZZ_CHECK(in.good(), "a shipped table source is readable");
        std::stringstream text;
        text << in.rdbuf();
        const auto rows = TableText::ParseRows(TableCatalog::Schema(table), text.str());
        const std::vector<uint8_t> bytes = TableCatalog::Encode(table, rows);
        DataManager::Instance().GetDataBase(static_cast<ETXT_NAME>(i))->ParseData(&bytes);
    }
}
