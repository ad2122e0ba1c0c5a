/*
 * Checks the static helpers of BattleFuncion in three groups: area tests, component searches in a
 * transform tree, and the pool of shown effects. The area tests are tables of points, many of them
 * a little inside or a little outside a border. The pool tests swap the asset loader for one that
 * builds templates in memory, so the first effect of a name appears only after a request and a
 * frame that delivers the resource, while a loaded one appears at once. The effect list is static
 * and outlives a test, so the fixture empties it before and after each one.
 */
#include "world/BattleFuncion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/AssetManager.h"
#include "core/AssetStore.h"
#include "core/ResourceManager.h"
#include "core/TimerManager.h"
#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/physics/LayerMask.h"
#include "engine/testing/TestDriver.h"

namespace {

using engine::Vector3;

// The angle given is the full width, so 90 allows 45 to each side. At x = 3 the border lies at z =
// 3: z = 2.9 is about 44 degrees off and inside, 3.1 about 46 and outside. The raised point (3,
// 10, 0) is only 3 away on the ground but about 73 degrees off in 3D.
TEST(BattleAreaTest, Sector) {
    // Facing +x, 90 degrees wide, radius 5.
    struct Case {
        Vector3 point;
        bool inside;
    };
    const Case cases[] = {
        {{5, 0, 0}, true},                             // exactly at the radius
        {{5.01f, 0, 0}, false}, {{3, 0, 2.9f}, true},  // just inside the half angle
        {{3, 0, 3.1f}, false},                         // past the half angle
        {{3, 0, -2.9f}, true},  {{-1, 0, 0}, false},
        {{3, 10, 0}, false},  // near on the ground, but the angle is taken in 3D
        {{0, 0, 0}, true},    // the apex itself: no direction, angle 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y << "," << c.point.z);
        EXPECT_EQ(BattleFuncion::chenkInSector({0, 0, 0}, {1, 0, 0}, 90, 5, c.point), c.inside);
    }
}

// Distance is taken on x and z, and the border belongs to the range. (3, 50, 4) is exactly 5 away
// on the ground, so 5 accepts it and 4.99 does not. A range of 0 still accepts the centre itself.
TEST(BattleAreaTest, RangeIgnoresHeight) {
    EXPECT_TRUE(BattleFuncion::CheckInRange({0, 0, 0}, {3, 50, 4}, 5));
    EXPECT_FALSE(BattleFuncion::CheckInRange({0, 0, 0}, {3, 0, 4}, 4.99f));
    EXPECT_TRUE(BattleFuncion::CheckInRange({1, 0, 1}, {1, 0, 1}, 0));
}

// Corners are given in order around the outline and height plays no part, as the point at y = 9
// shows. The concave shape matters because a test that holds only for convex outlines would take
// the notch as inside.
TEST(BattleAreaTest, PolygonCrossings) {
    const std::vector<Vector3> square{{0, 0, 0}, {0, 0, 4}, {4, 0, 4}, {4, 0, 0}};
    // A concave L: the notch at x > 2, z > 2 is outside.
    const std::vector<Vector3> ell{{0, 0, 0}, {0, 0, 4}, {2, 0, 4}, {2, 0, 2}, {4, 0, 2}, {4, 0, 0}};
    struct Case {
        const std::vector<Vector3>* polygon;
        Vector3 point;
        bool inside;
    };
    const Case cases[] = {
        {&square, {2, 9, 2}, true}, {&square, {5, 0, 2}, false}, {&square, {2, 0, -1}, false},
        {&ell, {1, 0, 3}, true},    {&ell, {3, 0, 1}, true},     {&ell, {3, 0, 3}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.z);
        EXPECT_EQ(BattleFuncion::checkPointInRect(*c.polygon, c.point), c.inside);
    }
    // A polygon without corners contains nothing and must not be indexed.
    EXPECT_FALSE(BattleFuncion::checkPointInRect({}, {0, 0, 0}));
}

// The rectangle runs from the start point along dir times length, with the width split evenly to
// both sides. A dir of (0, 0, 2) with length 5 therefore reaches z = 10 and takes in 9.9. On the
// diagonal, (2, 0, -1) lies forward of the start but about 2.12 to the side, past the half width
// of 2.
TEST(BattleAreaTest, RectangleAlongADirection) {
    struct Case {
        Vector3 dir;
        float length;
        Vector3 point;
        bool inside;
    };
    const Case cases[] = {
        {{0, 0, 1}, 10, {0, 0, 5}, true},
        {{0, 0, 1}, 10, {1.9f, 0, 9.9f}, true},
        {{0, 0, 1}, 10, {2.1f, 0, 5}, false},  // width 4: half a width to each side
        {{0, 0, 1}, 10, {0, 0, 10.1f}, false},
        {{0, 0, 1}, 10, {0, 0, -0.1f}, false},  // starts at the start point
        {{0, 0, 2}, 5, {0, 0, 9.9f}, true},     // the direction is not normalised
        {{1, 0, 1}, 4, {2, 0, 2}, true},        // diagonal
        {{1, 0, 1}, 4, {2, 0, -1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.z);
        EXPECT_EQ(BattleFuncion::checkInRectange(c.point, {0, 0, 0}, c.dir, c.length, 4), c.inside);
    }
}

// The two sizes are full sizes around the centre, so unturned the borders are 2 away on x and 1
// away on z. The 45 degree pair also fixes the sense of the turn: the long side points to +x and
// -z. Both points are about 1.7 from the centre, which fits the half length of 2 but not the half
// width of 1.
TEST(BattleAreaTest, CentredRectangleTurnedByEulerAngles) {
    // 4 along x, 2 along z, centred on (10, 0, 10).
    struct Case {
        Vector3 euler;
        Vector3 point;
        bool inside;
    };
    const Case cases[] = {
        {{0, 0, 0}, {11.9f, 0, 10}, true},      {{0, 0, 0}, {10, 0, 10.9f}, true},
        {{0, 0, 0}, {10, 0, 11.5f}, false},     {{0, 90, 0}, {10, 0, 11.5f}, true},
        {{0, 90, 0}, {11.9f, 0, 10}, false},    {{0, 45, 0}, {11.2f, 0, 8.8f}, true},
        {{0, 45, 0}, {11.2f, 0, 11.2f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.euler.y << ": " << c.point.x << "," << c.point.z);
        EXPECT_EQ(BattleFuncion::checkInRectange_Center(c.point, {10, 0, 10}, c.euler, 4, 2), c.inside);
    }
}

// Has no behaviour of its own; the searches look for its type alone.
class Marker : public engine::MonoBehaviour {};

TEST(BattleSearchTest, ComponentInASubtree) {
    engine::TestDriver driver;
    auto* root = engine::GameObject::Create("root");
    auto* first = engine::GameObject::Create("first", root->transform());
    auto* second = engine::GameObject::Create("second", root->transform());
    auto* deep = engine::GameObject::Create("deep", second->transform());
    // Inactive on purpose: the searches must find components on switched-off objects too.
    deep->SetActive(false);
    deep->AddComponent<Marker>();
    (void)first;

    EXPECT_TRUE(BattleFuncion::ChildsIsHaveComponent<Marker>(root->transform()));
    EXPECT_FALSE(BattleFuncion::ChildsIsHaveComponent<Marker>(first->transform()));
    EXPECT_FALSE(BattleFuncion::ChildsIsHaveComponent<Marker>(nullptr));
    // The direct child whose subtree holds it, not the carrier.
    EXPECT_EQ(BattleFuncion::GetTransChildsIsHaveComponent<Marker>(root->transform()), second->transform());
    // The starting transform carries the component itself, so it is its own answer rather than
    // null.
    EXPECT_EQ(BattleFuncion::GetTransChildsIsHaveComponent<Marker>(deep->transform()), deep->transform());
    EXPECT_EQ(BattleFuncion::GetTransChildsIsHaveComponent<Marker>(first->transform()), nullptr);
    EXPECT_EQ(BattleFuncion::GetTransChildsIsHaveComponent<Marker>(nullptr), nullptr);
}

// All three local values start away from their defaults, so a reset that skips one of them shows.
// Scale goes back to one, not zero.
TEST(BattleSearchTest, InitializeTransformResetsLocalValues) {
    engine::TestDriver driver;
    auto* go = engine::GameObject::Create("fx");
    go->transform()->SetLocalPosition({1, 2, 3});
    go->transform()->SetLocalEulerAngles({0, 0, 30});
    go->transform()->SetLocalScale({2, 2, 2});
    BattleFuncion::InitializeTransform(go->transform());
    EXPECT_EQ(go->transform()->localPosition(), Vector3::zero());
    EXPECT_EQ(go->transform()->localEulerAngles(), Vector3::zero());
    EXPECT_EQ(go->transform()->localScale(), Vector3::one());
}

// Effects built from packaged templates that this fixture hands out by name.
class EffectPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(TimerManager::Instance().Init());
        // The loader captures this fixture, so TearDown has to take it out again before the
        // fixture is gone.
        AssetStore::SetLoader([this](EAssetType type, const std::string& path) {
            // Keeps what follows the last slash. Without a slash rfind gives npos, and npos + 1
            // wraps to 0, which keeps the whole path.
            const std::string name = path.substr(path.rfind('/') + 1);
            // Counted before the check below, so requests for names that are not packaged count as
            // well.
            ++loads[name];
            if (std::find(packaged.begin(), packaged.end(), name) == packaged.end())
                return std::shared_ptr<LoadedAsset>();
            auto asset = std::make_shared<LoadedAsset>();
            asset->type = type;
            asset->path = path;
            asset->isPrefab = true;
            auto* tmpl = engine::GameObject::CreateTemplate("template " + name);
            // The child lets a test see that a layer set on an effect also reaches the objects
            // below it.
            engine::GameObject::Create("Glow", tmpl->transform());
            asset->prefab = tmpl;
            return asset;
        });
        // Effects left in the static list by an earlier test would upset the counts and could be
        // reused here.
        BattleFuncion::RemoveAllEffect();
    }
    // One more frame lets a pending delivery arrive while the loader and the templates still
    // stand. After that the effects go before the timers and the cached resources they depend on,
    // and the loader goes last.
    void TearDown() override {
        Frame();
        BattleFuncion::RemoveAllEffect();
        TimerManager::Instance().DisposeAllTimer();
        for (const auto& name : packaged) AssetManager::Instance().ForceRemoveResource(name);
        AssetStore::SetLoader(nullptr);
    }
    // One frame: the engine, the asset cache's deliveries and the timers.
    void Frame(double dt = 1.0 / 32) {
        // Resources are delivered after the engine step and before the timers, so an effect can be
        // requested, made and begin its time within a single call.
        driver.Step(1, dt);
        AssetManager::Instance().Update();
        TimerManager::Instance().OnUpdate(static_cast<float>(dt));
    }
    // Steps of 1/32 add up without rounding error, so the number of frames is exact: Run(1.1)
    // makes 36 frames or 1.125 s, and Run(0.6) makes 20 frames or 0.625 s.
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 32) Frame();
    }
    // Leaves out entries whose object has been destroyed, so its size can be smaller than that of
    // EffectObjList. The pointers are not owned and hold only as long as the objects live.
    std::vector<engine::GameObject*> Effects() const {
        std::vector<engine::GameObject*> out;
        for (const auto& e : BattleFuncion::EffectObjList())
            if (e) out.push_back(e.get());
        return out;
    }

    engine::TestDriver driver;
    std::vector<std::string> packaged{"spark_effectpkg", "smoke_effectpkg"};
    std::map<std::string, int> loads;
};

