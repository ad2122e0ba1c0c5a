// Table files of every kind: the first byte picks the table, the rest is the file. A file that decodes
// must encode to bytes that decode to the same encoding again; the catalog's rows must agree.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "fuzz/support/FuzzCheck.h"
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
#include "tables/TableCatalog.h"
#include "tables/ThriftSerialize.h"
#include "tables/WeaponSuitConfigTable.h"

namespace {

using Communication::ThriftSerialize;

// Decoded once: true when the whole file read; the table's own encoding in `encoded`.
template <class Table>
bool Decode(std::span<const uint8_t> bytes, std::vector<uint8_t>& encoded) {
    // A fresh table for each call keeps rows of an earlier decode out of this one.
    Table table;
    try {
        ThriftSerialize::DeSerialize(table, bytes);
    } catch (const std::exception&) {
        // Here `encoded` is left untouched, so callers may use it only after a true result.
        return false;
    }
    encoded = *ThriftSerialize::Serialize(&table);
    return true;
}

// Both the table class and the catalog decode the same bytes and must agree on failure. The first
// encoding, not the input, is the reference for the second pass, since different input bytes may
// stand for the same table.
template <class Table>
void RoundTrip(const std::string& name, std::span<const uint8_t> bytes) {
    std::vector<uint8_t> first;
    const bool ok = Decode<Table>(bytes, first);
    const TableDecodeResult rows = TableCatalog::Decode(name, bytes);
    FUZZ_CHECK(ok == !rows.error.has_value(), "the catalog fails exactly when the table fails");
    // A refused file ends here, once both decoders have agreed that it is bad.
    if (!ok) return;
    std::vector<uint8_t> second;
    FUZZ_CHECK(Decode<Table>(first, second), "the table's own encoding decodes");
    FUZZ_CHECK(first == second, "decode, encode, decode gives the same table");
    const TableDecodeResult again = TableCatalog::Decode(name, first);
    FUZZ_CHECK(!again.error.has_value(), "the catalog reads the table's own encoding");
    // Row counts are compared through the catalog, so a row lost in the table's encoding shows
    // even when both encodings are equal.
    FUZZ_CHECK(again.rows.size() == rows.rows.size(), "the encoding keeps every row");
}

// Pairs a catalog name with a plain function pointer, which lets tables of different types share
// one array.
struct Kind {
    const char* name;
    void (*run)(const std::string&, std::span<const uint8_t>);
};

// The position decides which first byte selects a table: with 15 entries, bytes 0 and 15 both give
// ItemConfig and byte 16 gives LanguageConfig. Reordering or inserting entries changes what
// existing inputs test.
const Kind kKinds[] = {
    {"ItemConfig", &RoundTrip<ItemConfigTable>},
    {"LanguageConfig", &RoundTrip<LanguageConfigTable>},
    {"SceneConfig", &RoundTrip<SceneConfigTable>},
    {"NameConfig", &RoundTrip<NameConfigTable>},
    {"ConstConfig", &RoundTrip<ConstConfigTable>},
    {"LevelConfig", &RoundTrip<LevelConfigTable>},
    {"LootConfig", &RoundTrip<LootConfigTable>},
    {"FuncConfig", &RoundTrip<FuncConfigTable>},
    {"LimitConfig", &RoundTrip<LimitConfigTable>},
    {"SkillConfig", &RoundTrip<SkillConfigTable>},
    {"BuffConfig", &RoundTrip<BuffConfigTable>},
    {"HeroConfig", &RoundTrip<HeroConfigTable>},
    {"WeaponSuitConfig", &RoundTrip<WeaponSuitConfigTable>},
    {"MapConfig", &RoundTrip<MapConfigTable>},
    {"SkillBaseConfig", &RoundTrip<Common::Config::Table::SkillBaseConfigTable>},
};
constexpr size_t kKindCount = sizeof(kKinds) / sizeof(kKinds[0]);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The static initialiser runs this check once, on the first input. A table added to the
    // catalog without an entry above makes the counts differ and fails here.
    static const bool complete = [] {
        // Every table the catalog knows has a kind here.
        FUZZ_CHECK(TableCatalog::Names().size() == kKindCount, "every table kind is fuzzed");
        // Equal counts alone would miss a misspelt name, so each name is looked up as well.
        for (const Kind& k : kKinds) FUZZ_CHECK(TableCatalog::Has(k.name), "the kind is a table");
        return true;
    }();
    (void)complete;
    // The selector byte must exist before it is read; a one-byte input is still used and gives the
    // table an empty file.
    if (size == 0) return 0;
    const Kind& kind = kKinds[data[0] % kKindCount];
    kind.run(kind.name, std::span<const uint8_t>(data + 1, size - 1));
    return 0;
}
