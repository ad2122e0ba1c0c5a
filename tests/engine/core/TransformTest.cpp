/*
 * Checks that local and world values, sibling order, object paths and active states stay
 * consistent while objects are moved, reparented, renamed, switched or copied. Each test creates a
 * TestDriver before its first object and then works on a small hierarchy of its own. Where no
 * rotation is involved, the expected numbers are worked out by hand: world = parent position +
 * parent scale * local. The table of changes instead compares an object whose placement was
 * already read with a newly built chain holding the same local values.
 */
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/LogCapture.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/testing/TestDriver.h"

namespace engine {
namespace {

// Compares axis by axis within 1e-4, because dividing by a parent's scale and multiplying back may
// round. The checks are non-fatal, so all three axes are reported, at lines in this helper and not
// at the caller's.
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

    // With true the world placement stays and the local values are solved from it: (500 - 468) / 2
    // = 16, (200 - 165) / 2 = 17.5, and a scale of 1 / 2 = 0.5.
    a->transform()->SetParent(house->transform(), true);
    ExpectNear(a->transform()->position(), {500, 200, 0});
    ExpectNear(a->transform()->localPosition(), {16, 17.5f, 0});
    ExpectNear(a->transform()->localScale(), {0.5f, 0.5f, 1});

    GameObject* b = GameObject::Create("b");
    b->transform()->SetLocalPosition({10, 0, 0});
    // With false the local values stay and the world position follows from the parent: 468 + 2 *
    // 10 = 488.
    b->transform()->SetParent(house->transform(), false);
    ExpectNear(b->transform()->localPosition(), {10, 0, 0});
    ExpectNear(b->transform()->position(), {488, 165, 0});

