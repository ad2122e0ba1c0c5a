#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/testing/TestDriver.h"

namespace engine {
namespace {

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}

TEST(TransformTest, SetParentKeepsWorldPlacementOrLocalValues) {
    TestDriver driver;
    GameObject* house = GameObject::Create("house");
    house->transform()->SetLocalPosition({468, 165, 0});
    house->transform()->SetLocalScale({2, 2, 1});
    GameObject* a = GameObject::Create("a");
    a->transform()->SetLocalPosition({500, 200, 0});

    a->transform()->SetParent(house->transform(), true);
    ExpectNear(a->transform()->position(), {500, 200, 0});
    ExpectNear(a->transform()->localPosition(), {16, 17.5f, 0});
    ExpectNear(a->transform()->localScale(), {0.5f, 0.5f, 1});

    GameObject* b = GameObject::Create("b");
    b->transform()->SetLocalPosition({10, 0, 0});
    b->transform()->SetParent(house->transform(), false);
    ExpectNear(b->transform()->localPosition(), {10, 0, 0});
    ExpectNear(b->transform()->position(), {488, 165, 0});

    b->transform()->SetPosition({0, 0, 0});
    ExpectNear(b->transform()->localPosition(), {-234, -82.5f, 0});
    EXPECT_EQ(Engine::Instance().rootObjects().size(), 1u);
    b->transform()->SetParent(nullptr);
    EXPECT_EQ(Engine::Instance().rootObjects().size(), 2u);
    ExpectNear(b->transform()->position(), {0, 0, 0});
}

TEST(TransformTest, CyclesAndTemplateMixingAreRefused) {
    TestDriver driver;
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", a->transform());
    GameObject* t = GameObject::CreateTemplate("t");
    LogCapture capture;
    a->transform()->SetParent(b->transform());
    EXPECT_EQ(a->transform()->parent(), nullptr);
    t->transform()->SetParent(a->transform());
    EXPECT_EQ(t->transform()->parent(), nullptr);
    EXPECT_EQ(capture.Count(LogLevel::Error), 2u);
}

TEST(TransformTest, SiblingOrder) {
    TestDriver driver;
    GameObject* p = GameObject::Create("p");
    GameObject* c[3];
    for (int i = 0; i < 3; ++i) c[i] = GameObject::Create(std::string(1, char('a' + i)), p->transform());
    c[0]->transform()->SetAsLastSibling();
    EXPECT_EQ(p->transform()->GetChild(0), c[1]->transform());
    EXPECT_EQ(c[0]->transform()->GetSiblingIndex(), 2);
    c[0]->transform()->SetSiblingIndex(0);
    EXPECT_EQ(p->transform()->GetChild(0), c[0]->transform());
    c[2]->transform()->SetSiblingIndex(-5);
    EXPECT_EQ(p->transform()->GetChild(0), c[2]->transform());
    EXPECT_EQ(p->transform()->GetChild(3), nullptr);
}

TEST(TransformTest, ReparentingUnderAnInactiveParentDisablesTheSubtree) {
    struct Counter : MonoBehaviour {
        int enables = 0, disables = 0;
        void OnEnable() override { ++enables; }
        void OnDisable() override { ++disables; }
    };
    TestDriver driver;
    GameObject* off = GameObject::Create("off");
    off->SetActive(false);
    GameObject* a = GameObject::Create("a");
    auto* c = a->AddComponent<Counter>();
    a->transform()->SetParent(off->transform());
    EXPECT_EQ(c->disables, 1);
    EXPECT_FALSE(a->activeInHierarchy());
    a->transform()->SetParent(nullptr);
    EXPECT_EQ(c->enables, 2);
}

}  // namespace
}  // namespace engine
