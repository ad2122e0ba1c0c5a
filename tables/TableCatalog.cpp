/*
 * Turns table bytes into JSON rows and back, choosing the code by a table's name. A static list
 * pairs each name with three function pointers, for schema, decode and encode, and the public
 * methods look up an entry and call through it. Tables made of a row list share two templates,
 * while the map-shaped SkillBaseConfig has its own functions that carry the map key as an extra
 * JSON field.
 */
#include "tables/TableCatalog.h"

#include <stdexcept>

#include "tables/BuffConfigTable.h"
#include "tables/ConstConfigTable.h"
#include "tables/FuncConfigTable.h"
#include "tables/HeroConfigTable.h"
#include "tables/ItemConfigTable.h"
#include "tables/LanguageConfigTable.h"
#include "tables/LevelConfigTable.h"
#include "tables/LimitConfigTable.h"
#include "tables/LootConfigTable.h"
#include "tables/MapConfigTable.h"
#include "tables/NameConfigTable.h"
#include "tables/SceneConfigTable.h"
#include "tables/SkillBaseConfigTable.h"
#include "tables/SkillConfigTable.h"
#include "tables/ThriftSerialize.h"
#include "tables/WeaponSuitConfigTable.h"

namespace {

// A failure while reading is reported in result.error and not thrown. The rows already in the
// table at that point are still converted, so a result can hold both rows and an error.
template <class Table>
TableDecodeResult DecodeRows(std::span<const uint8_t> bytes) {
    Table table;
    TableDecodeResult result;
    try {
        Communication::ThriftSerialize::DeSerialize(table, bytes);
    } catch (const std::exception& e) {
        result.error = e.what();
    }
    for (const auto& row : table.Data()) result.rows.push_back(row.ToJson());
    return result;
}

// Rows keep their input order and duplicates are not merged. An exception from FromJson leaves the
// function before anything is serialized, so no partial output is returned.
template <class Table>
std::vector<uint8_t> EncodeRows(const std::vector<nlohmann::json>& rows) {
    Table table;
    auto& data = table.MutableData();
    for (const auto& json : rows) data.emplace_back().FromJson(json);
    return *Communication::ThriftSerialize::Serialize(&table);
}

TableDecodeResult DecodeSkillBase(std::span<const uint8_t> bytes) {
    Common::Config::Table::SkillBaseConfigTable table;
    TableDecodeResult result;
    try {
        Communication::ThriftSerialize::DeSerialize(table, bytes);
    } catch (const std::exception& e) {
        result.error = e.what();
    }
    for (const auto& [key, row] : table.SkillBaseConfigMap()) {
        nlohmann::json json = row->ToJson();
        // Set after ToJson, so the map key wins over any field of that name in the record.
        json["key"] = key;
        result.rows.push_back(std::move(json));
    }
    return result;
}

std::vector<uint8_t> EncodeSkillBase(const std::vector<nlohmann::json>& rows) {
    Common::Config::Table::SkillBaseConfigTable table;
    auto& map = table.MutableSkillBaseConfigMap();
    // Copied on purpose: the key is erased below, and the caller's rows are const.
    for (nlohmann::json json : rows) {
        if (!json.is_object() || !json.contains("key")) throw std::invalid_argument("row without key");
        // A key of a type that does not convert, such as a string, makes the JSON library throw.
        int32_t key = json["key"].get<int32_t>();
        // The key belongs to the map and not to the record, so it is removed before FromJson sees
        // the row.
        json.erase("key");
        auto row = std::make_unique<Common::Config::SkillBaseConfig>();
        row->FromJson(json);
        // With a repeated key the later row replaces the earlier one: two rows with key 7 give one
        // entry, holding the second.
        map.insert_or_assign(key, std::move(row));
    }
    return *Communication::ThriftSerialize::Serialize(&table);
}

// Puts the key in front of the record's own fields, to match the rows that DecodeSkillBase
// produces. Built once, on the first call.
const std::vector<FieldInfo>& SkillBaseSchema() {
    static const std::vector<FieldInfo> kSchema = [] {
        std::vector<FieldInfo> schema = {{0, "key", FieldKind::I32, true}};
        for (const auto& field : Common::Config::SkillBaseConfig::Schema()) schema.push_back(field);
        return schema;
    }();
    return kSchema;
}

// Function pointers let tables of unrelated types sit in one list with the same signatures.
struct Entry {
    const char* name;
    const std::vector<FieldInfo>& (*schema)();
    TableDecodeResult (*decode)(std::span<const uint8_t>);
    std::vector<uint8_t> (*encode)(const std::vector<nlohmann::json>&);
};

// The order here is the order Names() returns. A new list-shaped table needs one line with its
// record name and the two template instances.
const std::vector<Entry>& Entries() {
    static const std::vector<Entry> kEntries = {
        {"ItemConfig", &ItemConfig::Schema, &DecodeRows<ItemConfigTable>, &EncodeRows<ItemConfigTable>},
        {"LanguageConfig", &LanguageConfig::Schema, &DecodeRows<LanguageConfigTable>,
         &EncodeRows<LanguageConfigTable>},
        {"SceneConfig", &SceneConfig::Schema, &DecodeRows<SceneConfigTable>, &EncodeRows<SceneConfigTable>},
        {"NameConfig", &NameConfig::Schema, &DecodeRows<NameConfigTable>, &EncodeRows<NameConfigTable>},
        {"ConstConfig", &ConstConfig::Schema, &DecodeRows<ConstConfigTable>, &EncodeRows<ConstConfigTable>},
        {"LevelConfig", &LevelConfig::Schema, &DecodeRows<LevelConfigTable>, &EncodeRows<LevelConfigTable>},
        {"LootConfig", &LootConfig::Schema, &DecodeRows<LootConfigTable>, &EncodeRows<LootConfigTable>},
        {"FuncConfig", &FuncConfig::Schema, &DecodeRows<FuncConfigTable>, &EncodeRows<FuncConfigTable>},
        {"LimitConfig", &LimitConfig::Schema, &DecodeRows<LimitConfigTable>, &EncodeRows<LimitConfigTable>},
        {"SkillConfig", &SkillConfig::Schema, &DecodeRows<SkillConfigTable>, &EncodeRows<SkillConfigTable>},
        {"BuffConfig", &BuffConfig::Schema, &DecodeRows<BuffConfigTable>, &EncodeRows<BuffConfigTable>},
        {"HeroConfig", &HeroConfig::Schema, &DecodeRows<HeroConfigTable>, &EncodeRows<HeroConfigTable>},
        {"WeaponSuitConfig", &WeaponSuitConfig::Schema, &DecodeRows<WeaponSuitConfigTable>,
         &EncodeRows<WeaponSuitConfigTable>},
        {"MapConfig", &MapConfig::Schema, &DecodeRows<MapConfigTable>, &EncodeRows<MapConfigTable>},
        {"SkillBaseConfig", &SkillBaseSchema, &DecodeSkillBase, &EncodeSkillBase},
    };
    return kEntries;
}

// The comparison is exact and case-sensitive. The returned reference stays valid because the list
// is static and never changed.
const Entry& Find(const std::string& table) {
    for (const auto& entry : Entries()) {
        if (table == entry.name) return entry;
    }
    throw std::invalid_argument("unknown table " + table);
}

}  // namespace

std::vector<std::string> TableCatalog::Names() {
    std::vector<std::string> names;
    for (const auto& entry : Entries()) names.emplace_back(entry.name);
    return names;
}

// Does its own search so that an unknown name gives false and not the exception Find throws.
bool TableCatalog::Has(const std::string& table) {
    for (const auto& entry : Entries()) {
        if (table == entry.name) return true;
    }
    return false;
}

const std::vector<FieldInfo>& TableCatalog::Schema(const std::string& table) {
    return Find(table).schema();
}

// An unknown name throws, whereas unreadable bytes come back as an error inside the result, so
// callers have both to handle.
TableDecodeResult TableCatalog::Decode(const std::string& table, std::span<const uint8_t> bytes) {
    return Find(table).decode(bytes);
}

std::vector<uint8_t> TableCatalog::Encode(const std::string& table, const std::vector<nlohmann::json>& rows) {
    return Find(table).encode(rows);
}
