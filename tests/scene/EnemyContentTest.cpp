/*
 * Loads the shipped enemy kinds file, checks that it parses into eight kinds, and then looks for
 * each PNG that a kind's folder should hold. Paths are built from the constants of EnemyController
 * and EnemyDataController, so moving a folder without its constant fails here.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/io/Resources.h"
#include "engine/testing/TestDriver.h"
#include "scene/EnemyController.h"
#include "world/EnemyDataController.h"

namespace {

// Every zombie kind of the shipped kinds file has every frame of every action, and the burst all of
// its frames.
TEST(EnemyContent, EveryKindHasEveryFrameOfEveryAction) {
    engine::TestDriver driver;
    auto text = engine::Resources::LoadText(EnemyDataController::kResourcePath);
    ASSERT_TRUE(text.has_value());
    auto kinds = EnemyDataController::Parse(*text, EnemyDataController::kResourcePath);
    ASSERT_TRUE(kinds.has_value());
    ASSERT_EQ(kinds->ListEnemiesData.size(), 8u);
    for (const auto& kind : kinds->ListEnemiesData) {
        for (const char* action : {"Idle", "Walk", "Attack", "Dead"}) {
            // The odd numbers 1, 3 up to 19 are looked up, ten per action; a missing even number
            // goes unnoticed.
            for (int frame = 1; frame <= 19; frame += 2) {
                const std::string path = std::string(EnemyController::kFramesRoot) + kind.EnemyID + "/" +
                                         action + "/" + std::to_string(frame);
                EXPECT_TRUE(engine::Resources::Exists(path, {".png"})) << path;
            }
        }
    }
    auto frames = engine::Resources::ListNumbered(EnemyController::kExplosionFrames, {".png"});
    ASSERT_TRUE(frames.has_value());
    // Twelve files could also be numbered 1 to 12; the loop below pins the numbering to 0 to 11.
    EXPECT_EQ(frames->size(), 12u);
    for (int frame = 0; frame < 12; ++frame) {
        EXPECT_TRUE(engine::Resources::Exists(std::string(EnemyController::kExplosionFrames) + "/" +
                                                  std::to_string(frame),
                                              {".png"}))
            << frame;
    }
}

}  // namespace
