/*
 * Tests how an actor walks a path, changes life state, turns and lets go of its scene objects. A
 * small subclass supplies bare root and model objects and records the states it is given, while
 * the fixture steps the engine and the actor together. StartMove sets a walk going, later steps
 * advance it, and the finish callback and the recorded states show how it ended. The last tests
 * cover instance loading and the child search, which need no walking.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/TestDriver.h"
#include "scene/Monster.h"
#include "scene/Npc.h"
#include "scene/Unit.h"
#include "scene/UnitBehaviour.h"

namespace {

// An actor whose root and model are plain objects, so walking can be watched without resources.
class WalkingUnit : public Unit {
public:
    // The root and model are real engine objects, so the engine must be booted first; the fixture
    // does that in SetUp. UID 7 is what the ownership test looks for, and speed 100 is the basis
    // of the distances below.
    explicit WalkingUnit(EUnitType type = EUnitType::Hero) : Unit(7, type) {
        auto* root = engine::GameObject::Create("root");
        auto* model = engine::GameObject::Create("model", root->transform());
        SetRootTrans(root->transform());
        SetModelTrans(model->transform());
        MoveSpeed = 100;
    }
    // Records the state after the base class has handled it. Repeats are kept, which lets a test
    // see Idle arriving twice. Calls made inside Unit's own constructor would not reach this
    // override.
    void setLifeState(ELifeState s) override {
        Unit::setLifeState(s);
        states.push_back(s);
    }
    std::vector<ELifeState> states;
};

using Path = std::vector<engine::Vector3>;
// Wraps the points in a shared pointer, so a test can tell by pointer identity whether the actor
// still holds the same path.
Unit::PathList MakePath(Path p) { return std::make_shared<Path>(std::move(p)); }

class UnitTest : public ::testing::Test {
protected:
    void SetUp() override { driver.Boot(); }
    // Frames of 1/32 s, each followed by the actor's step as its owner would run it.
    void Walk(Unit& unit, int frames) {
        for (int i = 0; i < frames; ++i) {
            driver.Step(1);
            unit.UpdateUnitState(engine::Time::deltaTime());
        }
    }
    engine::TestDriver driver;
};

}  // namespace

TEST_F(UnitTest, TheModelIsMarkedWithItsOwner) {
    WalkingUnit unit;
    auto* mark = unit.ModelTrans()->gameObject()->GetComponent<UnitBehaviour>();
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->OwnerUID, 7);
    // Marking again reuses the component.
    unit.SetModelTrans(unit.ModelTrans());
    EXPECT_EQ(unit.ModelTrans()->gameObject()->GetComponents<UnitBehaviour>().size(), 1u);
}

TEST_F(UnitTest, AWalkReachesItsLastPointExactlyAndEndsWithIdleTwice) {
    WalkingUnit unit;
    int backs = 0;
    // y differs: arrival is judged in x and z only, the last point is then taken exactly.
    unit.StartMove(MakePath({{50, 0, 0}, {100, 40, 0}}), [&] { ++backs; });
    EXPECT_EQ(unit.getLifeState(), ELifeState::Move);
    // 48 frames are 1.5 s, or 150 units at speed 100. The path is about 114 units long even with
    // its rise in y counted, so the walk has time to finish.
    Walk(unit, 48);
    EXPECT_EQ(unit.Position(), engine::Vector3(100, 40, 0));
    EXPECT_EQ(backs, 1);
    // An ASSERT, because the next line indexes from the end and needs at least two entries.
    ASSERT_GE(unit.states.size(), 3u);
    EXPECT_EQ(unit.states[unit.states.size() - 2], ELifeState::Idle);
    EXPECT_EQ(unit.states.back(), ELifeState::Idle);
    EXPECT_EQ(unit.m_eunitStateLast, ELifeState::Idle);
}

TEST_F(UnitTest, AWalkTakesOneMoreFrameAfterItsLastPoint) {
    WalkingUnit unit;
    int backs = 0;
    // 100 units a second at 1/32 s is 3.125 a frame: 2 frames to (6.25), the point is reached.
    unit.StartMove(MakePath({{6.25f, 0, 0}}), [&] { ++backs; });
    Walk(unit, 2);
    EXPECT_EQ(unit.Position().x, 6.25f);
    EXPECT_EQ(backs, 0);
    EXPECT_EQ(unit.getLifeState(), ELifeState::Move);
    // Arriving and finishing are separate steps: the third frame is the one that runs the callback
    // and goes to Idle.
    Walk(unit, 1);
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(unit.getLifeState(), ELifeState::Idle);
}

TEST_F(UnitTest, StartMoveIgnoresAnEmptyPathAndEndsARunningWalkFirst) {
    WalkingUnit unit;
    std::vector<int> backs;
    unit.StartMove(MakePath({{500, 0, 0}}), [&] { backs.push_back(1); });
    Walk(unit, 1);
    auto kept = unit.m_vMovePath;
    unit.StartMove(MakePath({}), [&] { backs.push_back(9); });
    // The same pointer as before: an empty path neither replaces nor stops the running walk, and
    // its callback, which would add 9, does not run.
    EXPECT_EQ(unit.m_vMovePath, kept);
    EXPECT_EQ(unit.getLifeState(), ELifeState::Move);
    // Drops the earlier history so that only the states set by the next StartMove remain: Idle
    // from ending the old walk, then Move for the new one.
    unit.states.clear();
    unit.StartMove(MakePath({{-100, 0, 0}}), [&] { backs.push_back(2); });
    EXPECT_EQ(backs, std::vector<int>{1});  // the first walk's callback ran
    EXPECT_EQ(unit.states, (std::vector<ELifeState>{ELifeState::Idle, ELifeState::Move}));
    Walk(unit, 1);
    EXPECT_EQ(unit.Scale(), engine::Vector3(-1, 1, 1));  // turned towards the new target
}

TEST_F(UnitTest, FacingByKind) {
    struct Case {
        EUnitType type;
        engine::Vector3 left, right;
    };
    // Scale x of 1 faces right for a hero but left for monsters and NPCs, so the mirrored side
    // depends on the kind.
    const Case cases[] = {{EUnitType::Hero, {-1, 1, 1}, {1, 1, 1}},
                          {EUnitType::Monster, {1, 1, 1}, {-1, 1, 1}},
                          {EUnitType::Npc, {1, 1, 1}, {-1, 1, 1}}};
    for (const Case& c : cases) {
        WalkingUnit unit(c.type);
        unit.SetLeft();
        EXPECT_EQ(unit.Scale(), c.left) << static_cast<int>(c.type);
        unit.SetRight();
        EXPECT_EQ(unit.Scale(), c.right) << static_cast<int>(c.type);
    }
}

TEST_F(UnitTest, AnActorAtTheTargetsXKeepsItsFacing) {
    WalkingUnit unit;
    // The target shares the actor's x of 0 and differs only in y. Starting from the mirrored side
    // makes an unwanted turn to the right show up as 1.
    unit.SetLeft();
    unit.StartMove(MakePath({{0, 50, 0}}), nullptr);
    Walk(unit, 1);
    EXPECT_EQ(unit.Scale(), engine::Vector3(-1, 1, 1));
}

TEST_F(UnitTest, AReleasedActorHasNoSceneObjectsAndDoesNotWalk) {
    WalkingUnit unit;
    unit.SetPosition({30, 0, 0});
    // Taken while the root still exists, so the handle can be tested once the root is gone. That
    // check comes after one more step.
    auto root = engine::Ref<engine::GameObject>(unit.RootTrans()->gameObject());
    unit.StartMove(MakePath({{300, 0, 0}}), nullptr);
    unit.ReleaseResource(true);
    EXPECT_EQ(unit.getLifeState(), ELifeState::None);
    EXPECT_TRUE(unit.isReleaseResource);
    // With no root left, position and scale both read as zero instead of the earlier (30, 0, 0).
    EXPECT_EQ(unit.Position(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(unit.Scale(), engine::Vector3(0, 0, 0));
    Walk(unit, 1);
    EXPECT_FALSE(root);
    // Even with Move forced back on and a full second passed in, the actor must stay put.
    unit.setLifeState(ELifeState::Move);
    unit.UpdateUnitState(1);
    EXPECT_EQ(unit.Position(), engine::Vector3(0, 0, 0));
    unit.ReleaseResource(true);  // again: harmless
}

TEST_F(UnitTest, AnInstanceLoadOfNoNamesNeverReports) {
    Unit unit(1, EUnitType::Hero);
    int reports = 0;
    // A plain Unit that was given no resource names: the callback stays silent instead of
    // reporting an empty result.
    unit.LoadInstanceResrouces([&](const std::shared_ptr<void>&) { ++reports; }, nullptr);
    driver.Step(3);
    EXPECT_EQ(reports, 0);
}

TEST_F(UnitTest, FindChildSkipsNodesNamedLikeTheStartAndInactiveOnes) {
    auto* top = engine::GameObject::Create("a");
    auto* same = engine::GameObject::Create("a", top->transform());
    auto* hidden = engine::GameObject::Create("b", top->transform());
    hidden->SetActive(false);
    auto* deep = engine::GameObject::Create("b", same->transform());
    // The inactive "b" directly under the top is passed over, and the search goes down through the
    // inner "a" to the active one.
    EXPECT_EQ(Unit::findChildTransform(top->transform(), "b"), deep->transform());
    // The inner "a" is active, yet it is not returned, since it carries the name of the node the
    // search started from.
    EXPECT_EQ(Unit::findChildTransform(top->transform(), "a"), nullptr);
    EXPECT_EQ(Unit::findChildTransform(nullptr, "b"), nullptr);
}
