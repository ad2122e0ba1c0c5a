#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/core/ScriptedRandom.h"
#include "world/MapManager.h"
#include "world/WorldViews.h"

class TaskData;

// Records every call the world rules make into the screens and actors.
class RecordingViews : public WorldViews {
public:
    std::vector<std::string> calls;

    void PopWordUIPop(const std::string& info, PopColor color) override;
    void GameOverUIOpen() override { calls.push_back("GameOverUI.Open"); }
    void EventUIOpen(int type) override { calls.push_back("EventUI.Open " + std::to_string(type)); }
    void EventUIOpenTask(int type, const std::shared_ptr<TaskData>& task) override;
    void EventUIShopOpen(int shopindex) override {
        calls.push_back("EventUI.ShopOpen " + std::to_string(shopindex));
    }
    void NightUIAddTaskEvent(const std::shared_ptr<TaskData>& task, bool attacked) override;
    void NightUIAddTaskEventPH(const std::shared_ptr<TaskData>& task) override;
    void MainUISetShowNewHouse() override { calls.push_back("MainUI.bShowNewHouse"); }
    void HeroManagerAddAHero(int id) override {
        calls.push_back("HeroManager.AddAHero " + std::to_string(id));
    }
    void HeroManagerRemoveHero(int id) override {
        calls.push_back("HeroManager.RemoveHero " + std::to_string(id));
    }
    void HeroManagerHideHero(int id) override { calls.push_back("HeroManager.Hide " + std::to_string(id)); }
    void TrapShow(const Trap& trap) override;
    void TrapDestroy(const Trap& trap) override;

    int Count(const std::string& call) const;
};

// In-memory tables, texts and map nodes for the world rules, a scripted random source,
// a captured log, a private data folder and a clean run.
class WorldTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Queues values for the next random draws.
    void Script(std::initializer_list<double> values) { random_->Queue(values); }
    void Script(const std::vector<int>& values) {
        for (int v : values) random_->Queue(static_cast<double>(v));
    }
    // The requests made since the last call, as "min,max" pairs for integer draws.
    std::vector<std::string> Draws();
    // Replaces the scripted source with a seeded generator.
    void UseSeededRandom(uint32_t seed);

    std::string SavePath() const;
    void SetLanguage(int type);

    std::unique_ptr<engine::ScriptedRandom> random_;
    std::unique_ptr<engine::LogCapture> log_;
    RecordingViews views_;
    std::unique_ptr<MapManager> nodes_;
    std::filesystem::path dataDir_;
};

// Text of the test tables for text id `id` in English.
std::string TestText(int id);
// Installs the test tables into the registry (again when forced).
void InstallTestTables(bool force = false);
// Drops the item row of that id until RestoreTestTables.
void RemoveItemRow(int id);
void RestoreTestTables();
