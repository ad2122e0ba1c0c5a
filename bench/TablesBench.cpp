// What the game does with its tables at start and often: decoding the four shipped table files, text
// lookups and item/scene lookups by id.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "tables/DataManager.h"
#include "tables/ItemDataBase.h"
#include "tables/Language.h"
#include "tables/LanguageDataBase.h"
#include "tables/NameDataBase.h"
#include "tables/SceneDataBase.h"

namespace {

// The resource "<Table>_txtpkg" as the build wrote it; none when the file cannot be read.
std::optional<std::vector<uint8_t>> ReadTableFile(const std::string& resource) {
    const std::filesystem::path path =
        std::filesystem::path(SHELTER_BENCH_TABLES_DIR) / (resource + ".bytes");
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Resource(ETXT_NAME table) {
    return DataManager::TXT_NAME_ARRAY[static_cast<size_t>(table)];
}

// Loads the four shipped tables into the registry once, straight from the files (no resource manager,
// no data folder); false, with the benchmark marked as failed, when they cannot be loaded.
bool ShippedTablesLoaded(benchmark::State& state) {
    static const std::string error = [] {
        for (int32_t i = 0; i < static_cast<int32_t>(ETXT_NAME::Max); ++i) {
            const auto table = static_cast<ETXT_NAME>(i);
            const auto bytes = ReadTableFile(Resource(table));
            if (!bytes) return "cannot read " + Resource(table) + " in " SHELTER_BENCH_TABLES_DIR;
            try {
                DataManager::Instance().GetDataBase(table)->ParseData(&*bytes);
            } catch (const std::exception& e) {
                return Resource(table) + " does not decode: " + e.what();
            }
        }
        return std::string();
    }();
    if (!error.empty()) state.SkipWithError(error.c_str());
    return error.empty();
}

// Decoding one table file the way the registry does when the file arrives.
template <class DataBase>
void Decode(benchmark::State& state, ETXT_NAME table) {
    const auto bytes = ReadTableFile(Resource(table));
    if (!bytes) {
        state.SkipWithError(("cannot read " + Resource(table) + " in " SHELTER_BENCH_TABLES_DIR).c_str());
        return;
    }
    DataBase db;
    try {
        db.ParseData(&*bytes);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    const size_t rows = db.GetData()->Data().size();
    for (auto _ : state) {
        db.ParseData(&*bytes);
        benchmark::DoNotOptimize(db.GetData());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes->size()));
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["rows_per_second"] =
        benchmark::Counter(static_cast<double>(rows * state.iterations()), benchmark::Counter::kIsRate);
}
void BM_DecodeItemConfig(benchmark::State& state) {
    Decode<ItemDataBase>(state, ETXT_NAME::ItemConfig);
}
void BM_DecodeLanguageConfig(benchmark::State& state) {
    Decode<LanguageDataBase>(state, ETXT_NAME::LanguageConfig);
}
void BM_DecodeSceneConfig(benchmark::State& state) {
    Decode<SceneDataBase>(state, ETXT_NAME::SceneConfig);
}
void BM_DecodeNameConfig(benchmark::State& state) {
    Decode<NameDataBase>(state, ETXT_NAME::NameConfig);
}
BENCHMARK(BM_DecodeItemConfig);
BENCHMARK(BM_DecodeLanguageConfig);
BENCHMARK(BM_DecodeSceneConfig);
BENCHMARK(BM_DecodeNameConfig);

// Which id a lookup asks for: the first row's (found at once), the last row's (found after scanning
// the whole table) or one above every id (scans the whole table and finds nothing).
enum class Where { Early, Late, Missing };

// The id for `where` in a loaded table, or none when the table cannot provide it (no rows, or the
// last row's id also stands on an earlier row, so a lookup would not scan to the end).
template <class Table, class Get>
std::optional<int32_t> PickId(const Table* table, Where where, Get get) {
    if (table == nullptr || table->Data().empty()) return std::nullopt;
    const auto& rows = table->Data();
    int32_t id = 0;
    switch (where) {
        case Where::Early:
            id = rows.front().Id();
            break;
        case Where::Late:
            id = rows.back().Id();
            break;
        case Where::Missing:
            for (const auto& row : rows) id = std::max(id, row.Id() + 1);
            break;
    }
    const auto* expected = where == Where::Early  ? table->RowAt(0)
                           : where == Where::Late ? table->RowAt(rows.size() - 1)
                                                  : nullptr;
    if (get(id) != expected) return std::nullopt;
    return id;
}

template <class Table, class Get>
void Lookup(benchmark::State& state, Where where, const Table* table, Get get) {
    const auto id = PickId(table, where, get);
    if (!id) {
        state.SkipWithError("the table has no row for this case");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(get(*id));
    }
    state.counters["id"] = static_cast<double>(*id);
}

void BM_ItemLookup(benchmark::State& state, Where where) {
    if (!ShippedTablesLoaded(state)) return;
    Lookup(state, where, DataManager::Instance().GetItemTable(),
           [](int32_t id) { return DataManager::Instance().GetItemConfig(id); });
}
void BM_SceneLookup(benchmark::State& state, Where where) {
    if (!ShippedTablesLoaded(state)) return;
    const auto* scenes =
        static_cast<SceneDataBase*>(DataManager::Instance().GetDataBase(ETXT_NAME::SceneConfig));
    Lookup(state, where, scenes->GetData(),
           [](int32_t id) { return DataManager::Instance().GetSceneConfig(id); });
}
BENCHMARK_CAPTURE(BM_ItemLookup, Early, Where::Early);
BENCHMARK_CAPTURE(BM_ItemLookup, Late, Where::Late);
BENCHMARK_CAPTURE(BM_ItemLookup, Missing, Where::Missing);
BENCHMARK_CAPTURE(BM_SceneLookup, Early, Where::Early);
BENCHMARK_CAPTURE(BM_SceneLookup, Late, Where::Late);
BENCHMARK_CAPTURE(BM_SceneLookup, Missing, Where::Missing);

// A text by id in the current language, as every label and tip asks for it. A missing id also logs
// an error line; the lines are captured (and dropped now and then) rather than written to stderr.
void BM_GetLanguage(benchmark::State& state, Where where) {
    if (!ShippedTablesLoaded(state)) return;
    const auto id = PickId(DataManager::Instance().GetLanguageTable(), where,
                           [](int32_t i) { return DataManager::Instance().GetLanguageConfig(i); });
    if (!id) {
        state.SkipWithError("the text table has no row for this case");
        return;
    }
    engine::LogCapture log;
    if (Language::GetLanguage(*id).empty() != (where == Where::Missing)) {
        state.SkipWithError("the text lookup does not answer as expected");
        return;
    }
    uint32_t calls = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Language::GetLanguage(*id));
        if ((++calls & 1023u) == 0) log.Clear();
    }
    state.counters["id"] = static_cast<double>(*id);
}
BENCHMARK_CAPTURE(BM_GetLanguage, Early, Where::Early);
BENCHMARK_CAPTURE(BM_GetLanguage, Late, Where::Late);
BENCHMARK_CAPTURE(BM_GetLanguage, Missing, Where::Missing);

}  // namespace