TEST_F(EffectPoolTest, ShownUnderAParentThenParkedAndReused) {
    auto* hero = engine::GameObject::Create("hero");
    // A layer other than the default, so the checks below prove that the effect took it over from
    // its parent.
    hero->SetLayer(engine::LayerMask::NameToLayer("Life"));
    hero->transform()->SetLocalPosition({3, 0, 0});

    BattleFuncion::ShowEffect("spark_effectpkg", hero->transform(), false, 1.0f);
    EXPECT_TRUE(Effects().empty());  // the resource arrives with the next step
    Frame();
    ASSERT_EQ(Effects().size(), 1u);
    engine::GameObject* spark = Effects()[0];
    EXPECT_EQ(spark->name(), "spark_effectpkg");
    EXPECT_EQ(spark->transform()->parent(), hero->transform());
    EXPECT_EQ(spark->transform()->localPosition(), Vector3::zero());
    EXPECT_EQ(spark->layer(), hero->layer());
    EXPECT_EQ(spark->transform()->Find("Glow")->gameObject()->layer(), hero->layer());
    EXPECT_TRUE(spark->activeInHierarchy());

    // 1.125 s of frames, just past the one second asked for. Parking switches the effect off and
    // moves it under the inactive EffectParent, where it can be found by its name.
    Run(1.1);
    EXPECT_FALSE(spark->activeSelf());
    ASSERT_NE(BattleFuncion::EffectParent(), nullptr);
    EXPECT_FALSE(BattleFuncion::EffectParent()->activeSelf());
    EXPECT_EQ(spark->transform()->parent(), BattleFuncion::EffectParent()->transform());
    EXPECT_EQ(BattleFuncion::GetEffectObj("spark_effectpkg"), spark);

    // Reused at a world position, with the special layer.
    BattleFuncion::ShowEffect("spark_effectpkg", Vector3{7, 1, 0}, true, 0);
    // No frame has run since the request: a parked effect is taken back at once and the list does
    // not grow.
    EXPECT_EQ(Effects().size(), 1u);
    EXPECT_TRUE(spark->activeInHierarchy());
    EXPECT_EQ(spark->transform()->parent(), nullptr);
    EXPECT_EQ(spark->transform()->position(), (Vector3{7, 1, 0}));
    EXPECT_EQ(spark->layer(), engine::LayerMask::NameToLayer("SpecialEffect"));
    Run(2);
    EXPECT_TRUE(spark->activeSelf());  // no time given: it stays shown
    // Both showings were served by a single load.
    EXPECT_EQ(loads["spark_effectpkg"], 1);
}

