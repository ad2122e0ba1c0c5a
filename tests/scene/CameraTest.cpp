#include <gtest/gtest.h>

#include "core/GlobalScripts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/BloomEffect.h"
#include "engine/testing/Finger.h"
#include "scene/CameraMove.h"
#include "scene/GameCamera.h"
#include "scene/LookAtCamera.h"
#include "scene/LookAtCameraY.h"
#include "tests/scene/SceneFixture.h"

class CameraTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        move = lookTarget->AddComponent<CameraMove>();
        camera = GameCamera::Instance.get();
        ASSERT_NE(camera, nullptr);
        Look({-180, 100, 0});
        Frame();  // the controller has seen a frame without touches
    }
    void TearDown() override {
        GlobalScripts::SetScreenWidth(0);
        GlobalScripts::SetScreenHeight(0);
        SceneTest::TearDown();
    }
    void Screen(float w, float h) {
        GlobalScripts::SetScreenWidth(w);
        GlobalScripts::SetScreenHeight(h);
    }
    float Size() const { return camera->GetCamera()->orthographicSize; }
    engine::Vector3 Target() const { return lookTarget->transform()->localPosition(); }

    CameraMove* move = nullptr;
    GameCamera* camera = nullptr;
};

TEST_F(CameraTest, SetDistanceAlwaysGivesEight) {
    for (float d : {0.0f, 5.0f, 30.0f}) {
        camera->SetDistance(d);
        EXPECT_EQ(camera->distance, 8);
    }
}

TEST_F(CameraTest, AMoveIsSmoothedByTheFramesShareOfDamping) {
    const engine::Vector3 before = camera->transform()->position();
    lookTarget->transform()->SetLocalPosition({180, 100, 0});
    const float wayX = lookTarget->transform()->position().x - before.x;
    Frame();
    EXPECT_NEAR(camera->transform()->position().x - before.x, wayX * 5.0f / 32.0f, 1e-5f);
}

TEST_F(CameraTest, ADragMovesTheViewWithTheFingerAndEndsInsideTheLimits) {
    driver.DragAt({300, 300}, {340, 300}, 4);  // right: the target goes left
    EXPECT_LT(Target().x, -180);
    EXPECT_EQ(Target().y, 110) << "clamped up to the lowest view at the first drag";
    driver.DragAt({100, 600}, {1200, 100}, 8);  // far right and down
    EXPECT_EQ(Target().x, -350);
    EXPECT_EQ(Target().y, 600);
    EXPECT_EQ(Target().z, 0);
    driver.DragAt({1200, 100}, {0, 700}, 8);
    driver.DragAt({1200, 100}, {0, 700}, 8);
    EXPECT_EQ(Target().x, 1715);
    EXPECT_EQ(Target().y, 110);
    // Code may put the target outside; only the next drag clamps it.
    lookTarget->transform()->SetLocalPosition({1422, 122, 5});
    Frame(3);
    EXPECT_EQ(Target().z, 5);
}

TEST_F(CameraTest, APinchRecordsFirstThenStepsAndRepeatsItsStepWhileTheFingersRest) {
    Screen(1280, 720);
    engine::Finger left(1), right(2);
    left.Down({500, 300});
    right.Down({700, 300});
    Frame();
    EXPECT_EQ(move->distance, 0);
    EXPECT_FLOAT_EQ(Size(), 0.75f) << "the first frame only records";
    left.MoveTo({510, 300});
    right.MoveTo({690, 300});  // 20 pixels together: zoom out
    Frame();
    const float step = 20.0f / 32.0f * 0.01f;
    EXPECT_NEAR(Size(), 0.75f + step, 1e-6f);
    Frame(2);  // resting fingers keep the last step
    EXPECT_NEAR(Size(), 0.75f + 3 * step, 1e-6f);
    left.Up({510, 300});
    right.Up({690, 300});
    Frame(3);
    // The frame that sees the fingers lift still counts them; after it the zoom stops.
    EXPECT_NEAR(Size(), 0.75f + 4 * step, 1e-5f);
}