    // A world position is stored as a local one: (0 - 468) / 2 = -234 and (0 - 165) / 2 = -82.5.
    b->transform()->SetPosition({0, 0, 0});
    ExpectNear(b->transform()->localPosition(), {-234, -82.5f, 0});
    // Only the house is a root here, as both others hang below it; detaching one makes two.
    EXPECT_EQ(Engine::Instance().rootObjects().size(), 1u);
    // Without a second argument the world placement is kept, which the unchanged position below
    // confirms.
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
    // The new parent is already a child of this object, so accepting the call would close a loop
    // and any walk up the parents would never end. A refused call leaves the parent as it was and
    // logs one error.
    a->transform()->SetParent(b->transform());
    EXPECT_EQ(a->transform()->parent(), nullptr);
    // A template may not hang under a scene object either; this is the second of the two errors
    // counted below.
    t->transform()->SetParent(a->transform());
    EXPECT_EQ(t->transform()->parent(), nullptr);
    EXPECT_EQ(capture.Count(LogLevel::Error), 2u);
}

TEST(TransformTest, SiblingOrder) {
    TestDriver driver;
    GameObject* p = GameObject::Create("p");
    GameObject* c[3];
    for (int i = 0; i < 3; ++i) c[i] = GameObject::Create(std::string(1, char('a' + i)), p->transform());
    // The children go from a b c to b c a, so the moved one ends at index 2, the last of three.
    c[0]->transform()->SetAsLastSibling();
    EXPECT_EQ(p->transform()->GetChild(0), c[1]->transform());
    EXPECT_EQ(c[0]->transform()->GetSiblingIndex(), 2);
    c[0]->transform()->SetSiblingIndex(0);
    EXPECT_EQ(p->transform()->GetChild(0), c[0]->transform());
    // A negative index is clamped to the front: a b c becomes c a b. Reading a child past the end
    // gives null.
    c[2]->transform()->SetSiblingIndex(-5);
    EXPECT_EQ(p->transform()->GetChild(0), c[2]->transform());
    EXPECT_EQ(p->transform()->GetChild(3), nullptr);
}

TEST(TransformTest, ReparentingUnderAnInactiveParentDisablesTheSubtree) {
    // Counts the callbacks, so the test sees how often the component was switched and not just its
    // final state.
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
    // The component was enabled once when added. Moving below the inactive object disables it
    // once, and moving back to the root enables it a second time, hence 1 and 2.
    a->transform()->SetParent(off->transform());
    EXPECT_EQ(c->disables, 1);
    EXPECT_FALSE(a->activeInHierarchy());
    a->transform()->SetParent(nullptr);
    EXPECT_EQ(c->enables, 2);
}

// The same local values from the root down to `t`, on new objects that have worked nothing out yet.
Transform* FreshCopyOfChain(const Transform* t) {
    std::vector<const Transform*> chain;
    // Walks from the object up to its root and inserts each link at the front, so the list runs
    // root first.
    for (; t != nullptr; t = t->parent()) chain.insert(chain.begin(), t);
    Transform* at = nullptr;
    for (const Transform* link : chain) {
        // The parent has to exist before its child is created under it. For the first link `at` is
        // null, which makes the copy a root.
        at = GameObject::Create("copy of " + link->gameObject()->name(), at)->transform();
        at->SetLocalPosition(link->localPosition());
        at->SetLocalEulerAngles(link->localEulerAngles());
        at->SetLocalScale(link->localScale());
    }
    return at;
}

// The world placement is kept between changes: every change at or above an object must show in it.
TEST(TransformTest, KeptWorldPlacementFollowsEveryChangeAtOrAboveTheObject) {
    // The starting hierarchy is grand > parent > child, with other as a separate root to move
    // things under.
    struct Scene {
        Transform* grand;
        Transform* parent;
        Transform* child;
        Transform* other;
    };
    // One row of the table: the label shown when a check fails, and the change applied to a newly
    // built Scene.
    struct Case {
        const char* change;
        std::function<void(Scene&)> apply;
    };
    const std::vector<Case> cases = {
        {"grandparent moved", [](Scene& s) { s.grand->SetLocalPosition({-40, 12, 3}); }},
        {"grandparent turned", [](Scene& s) { s.grand->SetLocalEulerAngles({0, 0, 75}); }},
        {"parent scaled", [](Scene& s) { s.parent->SetLocalScale({-2, 0.5f, 1}); }},
        {"parent placed in the world", [](Scene& s) { s.parent->SetPosition({300, -20, 0}); }},
        {"parent turned in the world", [](Scene& s) { s.parent->SetEulerAngles({0, 0, -10}); }},
        {"child moved", [](Scene& s) { s.child->SetLocalPosition({1, 2, 0}); }},
        {"child moved to another parent, world kept",
         [](Scene& s) { s.child->SetParent(s.other, true); }},
        {"child moved to another parent, local kept",
         [](Scene& s) { s.child->SetParent(s.other, false); }},
        {"child moved to another parent that then moves",
         [](Scene& s) {
             s.child->SetParent(s.other, false);
             // Reading between the two changes works the placement out under the new parent.
             // Without it the later move would meet a value that was already outdated, and the
             // case would not show that the move itself outdates it.
             s.child->position();
             s.other->SetLocalPosition({-7, -8, 0});
         }},
        {"parent made a root", [](Scene& s) { s.parent->SetParent(nullptr); }},
        {"grandparent put under the other, which then turns",
         [](Scene& s) {
             s.grand->SetParent(s.other, false);
             // The read happens two levels below the object that was moved, so the turn that
             // follows has to reach down through grand and parent.
             s.child->position();
             s.other->SetLocalEulerAngles({0, 0, 180});
         }},
        // A value set again as it is changes nothing; each setter weighs its own value.
        {"parent set to where it is, then moved",
         [](Scene& s) {
             // This repeats the setup value; the next set differs by 1 in x and must still take
             // effect after the read.
             s.parent->SetLocalPosition({20, 0, 1});
             s.child->position();
             s.parent->SetLocalPosition({21, 0, 1});
         }},
        {"parent scaled to the numbers of its position",
         [](Scene& s) {
             // These numbers equal the parent's local position. A setter that compared them with
             // the wrong field would take the call for a repeat and drop it.
             s.parent->SetLocalScale({20, 0, 1});
             // Checked here because the fresh chain copies its local values from the object under
             // test: a dropped set would be copied too, and the final comparison would still pass.
             EXPECT_EQ(s.parent->localScale(), Vector3(20, 0, 1));
         }},
        {"child turned to the numbers of its position",
         [](Scene& s) {
             s.child->SetLocalEulerAngles({10, -4, 0});
             EXPECT_EQ(s.child->localEulerAngles(), Vector3(10, -4, 0));
         }},
        {"child's z position from 0 to -0 and back",
         [](Scene& s) {
             // -0.0f compares equal to 0 although its sign bit differs. Whether or not this counts
             // as a change, the result must match a fresh chain.
             s.child->SetLocalPosition({10, -4, -0.0f});
             s.child->position();
             s.child->SetLocalPosition({10, -4, 0});
         }},
        {"parent moved while the child was never read since",
         [](Scene& s) {
             // Two changes at different levels with no read between them: the second finds the
             // child's placement already outdated by the first and must not be lost.
             s.grand->SetLocalPosition({5, 5, 0});
             s.parent->SetLocalPosition({9, 9, 0});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // A new driver and scene for each case, so no change carries over into the next.
        TestDriver driver;
        Scene s;
        s.grand = GameObject::Create("grand")->transform();
        s.grand->SetLocalPosition({100, 50, 0});
        s.grand->SetLocalEulerAngles({0, 0, 30});
        s.parent = GameObject::Create("parent", s.grand)->transform();
        s.parent->SetLocalPosition({20, 0, 1});
        s.parent->SetLocalScale({1.5f, 1.5f, 1});
        s.child = GameObject::Create("child", s.parent)->transform();
        s.child->SetLocalPosition({10, -4, 0});
        s.child->SetLocalEulerAngles({0, 0, 15});
        s.other = GameObject::Create("other")->transform();
        s.other->SetLocalPosition({-60, 30, 0});
        s.other->SetLocalScale({0.5f, 2, 1});
        // Read once, so that the placement is kept.
        const Vector3 probe{3, 7, 0};
        // The probe lies off the origin so that rotation and scale affect the result; at {0, 0, 0}
        // only the translation would show.
        s.child->TransformPoint(probe);
        s.parent->position();

        c.apply(s);
        const Transform* fresh = FreshCopyOfChain(s.child);
        // Compared with == and not through ExpectNear, since both sides start from the same local
        // values. The inverse is checked as well, as it could go stale separately.
        EXPECT_EQ(s.child->TransformPoint(probe), fresh->TransformPoint(probe));
        EXPECT_EQ(s.child->position(), fresh->position());
        EXPECT_EQ(s.child->InverseTransformPoint(probe), fresh->InverseTransformPoint(probe));
    }
}

TEST(TransformTest, CopiesOfATemplateArePlacedUnderTheirNewParent) {
    TestDriver driver;
    GameObject* tmpl = GameObject::CreateTemplate("tmpl");
    GameObject* inner = GameObject::Create("inner", tmpl->transform());
    inner->transform()->SetLocalPosition({4, 0, 0});
    // The template's own placement is worked out before it is copied.
    ExpectNear(inner->transform()->position(), {4, 0, 0});
    GameObject* holder = GameObject::Create("holder");
    holder->transform()->SetLocalPosition({100, 0, 0});
    holder->transform()->SetLocalScale({2, 2, 1});
    // The local values are kept, so the inner object lands at 100 + 2 * 4 = 108. A placement
    // carried over from the template would still read 4.
    GameObject* copy = Instantiate(*tmpl, holder->transform(), false);
    ASSERT_NE(copy, nullptr);
    ExpectNear(copy->transform()->Find("inner")->position(), {108, 0, 0});
    // With the holder at 0 the same object must read 0 + 2 * 4 = 8, although its placement was
    // read just before.
    holder->transform()->SetLocalPosition({0, 0, 0});
    ExpectNear(copy->transform()->Find("inner")->position(), {8, 0, 0});
    // The copy keeps the template's name, with no suffix, in the path.
    EXPECT_EQ(copy->transform()->Find("inner")->gameObject()->path(), "holder/tmpl/inner");
}

// Object paths and active states are kept too: a rename, a switch or a move above shows in them.
TEST(TransformTest, KeptObjectPathsAndActiveStatesFollowChangesAbove) {
    TestDriver driver;
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", a->transform());
    GameObject* c = GameObject::Create("c", b->transform());
    GameObject* d = GameObject::Create("d");
    EXPECT_EQ(c->path(), "a/b/c");
    a->SetName("A");
    EXPECT_EQ(c->path(), "A/b/c");
    EXPECT_EQ(b->path(), "A/b");
    b->transform()->SetParent(d->transform());
    EXPECT_EQ(c->path(), "d/b/c");
    // Two renames at different levels without a read between them; the next path has to show both.
    d->SetName("D");
    b->SetName("B");
    EXPECT_EQ(c->path(), "D/B/c");
    b->transform()->SetParent(nullptr);
    EXPECT_EQ(c->path(), "B/c");
    EXPECT_EQ(a->path(), "A");

    b->transform()->SetParent(a->transform());
    EXPECT_TRUE(c->activeInHierarchy());
    a->SetActive(false);
    EXPECT_FALSE(c->activeInHierarchy());
    EXPECT_FALSE(b->activeInHierarchy());
    // Leaving the inactive parent makes the subtree active again, because only a's own switch was
    // off.
    b->transform()->SetParent(d->transform());
    EXPECT_TRUE(c->activeInHierarchy());
    d->SetActive(false);
    b->SetActive(false);
    // An object is active only if it and everything above it are switched on: d is on again here,
    // but b's own switch still holds c off.
    d->SetActive(true);
    EXPECT_FALSE(c->activeInHierarchy());
    b->SetActive(true);
    EXPECT_TRUE(c->activeInHierarchy());
    // a has been off since the earlier switch, so c goes inactive on moving there although its own
    // switch is on.
    c->transform()->SetParent(a->transform());
    EXPECT_FALSE(c->activeInHierarchy());
    a->SetActive(true);
    EXPECT_TRUE(c->activeInHierarchy());
}

}  // namespace
}  // namespace engine