TEST_F(EffectPoolTest, AShownEffectIsNotReusedASecondOneIsMade) {
    auto* hero = engine::GameObject::Create("hero");
    BattleFuncion::ShowEffect("smoke_effectpkg", hero->transform(), true, 0.5f);
    Frame();
    ASSERT_EQ(Effects().size(), 1u);
    // Loaded now: the second one is made at once.
    BattleFuncion::ShowEffect("smoke_effectpkg", hero->transform(), true, 0.5f);
    ASSERT_EQ(Effects().size(), 2u);
    EXPECT_NE(Effects()[0], Effects()[1]);
    EXPECT_EQ(Effects()[1]->layer(), engine::LayerMask::NameToLayer("SpecialEffect"));
    // 0.625 s of frames, enough for both effects to run out their half second.
    Run(0.6);
    EXPECT_FALSE(Effects()[0]->activeSelf());
    EXPECT_FALSE(Effects()[1]->activeSelf());
    // Two effects are parked now, so this request reuses one instead of making a third.
    BattleFuncion::ShowEffect("smoke_effectpkg", hero->transform(), true, 0);
    EXPECT_EQ(Effects().size(), 2u);
}

TEST_F(EffectPoolTest, NothingForAMissingParentOrNameAndMissingResourcesAreLogged) {
    engine::LogCapture capture;
    // The cast picks the overload that takes a parent. A null parent or an empty name is an
    // ordinary case that ends quietly, which the error count of 0 below confirms.
    BattleFuncion::ShowEffect("spark_effectpkg", static_cast<engine::Transform*>(nullptr), false, 1);
    BattleFuncion::ShowEffect("", Vector3{0, 0, 0}, false, 1);
    BattleFuncion::CreateEffectObj("", {0, 0, 0}, {0, 0, 0}, "k", true);
    Frame();
    EXPECT_TRUE(Effects().empty());
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);

    // A name the loader does not know does raise an error. The two entry points use different
    // wording, and both give the name of the effect.
    BattleFuncion::ShowEffect("ghost_effectpkg", Vector3{0, 0, 0}, false, 1);
    BattleFuncion::CreateEffectObj("ghost_effectpkg", {0, 0, 0}, {0, 0, 0}, "k", true);
    Frame();
    EXPECT_TRUE(Effects().empty());
    EXPECT_TRUE(
        capture.Contains(engine::LogLevel::Error, "ShowAddackedEffect  null  effectname=ghost_effectpkg"));
    EXPECT_TRUE(
        capture.Contains(engine::LogLevel::Error, "CreateEffectObj  null  effectname=ghost_effectpkg"));
}