TEST_F(CameraTest, ZoomStopsAtHalfAndAtOneOrAtPointEightOnAboutFourByThree) {
    struct Case {
        float w, h, fromSpread, toSpread, start, end;
    };
    const Case cases[] = {
        {1280, 720, 900, 100, 0.75f, 1.0f},  // 16:9 zooms out to 1
        {1024, 768, 900, 100, 0.75f, 0.8f},  // about 4:3 stops at 0.8
        {1024, 768, 210, 200, 0.95f, 0.8f},  // above 0.8 there drops to it at the first step out
        {1280, 720, 100, 900, 0.75f, 0.5f},  // in stops at 0.5
        {1280, 720, 210, 200, 1.5f, 1.0f},   // a size above 1 goes to 1 at a step out
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " from " << c.start);
        Screen(c.w, c.h);
        camera->GetCamera()->orthographicSize = c.start;
        driver.Pinch({640, 360}, c.fromSpread, c.toSpread, 8);
        EXPECT_NEAR(Size(), c.end, 1e-6f);
        Frame();
    }
}

TEST_F(CameraTest, TwoFingersLiftingToOneTakeNoDragThatFrame) {
    engine::Finger left(1), right(2), mouse;
    left.Down({500, 300});
    right.Down({700, 300});
    Frame(2);
    left.Up({500, 300});
    right.Up({700, 300});
    mouse.Down({600, 300});
    Frame();
    const engine::Vector3 before = Target();
    mouse.MoveTo({600, 300});
    Frame();
    EXPECT_EQ(Target().x, before.x);
    mouse.Up({600, 300});
    Frame();
}

TEST_F(CameraTest, FieldOfViewAndBloomValuesReachTheCameraObject) {
    camera->SetFieldOfView(35);
    EXPECT_EQ(camera->GetCamera()->fieldOfView, 35.0f);
    auto* bloom = camera->gameObject()->GetComponent<engine::BloomEffect>();
    ASSERT_NE(bloom, nullptr) << "the main scene's camera carries the bloom effect";
    EXPECT_FALSE(bloom->enabled());
    camera->SetBloomValue(engine::Color(1, 0.5f, 0.25f, 1), 0.6f, 1.5f, 2.0f);
    EXPECT_TRUE(bloom->enabled());
    EXPECT_EQ(bloom->colorMix, engine::Color(1, 0.5f, 0.25f, 1));
    EXPECT_EQ(bloom->threshold, 0.6f);
    EXPECT_EQ(bloom->intensity, 1.5f);
    EXPECT_EQ(bloom->blurSize, 2.0f);
    camera->SetBloomState(false);
    EXPECT_FALSE(bloom->enabled());
}

TEST_F(CameraTest, BillboardsTurnWithTheGameCameraAndRestWithoutOne) {
    engine::GameObject* parent = engine::GameObject::Create("turned");
    parent->transform()->SetLocalEulerAngles({0, 0, 30});
    engine::GameObject* whole = engine::GameObject::Create("whole", parent->transform());
    whole->AddComponent<LookAtCamera>();
    engine::GameObject* upright = engine::GameObject::Create("upright", parent->transform());
    upright->transform()->SetLocalEulerAngles({5, 0, 10});
    upright->AddComponent<LookAtCameraY>();
    camera->transform()->SetLocalEulerAngles({40, 25, 15});
    camera->m_bActive = false;  // the follow step keeps the camera's turn as set
    Frame();
    EXPECT_EQ(whole->transform()->eulerAngles(), engine::Vector3(40, 25, 15));
    EXPECT_EQ(upright->transform()->eulerAngles(), engine::Vector3(5, 25, 40));  // own x and z kept
    EXPECT_EQ(whole->transform()->eulerZ(), 15.0f);

    GlobalScripts::Instance().mGameCamera = nullptr;
    camera->transform()->SetLocalEulerAngles({0, 90, 0});
    Frame();
    EXPECT_EQ(whole->transform()->eulerAngles(), engine::Vector3(40, 25, 15));
    EXPECT_EQ(upright->transform()->eulerAngles().y, 25.0f);
    GlobalScripts::Instance().Reset();
    camera->m_bActive = true;
}
