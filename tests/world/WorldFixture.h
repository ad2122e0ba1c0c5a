#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/core/ScriptedRandom.h"
#include "tests/world/RecordingWorldViews.h"
#include "tests/world/TestRoomPower.h"
#include "world/MapManager.h"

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
    RecordingWorldViews views_;
    TestRoomPower power_;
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
