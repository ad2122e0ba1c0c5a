#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/LogCapture.h"
#include "engine/core/ObjectTree.h"
#include "engine/render/Animator.h"
#include "tests/engine/ui/ViewSceneFixture.h"

namespace engine::testing_view {
namespace {

// A figure whose body bobs and whose leg swings while it walks, and which grows once when it cheers.
constexpr const char* kController = R"({
    "default": "Idle",
    "states": [
        {"name": "Idle"},
        {"name": "Walk", "length": 1.0, "tracks": [
            {"path": "Body/LegL", "property": "rotation", "keys": [[0, 0], [0.5, 30], [1, 0]]},
            {"path": "Body", "property": "position", "keys": [[0.5, 0, 4], [0, 0, 0], [1, 0, 0]]}]},
        {"name": "Cheer", "length": 0.5, "loop": false, "tracks": [
            {"path": "Body", "property": "scale", "keys": [[0, 1, 1], [1, 2, 3]]}]}],
    "transitions": [{"to": "Walk", "when": {"Walk": true}},
                    {"from": "Walk", "to": "Idle", "when": {"Walk": false}}]
})";

class AnimatorTrackTest : public ViewScene {
protected:
    void SetUp() override {
        ViewScene::SetUp();
        figure = GameObject::Create("Figure");
        body = GameObject::Create("Body", figure->transform())->transform();
        body->SetLocalPosition({1, 2, 3});
        body->SetLocalScale({1, 1, 0.5f});
        leg = GameObject::Create("LegL", body)->transform();
        leg->SetLocalEulerAngles({5, 6, 7});
        animator = figure->AddComponent<Animator>();
        animator->SetController(nlohmann::json::parse(kController));
    }
    GameObject* figure = nullptr;
    Transform* body = nullptr;
    Transform* leg = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTrackTest, LoopingTracksMoveChildrenByNormalizedTimeKeepingWhatTheyDoNotKey) {
    animator->SetBool("Walk", true);
    // Entering shows the first keys at once: z of the leg only, x and y of the body only.
    EXPECT_EQ(leg->localEulerAngles(), Vector3(5, 6, 0));
    EXPECT_EQ(body->localPosition(), Vector3(0, 0, 3));
    struct Case {
        int frames;  // of 1/32 s, from the last case
        float leg;
        float bodyY;
    };
    const Case cases[] = {{8, 15, 2}, {8, 30, 4}, {12, 7.5f, 1}, {4, 0, 0}, {8, 15, 2}};
    int at = 0;
    for (const Case& c : cases) {
        Step(c.frames);
        at += c.frames;
        SCOPED_TRACE(at);
        EXPECT_FLOAT_EQ(leg->localEulerAngles().z, c.leg);
        EXPECT_FLOAT_EQ(body->localPosition().y, c.bodyY);
        EXPECT_EQ(leg->localEulerAngles().x, 5);
        EXPECT_EQ(body->localPosition().z, 3);
    }
    // Frozen: speed 0 holds the pose.
    animator->SetSpeed(0);
    Step(5);
    EXPECT_FLOAT_EQ(leg->localEulerAngles().z, 15);
}

TEST_F(AnimatorTrackTest, LastingStateHoldsItsLastKeysAndLeavingAStateRestoresTheRestPoseOnce) {
    animator->Play("Cheer");
    Step(8);  // half of its half second
    EXPECT_EQ(body->localScale(), Vector3(1.5f, 2, 0.5f));
    Step(40);
    EXPECT_EQ(body->localScale(), Vector3(2, 3, 0.5f));

    animator->SetBool("Walk", true);
    Step(8);
    EXPECT_EQ(body->localScale(), Vector3(1, 1, 0.5f));  // Walk does not scale: back to rest
    EXPECT_FLOAT_EQ(leg->localEulerAngles().z, 15);
    animator->SetBool("Walk", false);  // Idle moves nothing: the rest pose shows at once
    EXPECT_EQ(leg->localEulerAngles(), Vector3(5, 6, 7));
    EXPECT_EQ(body->localPosition(), Vector3(1, 2, 3));
    // From then on the children are the code's to move.
    leg->SetLocalEulerAngles({0, 0, 45});
    Step(4);
    EXPECT_EQ(leg->localEulerAngles(), Vector3(0, 0, 45));
}