TEST_F(EffectPoolTest, ParentGoneBeforeTheResourceArrives) {
    auto* hero = engine::GameObject::Create("hero");
    BattleFuncion::ShowEffect("spark_effectpkg", hero->transform(), false, 1);
    // The parent goes while the load is still pending, so the delivery must notice that and make
    // nothing.
    engine::Destroy(hero);
    Frame();
    EXPECT_TRUE(Effects().empty());
}

// The last argument chooses between shown and parked. The object is named after the key, not the
// resource, and GetEffectObj finds it by that key only while it is parked.
TEST_F(EffectPoolTest, CreatedParkedOrShownThenDestroyedByKey) {
    BattleFuncion::CreateEffectObj("spark_effectpkg", {1, 2, 3}, {0, 0, 45}, "hit", false);
    BattleFuncion::CreateEffectObj("smoke_effectpkg", {4, 5, 6}, {0, 0, 0}, "puff", true);
    Frame();
    ASSERT_EQ(Effects().size(), 2u);
    engine::GameObject* hit = Effects()[0];
    EXPECT_EQ(hit->name(), "hit");
    EXPECT_FALSE(hit->activeSelf());
    EXPECT_EQ(hit->transform()->position(), (Vector3{1, 2, 3}));
    EXPECT_EQ(BattleFuncion::GetEffectObj("hit"), hit);
    EXPECT_EQ(BattleFuncion::GetEffectObj("puff"), nullptr);  // shown, not parked
    EXPECT_TRUE(Effects()[1]->activeSelf());

    // Destroying by key also reaches an effect that is shown, and leaves the others alone.
    BattleFuncion::DestroyEffect("puff");
    Frame();
    ASSERT_EQ(Effects().size(), 1u);
    EXPECT_EQ(Effects()[0], hit);
    BattleFuncion::RemoveAllEffect();
    // The list is empty at once, without waiting for a frame.
    EXPECT_TRUE(BattleFuncion::EffectObjList().empty());
    Frame();
    EXPECT_EQ(BattleFuncion::GetEffectObj("hit"), nullptr);
}

TEST_F(EffectPoolTest, DestroyedEntriesAreDroppedWhenLookedUp) {
    BattleFuncion::CreateEffectObj("spark_effectpkg", {0, 0, 0}, {0, 0, 0}, "a", false);
    BattleFuncion::CreateEffectObj("spark_effectpkg", {0, 0, 0}, {0, 0, 0}, "b", false);
    Frame();
    ASSERT_EQ(BattleFuncion::EffectObjList().size(), 2u);
    // Destroyed behind the pool's back, so its entry stays in the list until a lookup comes across
    // it.
    engine::Destroy(Effects()[0]);
    Frame();
    // This lookup has to come before the size check, because it is what removes the dead entry.
    // Entry b must survive the removal.
    EXPECT_EQ(BattleFuncion::GetEffectObj("a"), nullptr);
    EXPECT_EQ(BattleFuncion::EffectObjList().size(), 1u);
    EXPECT_NE(BattleFuncion::GetEffectObj("b"), nullptr);
}

}  // namespace
