/*
 * Drives an animation state machine by hand, with time steps and bool parameters, and checks the
 * state, normalized time, frame and finish events that come out. The fixture loads one small
 * controller and collects the names of finished states in `finished`, which the timing tests read
 * after their updates. The last test leaves playback out and feeds faulty JSON to the loader,
 * reading the captured log to see what was reported.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/render/AnimatorPlayback.h"

namespace engine {
namespace {

class AnimatorPlaybackTest : public ::testing::Test {
protected:
    void SetUp() override {
        playback.SetController(AnimatorController::FromJson(nlohmann::json::parse(R"({
            "default": "Idle",
            "states": [{"name": "Idle", "length": 1.0},
                       {"name": "Walk", "length": 0.5},
                       {"name": "Attack", "length": 0.5, "loop": false, "sprite": "atk", "frames": 4}],
            "transitions": [{"from": "Idle", "to": "Walk", "when": {"Walk": true}},
                            {"from": "Walk", "to": "Idle", "when": {"Walk": false, "Idle": true}}]
        })")));
        playback.OnStateFinished([this](const std::string& s) { finished.push_back(s); });
    }
    AnimatorPlayback playback;
    std::vector<std::string> finished;
};

TEST_F(AnimatorPlaybackTest, NormalizedTimeGrowsPastOneAndFinishesOncePerEntry) {
    EXPECT_EQ(playback.CurrentState(), "Idle");
    playback.Play("Attack");
    // 0.25 s of a 0.5 s clip is 0.5, and 0.5 of 4 frames is frame 2.
    playback.Update(0.25f);
    EXPECT_FLOAT_EQ(playback.NormalizedTime(), 0.5f);
    EXPECT_EQ(playback.Frame(), 2);
    EXPECT_TRUE(finished.empty());
    playback.Update(0.25f);
    EXPECT_FLOAT_EQ(playback.NormalizedTime(), 1.0f);
    EXPECT_EQ(finished, std::vector<std::string>{"Attack"});
    // 1.0 s in all over a length of 0.5 s gives 2.0: time runs on past the end, but the finish
    // event is not sent again.
    playback.Update(0.5f);
    EXPECT_FLOAT_EQ(playback.NormalizedTime(), 2.0f);
    EXPECT_EQ(playback.Frame(), 3);  // a one-shot clip holds its last frame
    EXPECT_EQ(finished.size(), 1u);
    // Playing the same state again restarts it and arms the event again.
    playback.Play("Attack");
    EXPECT_FLOAT_EQ(playback.NormalizedTime(), 0.0f);
    playback.Update(0.5f);
    EXPECT_EQ(finished.size(), 2u);
}

TEST_F(AnimatorPlaybackTest, SpeedScalesTimeAndZeroSpeedHolds) {
    playback.Play("Walk");
    playback.SetSpeed(0.5f);
    // 0.5 s at half speed counts as 0.25 s, which is half of Walk's 0.5 s.
    playback.Update(0.5f);
    EXPECT_FLOAT_EQ(playback.NormalizedTime(), 0.5f);
    playback.SetSpeed(0.0f);
    playback.Update(10.0f);
    EXPECT_FLOAT_EQ(playback.NormalizedTime(), 0.5f);
    EXPECT_TRUE(finished.empty());
}

TEST_F(AnimatorPlaybackTest, BoolParametersDriveTransitionsAndUnknownStatesAreRefused) {
    // SetBool takes the transition itself, with no Update in between.
    playback.SetBool("Walk", true);
    EXPECT_EQ(playback.CurrentState(), "Walk");
    playback.SetBool("Walk", false);  // Idle is still false: stays walking
    EXPECT_EQ(playback.CurrentState(), "Walk");
    playback.SetBool("Idle", true);
    EXPECT_EQ(playback.CurrentState(), "Idle");
    EXPECT_TRUE(playback.GetBool("Idle"));
    EXPECT_FALSE(playback.GetBool("Never"));
    // A refused Play returns false and leaves the current state as it was.
    EXPECT_FALSE(playback.Play("Victory"));
    EXPECT_EQ(playback.CurrentState(), "Idle");
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(AnimatorControllerTest, WrongValueTypesAreLoggedAndEarlierStatesKept) {
    LogCapture capture;
    auto c = AnimatorController::FromJson(nlohmann::json::parse(R"({
        "states": [{"name": "Idle", "length": 2.0}, {"name": "Walk", "length": "long"}]
    })"));
    ASSERT_EQ(c.states.size(), 1u);
    // The JSON names no default, so the first state takes that place.
    EXPECT_EQ(c.defaultState, "Idle");
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "AnimatorController"));
    EXPECT_TRUE(AnimatorController::FromJson(nlohmann::json::array()).states.empty());

    // Cleared so that the log check below cannot be met by errors from the loads above.
    capture.Clear();
    auto big = AnimatorController::FromJson(nlohmann::json::parse(R"({
        "states": [{"name": "Idle", "frames": 2.5}, {"name": "Walk", "frames": 1e20}]
    })"));
    ASSERT_EQ(big.states.size(), 1u) << "a frame count that fits no integer is a wrong value";
    // 2.5 is cut to 2, while 1e20 is beyond even a 64-bit integer (about 9.2e18), so Walk is
    // dropped.
    EXPECT_EQ(big.states[0].frames, 2);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "does not fit an integer"));
}

}  // namespace
}  // namespace engine
