/*
 * Checks that a UI object stays over a point of the world seen through a second camera. The
 * fixture sets up a game camera, a target and a follower with one child; the tests move the target
 * or the camera, step a frame and read the follower's local position.
 */
#include <gtest/gtest.h>

#include "engine/ui/UIFollowTarget.h"
#include "tests/engine/ui/ViewSceneFixture.h"

namespace engine::testing_view {
namespace {

class UIFollowTargetTest : public ViewScene {
protected:
    // The base SetUp has to run first, since parent and camera are used below.
    void SetUp() override {
        ViewScene::SetUp();
        // A world camera of orthographic size 5 at (10, 0): 1 world unit = 72 pixels.
        GameObject* gameCamObject = GameObject::Create("MainCamera");
        gameCamObject->transform()->SetLocalPosition(Vector3(10, 0, -10));
        gameCam = gameCamObject->AddComponent<Camera>();
        gameCam->orthographicSize = 5.0f;
        gameCam->depth = -1;
        gameCam->cullingMask = 1 << 8;  // draws nothing of the UI
        target = GameObject::Create("point_tou");
        follower = GameObject::Create("follow", parent->transform());
        follow = follower->AddComponent<UIFollowTarget>();
        follow->target = target->transform();
        follow->gameCamera = gameCam;
        follow->uiCamera = camera->GetComponent<Camera>();
        GameObject::Create("text", follower->transform());
    }
    Camera* gameCam = nullptr;
    GameObject* target = nullptr;
    GameObject* follower = nullptr;
    UIFollowTarget* follow = nullptr;
};

// The distance from the game camera times 72 gives the UI position: (12.5 - 10) × 72 = 180 and 1 ×
// 72 = 72. The z of the third target changes nothing, as the camera is orthographic.
TEST_F(UIFollowTargetTest, KeepsTheWidgetOverTheWorldPointThroughBothCameras) {
    struct Case {
        Vector3 world;
        Vector3 ui;
    };
    // UI units are pixels from the screen centre here.
    const Case cases[] = {
        {Vector3(10, 0, 0), Vector3(0, 0, 0)},
        {Vector3(12.5f, 1, 0), Vector3(180, 72, 0)},
        {Vector3(7, -2, 3), Vector3(-216, -144, 0)},
    };
    for (const Case& c : cases) {
        target->transform()->SetPosition(c.world);
        Step();
        Vector3 p = follower->transform()->localPosition();
        EXPECT_FLOAT_EQ(p.x, c.ui.x) << c.world.x;
        EXPECT_FLOAT_EQ(p.y, c.ui.y) << c.world.y;
    }
    // The camera moves: the widget follows.
    gameCam->transform()->SetLocalPosition(Vector3(11, 0, -10));
    target->transform()->SetPosition(Vector3(10, 0, 0));
    Step();
    // The target is now one unit left of the camera: (10 - 11) × 72 = -72.
    EXPECT_FLOAT_EQ(follower->transform()->localPosition().x, -72.0f);
    // Offset in local units.
    follow->offset = Vector3(0, 30, 0);
    Step();
    EXPECT_FLOAT_EQ(follower->transform()->localPosition().y, 30.0f);
}

// The view is 1280 / 72, about 17.8 units wide, so it ends about 8.9 from the camera; a target 20
// away is out of it. activeSelf shows that the child itself is switched off, not merely hidden by
// its parent.
TEST_F(UIFollowTargetTest, HidesChildrenOffScreenAndStopsWithoutTarget) {
    GameObject* text = follower->transform()->GetChild(0)->gameObject();
    target->transform()->SetPosition(Vector3(30, 0, 0));  // far right of the view
    Step();
    EXPECT_FALSE(follow->isVisible());
    EXPECT_FALSE(text->activeSelf());
    target->transform()->SetPosition(Vector3(10, 0, 0));
    Step();
    EXPECT_TRUE(text->activeSelf());
    Vector3 before = follower->transform()->localPosition();
    Destroy(target);
    // Destruction waits for the end of the frame, so the second step runs with the target gone.
    Step(2);
    EXPECT_EQ(follower->transform()->localPosition(), before);
}

}  // namespace
}  // namespace engine::testing_view
