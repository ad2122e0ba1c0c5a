#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/ScriptedRandom.h"
#include "engine/testing/LogCheck.h"
#include "engine/testing/TestDriver.h"

class HeroData;

// A shelter scene with the actors' parent and the rooms of a run, stepped like the main scene
// step: a frame, the asset cache's deliveries, then the doors and walkers.
class ShelterFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A survivor record added to the run (avatar parts of the first rows).
    std::shared_ptr<HeroData> AddSurvivor(int id, int state = 0, int houseId = 0);
    // The run's room and elevator views for the records as they are, at their layout places.
    void BuildShelter();
    // Steps `frames` frames of 1/32 s.
    void Frames(int frames);
    // Steps until the roster's actors are all built.
    void UntilBuilt();

    engine::TestDriver driver;
    engine::ScriptedRandom random;
    engine::LogCheck log;
};
