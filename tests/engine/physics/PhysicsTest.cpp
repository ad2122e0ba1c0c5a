/*
 * Casts rays from screen points through a camera into small scenes of colliders and checks which
 * objects are hit, in what order and how far away. The static queries find the objects without
 * being handed them, so whatever a test has created, moved or switched off by then shapes the
 * answer. Rays take the camera as an argument, while the overlap checks work on world points and
 * need none. Layer masks, which filter the rays, get a test of their own at the end.
 */
#include "engine/physics/Physics2D.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/testing/TestDriver.h"

namespace engine {
namespace {

class PhysicsTest : public ::testing::Test {
protected:
    // 1280x720 screen, 10 world units from centre to top: 36 pixels per unit.
    CameraProjection camera{{0, 0, -10}, 10, {1280, 720}};
    TestDriver driver;

    // With no parent, `pos` is the world position of the box's centre, so the default size reaches
    // 1 unit to either side of it.
    GameObject* Box(const char* name, Vector3 pos, int layer, Vector2 size = {2, 2}) {
        GameObject* g = GameObject::Create(name);
        g->transform()->SetLocalPosition(pos);
        g->SetLayer(layer);
        g->AddComponent<BoxCollider2D>()->size = size;
        return g;
    }
};

TEST_F(PhysicsTest, RaycastReturnsHitsNearestFirstWithinTheLayerMask) {
    const int life = LayerMask::NameToLayer("Life");
    // The farther box is created first, so hits in creation order would fail. `near` spans x -0.5
    // to 1.5, so the ray at x 0 crosses it off centre.
    GameObject* far = Box("far", {0, 0, 5}, life);
    GameObject* near = Box("near", {0.5f, 0, 1}, life);
    Box("ui", {0, 0, 0}, LayerMask::NameToLayer("UI"));
    Box("elsewhere", {8, 0, 0}, life);
    // z -20 lies behind the camera at -10, so this box must stay out although its layer and its x
    // and y fit.
    GameObject* behind = Box("behind", {0, 0, -20}, life);
    (void)behind;

    const Vector2 centre{640, 360};
    auto hits = Physics2D::Raycast(camera, centre, 1 << life);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider->gameObject(), near);
    EXPECT_EQ(hits[1].collider->gameObject(), far);
    EXPECT_FLOAT_EQ(hits[0].distance, 11);
    EXPECT_EQ(Physics2D::RaycastNearest(camera, centre, 1 << life).transform.get(), near->transform());

