/*
 * Checks the debug shapes that DebugManager puts into the scene: position posts, a sphere and a
 * skill range plane. The fixture boots a scene holding just "AppMain", the object the manager
 * attaches itself to, and keeps a pointer to the component. Show calls work only while isDebug is
 * set. The tests read results from the manager's own list and from the scene, and step the driver
 * before checking that removed objects are gone.
 */
#include "core/DebugManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/testing/TestDriver.h"

namespace {

using engine::Vector3;

class DebugManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        DebugManager::RegisterComponent();
        driver.BootJson(R"({"objects": [{"name": "AppMain"}]})");
        debug = DebugManager::GetInstace();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use the
        // pointer without checking it again.
        ASSERT_NE(debug, nullptr);
    }
    // Returns positions in list order, which lets the tests see which of two equal posts was
    // removed. Entries that no longer refer to an object are left out.
    std::vector<Vector3> MarkerPositions() const {
        std::vector<Vector3> out;
        for (const auto& m : debug->m_posObjList) {
            if (m) out.push_back(m->transform()->localPosition());
        }
        return out;
    }
    engine::TestDriver driver;
    // Not owned here: the component belongs to "AppMain" and must not be used once that object is
    // destroyed.
    DebugManager* debug = nullptr;
};

}  // namespace

TEST_F(DebugManagerTest, OneComponentOnTheRootObjectAndNoneWithoutIt) {
    EXPECT_EQ(debug->gameObject(), driver.Find("AppMain"));
    EXPECT_EQ(DebugManager::GetInstace(), debug);
    EXPECT_EQ(driver.Find("AppMain")->GetComponents<DebugManager>().size(), 1u);

    // The object has to be gone at once, since the lookup follows in the same frame. The lookup
    // then returns null and logs an error instead of creating a new root.
    engine::DestroyImmediate(driver.Find("AppMain"));
    engine::LogCapture log;
    EXPECT_EQ(DebugManager::GetInstace(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "DebugManager.GetInstace"));
}

TEST_F(DebugManagerTest, NothingIsShownUnlessDebugIsOnButClearingAlwaysClears) {
    const std::vector<Vector3> posts = {{1, 0, 0}, {2, 0, 0}};
    // isDebug has not been set yet, so these three calls must leave both the list and the scene
    // empty.
    debug->ShowPostionList(posts);
    debug->ShowSphere({0, 0, 0}, 1);
    debug->ShowSkillRangeRect({0, 0, 0}, {0, 0, 0}, 4, 2);
    EXPECT_TRUE(debug->m_posObjList.empty());
    EXPECT_EQ(driver.Find("Sphere"), nullptr);
    EXPECT_EQ(driver.Find("Plane"), nullptr);

    debug->isDebug = true;
    debug->ShowPostionList(posts);
    debug->isDebug = false;
    debug->clearPostion(Vector3(1, 0, 0));  // needs debug on
    EXPECT_EQ(MarkerPositions().size(), 2u);
    debug->clearPostionList();  // does not
    EXPECT_TRUE(debug->m_posObjList.empty());
    // The list is empty straight after the call; the scene is checked for leftover cubes only
    // after a frame has run.
    driver.Step();
    EXPECT_EQ(driver.Find("Cube"), nullptr);
}

TEST_F(DebugManagerTest, PostsReplaceEachOtherAndClearFirstMatchPerPosition) {
    debug->isDebug = true;
    debug->ShowPostionList({{9, 9, 0}});
    debug->ShowPostionList({{1, 2, 0}, {3, 4, 0}, {1, 2, 0}, {5, 6, 0}});
    EXPECT_EQ(MarkerPositions(), (std::vector<Vector3>{{1, 2, 0}, {3, 4, 0}, {1, 2, 0}, {5, 6, 0}}));
    for (const auto& m : debug->m_posObjList) {
        EXPECT_EQ(m->transform()->localScale(), Vector3(0.1f, 0.8f, 0.1f));
        ASSERT_NE(m->GetComponent<engine::LineRenderer>(), nullptr);
        EXPECT_TRUE(m->activeInHierarchy());
    }
    // Two posts stand at (1, 2, 0). Only the first in the list goes, and the order of the others
    // is kept.
    debug->clearPostion(Vector3(1, 2, 0));
    EXPECT_EQ(MarkerPositions(), (std::vector<Vector3>{{3, 4, 0}, {1, 2, 0}, {5, 6, 0}}));
    // Each position removes at most one post, and (7, 7, 7) matches none and is passed over. That
    // leaves (3, 4, 0).
    debug->clearPostion(std::vector<Vector3>{{5, 6, 0}, {7, 7, 7}, {1, 2, 0}});
    EXPECT_EQ(MarkerPositions(), (std::vector<Vector3>{{3, 4, 0}}));
    driver.Step();
    // Find returns a single object, so the roots are counted instead. Five posts were made, one
    // was replaced and three were cleared, which leaves one.
    int cubes = 0;
    for (engine::GameObject* root : engine::Engine::Instance().rootObjects())
        cubes += root->name() == "Cube" ? 1 : 0;
    EXPECT_EQ(cubes, 1);  // the first list's post and the removed ones are gone
}

TEST_F(DebugManagerTest, SphereAndSkillRangeAreShapedAndGoneAfterTwoSeconds) {
    debug->isDebug = true;
    debug->ShowSphere({3, 1, 0}, 1.5f);
    debug->ShowSkillRangeRect({-2, 0, 0}, {0, 0, 30}, 40, 20);
    engine::GameObject* sphere = driver.Find("Sphere");
    engine::GameObject* plane = driver.Find("Plane");
    ASSERT_NE(sphere, nullptr);
    ASSERT_NE(plane, nullptr);
    EXPECT_EQ(sphere->transform()->position(), Vector3(3, 1, 0));
    // The sphere is as wide as its diameter, 2 * 1.5 = 3, and flattened in height.
    EXPECT_EQ(sphere->transform()->localScale(), Vector3(3, 0.3f, 3));
    EXPECT_EQ(plane->transform()->localPosition(), Vector3(-2, 0, 0));
    EXPECT_EQ(plane->transform()->localEulerAngles(), Vector3(0, 0, 30));
    // The range sizes are divided by ten: 20 becomes the x scale 2 and 40 becomes the z scale 4.
    EXPECT_EQ(plane->transform()->localScale(), Vector3(2, 1, 4));
    debug->ShowSector({0, 0, 0}, {1, 0, 0}, 90, 5);  // draws nothing
    // The two runs bracket the two-second lifetime: the shapes still exist at 1.96875 s and are
    // gone at 2.03125 s. Both numbers are exact in binary, so rounding does not blur the limit.
    driver.RunFor(1.96875);
    EXPECT_NE(driver.Find("Sphere"), nullptr);
    EXPECT_NE(driver.Find("Plane"), nullptr);
    driver.RunFor(0.0625);
    EXPECT_EQ(driver.Find("Sphere"), nullptr);
    EXPECT_EQ(driver.Find("Plane"), nullptr);
}
