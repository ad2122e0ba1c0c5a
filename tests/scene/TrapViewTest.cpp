/*
 * Checks that a trap's model appears in the scene under the shelter's house and goes away with the
 * trap. Creating a Trap asks for its view through the ShelterViews seam, the model turns up some
 * frames later, and TrapObj then finds it.
 */
#include <gtest/gtest.h>

#include "core/Seam.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "scene/ShelterSceneViews.h"
#include "tests/scene/SceneFixture.h"
#include "world/Trap.h"

class TrapViewTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // Must be in place before a test constructs a Trap, because the constructor already asks
        // for its view.
        Seam<ShelterViews>::Set(&ShelterSceneViews::Instance());
    }
    void TearDown() override {
        Seam<ShelterViews>::Set(nullptr);
        SceneTest::TearDown();
    }
};

TEST_F(TrapViewTest, EachKindShowsItsModelAtItsPlaceUnderTheShelter) {
    ShelterSceneViews& views = ShelterSceneViews::Instance();
    struct Case {
        int type, x, y;
    };
    const Case cases[] = {{1, -140, 27}, {2, -396, 0}, {3, -95, 140}, {4, -180, 0}};
    std::vector<std::unique_ptr<Trap>> traps;
    for (const Case& c : cases) {
        traps.push_back(std::make_unique<Trap>(c.type, 1, c.x, c.y));  // asks for its view
    }
    Frame(2);
    for (size_t i = 0; i < traps.size(); ++i) {
        engine::GameObject* go = views.TrapObj(*traps[i]);
        ASSERT_NE(go, nullptr) << "trap " << cases[i].type;
        // Position is compared locally, relative to "house", so moving the shelter does not
        // disturb the test.
        EXPECT_EQ(go->transform()->parent()->gameObject()->name(), "house");
        EXPECT_EQ(go->transform()->localPosition().x, cases[i].x);
        EXPECT_EQ(go->transform()->localPosition().y, cases[i].y);
    }
    traps[0]->Destroy();
    Frame();
    EXPECT_EQ(views.TrapObj(*traps[0]), nullptr);
}

TEST_F(TrapViewTest, ATrapDestroyedBeforeItsModelArrivesShowsNothing) {
    Trap trap(2, 0, -300, 0);
    trap.Destroy();
    // Counted after Destroy but before any frame runs, so a model arriving late would raise the
    // number.
    const int before = driver.Find("MapRoot_uipkg/house")->transform()->childCount();
    Frame(2);
    EXPECT_EQ(driver.Find("MapRoot_uipkg/house")->transform()->childCount(), before);
}