    EXPECT_EQ(Physics2D::Raycast(camera, centre, LayerMask::GetMask({"UI"})).size(), 1u);
    // UI at distance 10, near at 11 and far at 15. The box at x 8 and the one behind the camera
    // still miss, whatever the mask.
    EXPECT_EQ(Physics2D::Raycast(camera, centre, LayerMask::kAll).size(), 3u);
    EXPECT_FALSE(Physics2D::RaycastNearest(camera, centre, LayerMask::GetMask({"HeadBar"})).collider);
}

TEST_F(PhysicsTest, RayLengthIgnoresHitsBeyondItButKeepsOnesExactlyAtIt) {
    const int life = LayerMask::NameToLayer("Life");
    // The camera sits at z -10: these lie 10, 100 and 100.5 units along the ray.
    GameObject* near = Box("near", {0, 0, 0}, life);
    GameObject* edge = Box("edge", {0, 0, 90}, life);
    GameObject* beyond = Box("beyond", {0, 0, 90.5f}, life);
    const Vector2 centre{640, 360};
    struct Case {
        float length;
        std::vector<GameObject*> hits;
    };
    const Case cases[] = {{100.0f, {near, edge}},
                          {99.99f, {near}},
                          {10.0f, {near}},
                          {9.0f, {}},
                          {Physics2D::kUnlimited, {near, edge, beyond}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        std::vector<GameObject*> got;
        for (const RaycastHit2D& h : Physics2D::Raycast(camera, centre, 1 << life, c.length))
            got.push_back(h.collider->gameObject());
        // Comparing the vectors checks the order of the hits as well, nearest first.
        EXPECT_EQ(got, c.hits);
    }
    // The nearest hit honours the length too: a shorter ray misses everything.
    EXPECT_EQ(Physics2D::RaycastNearest(camera, centre, 1 << life, 100.0f).transform.get(),
              near->transform());
    EXPECT_FALSE(Physics2D::RaycastNearest(camera, centre, 1 << life, 5.0f).collider);
}

TEST_F(PhysicsTest, ScreenPointMapsThroughTheCameraAndSkipsInactiveOrDisabled) {
    const int life = LayerMask::NameToLayer("Life");
    GameObject* right = Box("right", {8, 0, 0}, life);
    // 8 units right of centre is 288 pixels.
    EXPECT_EQ(Physics2D::Raycast(camera, {640 + 288, 360}, 1 << life).size(), 1u);
    // 37 pixels are about 1.03 units, and the box ends 1 unit (36 pixels) from its centre.
    EXPECT_EQ(Physics2D::Raycast(camera, {640 + 288 + 37, 360}, 1 << life).size(), 0u);  // past the edge
    right->GetComponent<BoxCollider2D>()->SetEnabled(false);
    EXPECT_TRUE(Physics2D::Raycast(camera, {640 + 288, 360}, 1 << life).empty());
    // The collider goes back on before the object goes off, so the next empty result is due to the
    // inactive object alone.
    right->GetComponent<BoxCollider2D>()->SetEnabled(true);
    right->SetActive(false);
    EXPECT_TRUE(Physics2D::Raycast(camera, {640 + 288, 360}, 1 << life).empty());

    camera.position = {8, 0, -10};  // the camera moved onto it
    right->SetActive(true);
    EXPECT_EQ(Physics2D::Raycast(camera, {640, 360}, 1 << life).size(), 1u);
}

TEST_F(PhysicsTest, ShapesFollowScaleRotationAndParents) {
    GameObject* parent = GameObject::Create("p");
    parent->transform()->SetLocalPosition({10, 0, 0});
    parent->transform()->SetLocalScale({2, 2, 1});
    GameObject* box = GameObject::Create("box", parent->transform());
    box->transform()->SetLocalEulerAngles({0, 0, 90});
    auto* b = box->AddComponent<BoxCollider2D>();
    b->size = {4, 1};  // after the turn and the scale: 2 wide, 8 tall
    EXPECT_TRUE(b->OverlapPoint({10, 3.9f}));
    // Without the turn the box would be 8 wide, x 6 to 14, and hold this point. The next point,
    // 0.9 from the centre, is inside only because the parent doubles the width of 1.
    EXPECT_FALSE(b->OverlapPoint({12, 0}));
    EXPECT_TRUE(b->OverlapPoint({10.9f, 0}));

    GameObject* circle = GameObject::Create("c", parent->transform());
    auto* c = circle->AddComponent<CircleCollider2D>();
    c->radius = 1;
    c->offset = {1, 0};  // centre at world (12, 0), radius 2
    EXPECT_TRUE(c->OverlapPoint({13.9f, 0}));
    EXPECT_FALSE(c->OverlapPoint({14.1f, 0}));
    // The circle spans x 10 to 14 and the box only 9 to 11, so just the circle is hit.
    EXPECT_EQ(Physics2D::OverlapPointAll({13.9f, 0}).size(), 1u);
}

TEST(LayerMaskTest, NamedLayers) {
    struct Case {
        const char* name;
        int layer;
    };
    for (const Case c : {Case{"Default", 0}, Case{"UI", 5}, Case{"Life", 8}, Case{"SpecialEffect", 9},
                         Case{"HeadBar", 10}, Case{"Nope", -1}}) {
        EXPECT_EQ(LayerMask::NameToLayer(c.name), c.layer) << c.name;
        if (c.layer >= 0) {
            EXPECT_EQ(LayerMask::LayerToName(c.layer), c.name);
        }
    }
    // An unknown name adds no bit to the mask, though NameToLayer gives -1 for it: 32 | 256 = 288.
    EXPECT_EQ(LayerMask::GetMask({"UI", "Life", "Nope"}), (1 << 5) | (1 << 8));
}

}  // namespace
}  // namespace engine
