/*
 * Exercises three visual components on bare objects: a colour flash in timed phases, a scrolling
 * overlay copied from sprites, and a circle drawn as a line. Each test sets the component's fields
 * before the first step, then advances the driver and compares material or point values with
 * hand-computed ones. The driver steps 1/32 s per frame, which the scroll distances rely on.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestDriver.h"
#include "scene/ChangeMatColor.h"
#include "scene/LineRender_Circle.h"
#include "scene/MeshOverlay.h"

namespace {

class SceneEffectsTest : public ::testing::Test {
protected:
    void SetUp() override { driver.Boot(); }
    engine::GameObject* Sprite(const char* name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->AddComponent<engine::SpriteRenderer>()->spriteName = "glow";
        return go;
    }
    engine::TestDriver driver;
};

}  // namespace

// The phases last one second each, so the marks up to 4.5 s fall in the middle of a phase and the
// one at 5.2 s lies after the last.
TEST_F(SceneEffectsTest, ColourPhasesRunOnceAtTheirDefaultSecondsAndSwitchOff) {
    engine::GameObject* go = Sprite("flash");
    go->AddComponent<engine::Material>()->color = engine::Color(0.25f, 0.25f, 0.25f, 0);
    auto* fx = go->AddComponent<ChangeMatColor>();
    fx->StartColor = engine::Color(0, 0, 0, 0);
    fx->MaxColor = engine::Color(0.5f, 0, 0, 1);
    fx->StayColor = engine::Color(0, 0.5f, 0, 1);
    fx->EndColor = engine::Color(0, 0, 0, 0);
    fx->StayTiling = {2, 2};
    struct Mark {
        double at;
        ChangeMatState state;
    };
    const Mark marks[] = {{0.5, ChangeMatState::FadeIn},    {1.5, ChangeMatState::Max},
                          {2.5, ChangeMatState::MaxInStay}, {3.5, ChangeMatState::Stay},
                          {4.5, ChangeMatState::FadeOut},   {5.2, ChangeMatState::None}};
    double now = 0;
    for (const Mark& m : marks) {
        // RunFor takes a duration while the marks are absolute times, so the time already run is
        // subtracted: from 0.5 to 1.5 it runs 1 s.
        driver.RunFor(m.at - now);
        now = m.at;
        EXPECT_EQ(fx->m_eState, m.state) << "at " << m.at << " s";
        if (m.state == ChangeMatState::FadeIn) {
            // Halfway through the fade the red between 0 and 0.5 is 0.25, added to the material's
            // own 0.25. The tiling is halfway from 1 to 2. The tolerances allow for whole frames.
            EXPECT_NEAR(go->GetComponent<engine::Material>()->color.r, 0.25f + 0.25f, 0.03f);
            EXPECT_NEAR(go->GetComponent<engine::Material>()->mainTextureScale.x, 1.5f, 0.05f);
        }
        if (m.state == ChangeMatState::Max) {
            // The maximum colour replaces the old one here; adding it would give 0.75.
            EXPECT_FLOAT_EQ(go->GetComponent<engine::Material>()->color.r, 0.5f);
        }
    }
    EXPECT_FALSE(fx->enabled());
    EXPECT_FLOAT_EQ(go->GetComponent<engine::Material>()->color.g, 0.25f) << "end colour plus the old one";
}

TEST_F(SceneEffectsTest, WithoutASpriteRendererTheColourEffectStaysInert) {
    engine::GameObject* go = engine::GameObject::Create("plain");
    auto* fx = go->AddComponent<ChangeMatColor>();
    // Longer than the five phases together, so a running effect would have ended and switched
    // itself off; the inert one stays enabled.
    driver.RunFor(6);
    EXPECT_FALSE(fx->m_ChangeMat);
    EXPECT_EQ(go->GetComponent<engine::Material>(), nullptr);
    EXPECT_TRUE(fx->enabled());
}

TEST_F(SceneEffectsTest, TheOverlayCopiesTheSpriteAndItsScrollWrapsOnEitherAxis) {
    // Passing an end jumps to the opposite end and drops the overshoot: 1.02 gives 0, not 0.02.
    EXPECT_EQ(MeshOverlay::Wrap(1.02f), 0);
    EXPECT_EQ(MeshOverlay::Wrap(-0.01f), 1);
    EXPECT_EQ(MeshOverlay::Wrap(0.5f), 0.5f);
    engine::GameObject* go = Sprite("shield");
    // Set before the first step, in which the overlay builds its copy, so that the copy can take
    // over the layer.
    go->SetLayer(8);
    auto* overlay = go->AddComponent<MeshOverlay>();
    overlay->meshScaleOffest = {20, 20, 0};
    overlay->scrollUVSpeed = {16, -16};  // half a texture per 1/32 s frame
    driver.Step();
    engine::GameObject* copy = overlay->overlayObject.get();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "shield(Overlay)");
    EXPECT_EQ(copy->layer(), 8);
    // The offset counts in thousandths of the scale: 1 + 20 / 1000 = 1.02.
    EXPECT_FLOAT_EQ(copy->transform()->localScale().x, 1.02f);
    EXPECT_EQ(copy->GetComponent<engine::SpriteRenderer>()->spriteName, "glow");
    auto* material = copy->GetComponent<engine::Material>();
    EXPECT_EQ(material->mainTextureOffset.y, 1) << "0 - 0.5 passes 0";
    // The first step already scrolled x to 0.5. The second reaches exactly 1, which does not wrap
    // yet, and the third would be 1.5 and restarts at 0.
    driver.Step(2);
    EXPECT_EQ(material->mainTextureOffset.x, 0) << "0.5 + 0.5 + 0.5 passes 1";
}

// An object drawn by several sprites gets one overlay copy of each, scrolling at the set speed.
TEST_F(SceneEffectsTest, AnOverlayOfSeveralSpritesScrollsOncePerFrame) {
    engine::GameObject* go = Sprite("crate");
    go->AddComponent<engine::SpriteRenderer>()->spriteName = "lid";
    go->AddComponent<engine::SpriteRenderer>()->spriteName = "band";
    auto* overlay = go->AddComponent<MeshOverlay>();
    overlay->scrollUVSpeed = {0.5f, 0.25f};
    driver.Step();  // built, and the first scroll
    engine::GameObject* copy = overlay->overlayObject.get();
    ASSERT_NE(copy, nullptr);
    // The three renderers sit on one copy object, and the material read below is taken from that
    // object.
    ASSERT_EQ(overlay->overlayRenders.size(), 3u);
    EXPECT_EQ(copy->GetComponents<engine::SpriteRenderer>().size(), 3u);
    auto* material = copy->GetComponent<engine::Material>();
    ASSERT_NE(material, nullptr);
    driver.Step(7);
    // Eight frames at 0.5 per second give 8 * 0.5 / 32 = 0.125. Advancing once per renderer would
    // triple that to 0.375.
    EXPECT_FLOAT_EQ(material->mainTextureOffset.x, 8 * 0.5f / 32);
    EXPECT_FLOAT_EQ(material->mainTextureOffset.y, 8 * 0.25f / 32);
}

TEST_F(SceneEffectsTest, TheCircleFollowsPositionNotRotation) {
    engine::GameObject* go = engine::GameObject::Create("ring");
    go->transform()->SetLocalPosition({3, 4, 0});
    auto* circle = go->AddComponent<LineRender_Circle>();
    // Eight points lie 45 degrees apart, so index 2 is a quarter turn from index 0.
    circle->pointNum = 8;
    driver.Step();
    ASSERT_EQ(circle->pointList.size(), 8u);
    EXPECT_NEAR(circle->pointList[0].z, 2, 1e-5f) << "forward, radius 2";
    EXPECT_NEAR(circle->pointList[2].x, 3 - 2, 1e-5f) << "90 degrees to the left";
    // A copy and not a reference, because the list's contents change when the object moves.
    const engine::Vector3 first = circle->pointList[2];
    go->transform()->SetLocalEulerAngles({0, 45, 0});
    driver.Step();
    EXPECT_FLOAT_EQ(circle->pointList[2].x, first.x) << "a turn alone keeps the circle";
    go->transform()->SetLocalPosition({5, 4, 0});
    driver.Step();
    EXPECT_NE(circle->pointList[2].x, first.x);
    // The loop flag closes the ring from the last point to the first, so no ninth point is needed.
    EXPECT_EQ(go->GetComponent<engine::LineRenderer>()->positionCount(), 8);
    EXPECT_TRUE(go->GetComponent<engine::LineRenderer>()->loop);
}
