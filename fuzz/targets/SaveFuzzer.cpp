// Slot files, loaded against the shipped tables and map: a damaged file leaves the run as it was; a
// file that loads saves to bytes that load to the same run again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "fuzz/support/FuzzCheck.h"
#include "fuzz/support/FuzzScratch.h"
#include "fuzz/support/FuzzTables.h"
#include "world/GameData.h"
#include "world/MapManager.h"

namespace {

// A new run of the second leader, as the game starts one.
std::vector<uint8_t> NewRun() {
    static MapManager* nodes = [] {
        auto* m = new MapManager();
        const auto text =
            FuzzScratch::ReadAll(std::string(SHELTER_SOURCE_DIR) + "/content/world/MapManager.json");
        FUZZ_CHECK(m->LoadNodes(std::string(text.begin(), text.end())), "the shipped map loads");
        return m;
    }();
    (void)nodes;
    GameData& run = GameData::Instance();
    run.LaderIndex = 1;
    run.InitANewGameData();
    return run.Serialize();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::LogCapture quiet;
    FuzzTables::InstallShipped();
    static const std::vector<uint8_t> baseline = NewRun();
    GameData& run = GameData::Instance();
    FUZZ_CHECK(run.Deserialize(baseline), "a new run loads");
    const std::vector<uint8_t> before = run.Serialize();
    FUZZ_CHECK(before == baseline, "a new run saves as it loaded");

    const std::vector<uint8_t> bytes(data, data + size);
    if (!run.Deserialize(bytes)) {
        FUZZ_CHECK(run.Serialize() == before, "a damaged slot leaves the run as it was");
        return 0;
    }
    const std::vector<uint8_t> saved = run.Serialize();
    FUZZ_CHECK(run.Deserialize(saved), "a saved run loads");
    FUZZ_CHECK(run.Serialize() == saved, "load, save, load gives the same run");
#ifndef SHELTER_FUZZ_PENDING_SAVE_RANGES
    // What the run computes from the values it loaded stays defined.
    for (const auto& hero : run.HeroDataList) {
        for (int att = 0; att < 4; ++att) (void)hero->GetAttValue(att);
        (void)hero->GetHpProgress();
        (void)hero->GetAttackValue();
        (void)hero->GetDefence();
    }
    (void)run.GetMaxGoodsNum();
    (void)run.GetPowerMax();
    (void)run.GetPowerUse();
    (void)run.GetSafeHouseDangerPct();
#endif
    return 0;
}