TEST_F(AnimatorTrackTest, ControllerFromContentFindsChildrenBuiltAfterIt) {
    // Content sets the root's controller before its children exist, here and again in the copy.
    nlohmann::json tree = {
        {"name", "Walker"},
        {"components", {{{"type", "Animator"}, {"controller", nlohmann::json::parse(kController)}}}},
        {"children", {{{"name", "Body"}, {"children", {{{"name", "LegL"}}}}}}}};
    LogCapture capture;
    GameObject* tmpl = ObjectTree::BuildTemplate(tree, "walker");
    ASSERT_NE(tmpl, nullptr);
    GameObject* walker = Instantiate(*tmpl);
    walker->GetComponent<Animator>()->SetBool("Walk", true);
    Step(8);
    EXPECT_FLOAT_EQ(walker->transform()->Find("Body/LegL")->localEulerAngles().z, 15);
    EXPECT_FLOAT_EQ(tmpl->transform()->Find("Body/LegL")->localEulerAngles().z, 0);
    EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
}

TEST_F(AnimatorTrackTest, UnusableTracksAreLoggedAndTheRestOfTheStateStays) {
    const char* bad[] = {
        R"({"property": "rotation", "keys": [[0, 1]]})",                          // no path
        R"({"path": "Body", "property": "colour", "keys": [[0, 1]]})",            // no such property
        R"({"path": "Body", "property": "position", "keys": []})",                // no keys
        R"({"path": "Body", "property": "position", "keys": [[0, 1]]})",          // one value for x and y
        R"({"path": "Body", "property": "rotation", "keys": [[0, 1, 2]]})",       // two values for a turn
        R"({"path": "Body", "property": "scale", "keys": [[0, 1, 1], [1, 2]]})",  // sizes differ
        R"({"path": "Body", "property": "scale", "keys": [[0, "big", 1]]})",      // not numbers
        R"({"path": 7, "property": "scale", "keys": [[0, 1, 1]]})",               // path of the wrong type
        R"([1, 2])",                                                              // not an object
    };
    for (const char* track : bad) {
        SCOPED_TRACE(track);
        LogCapture capture;
        nlohmann::json c = nlohmann::json::parse(
            std::string(R"({"states": [{"name": "Walk", "tracks": [)") + track +
            R"(, {"path": "Body/LegL", "property": "rotation", "keys": [[0, 10]]}]}]})");
        AnimatorController controller = AnimatorController::FromJson(c);
        EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
        ASSERT_EQ(controller.states.size(), 1u);
        ASSERT_EQ(controller.states[0].tracks.size(), 1u);
        EXPECT_EQ(controller.states[0].tracks[0].path(), "Body/LegL");
    }
}

TEST_F(AnimatorTrackTest, AGoneChildIsLoggedOnceAndFoundAgainWhenAnotherTakesItsPath) {
    animator->SetBool("Walk", true);
    Step(8);
    EXPECT_FLOAT_EQ(leg->localEulerAngles().z, 15);
    LogCapture capture;
    Destroy(leg->gameObject());
    Step(8);
    EXPECT_FLOAT_EQ(body->localPosition().y, 4);  // the body keeps walking
    Step(8);
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Body/LegL"));
    // A new child on that path moves from its own pose.
    GameObject* again = GameObject::Create("LegL", body);
    again->transform()->SetLocalEulerAngles({1, 1, 1});
    Step(8);
    EXPECT_EQ(again->transform()->localEulerAngles(), Vector3(1, 1, 0));
}

TEST(AnimatorTrackSampleTest, KeysJoinLinearlyAndHoldBeyondTheEnds) {
    AnimatorTrack track = AnimatorTrack::FromJson(nlohmann::json::parse(
        R"({"path": "a", "property": "position", "keys": [[0.25, 0, 0, 0], [0.75, 10, -10, 2], [0.75, 20, 0, 0]]})"));
    struct Case {
        float t;
        Vector3 want;
    };
    // Two keys at one time make a jump: the later one wins from that time on.
    const Case cases[] = {{0, {0, 0, 0}},      {0.25f, {0, 0, 0}}, {0.5f, {5, -5, 1}},
                          {0.75f, {20, 0, 0}}, {1.0f, {20, 0, 0}}, {-3, {0, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_EQ(track.Sample(c.t, {9, 9, 9}), c.want);
    }
}

}  // namespace
}  // namespace engine::testing_view
