/*
 * Checks the order and number of the hook calls a component gets from creation to destruction.
 * Recorder components write each hook to one shared journal; a test acts on objects, steps frames
 * with the TestDriver and compares the journal with the exact list expected. Most tests clear the
 * journal between phases, so that each list covers a single phase. Other small components destroy,
 * throw or add components from inside their hooks, to check that the engine copes with changes in
 * the middle of a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestDriver.h"

namespace engine {
namespace {

// Shared by all the recorders, so the order of entries also shows the order between objects. The
// fixture empties it for each test.
std::vector<std::string> journal;

// Writes every hook it gets to the journal as "<tag>.<Hook>".
class Recorder : public MonoBehaviour {
public:
    // The default shows up in the hooks that run inside AddComponent, before a test can set its
    // own tag.
    std::string tag = "r";
    void Awake() override { journal.push_back(tag + ".Awake"); }
    void OnEnable() override { journal.push_back(tag + ".OnEnable"); }
    void Start() override { journal.push_back(tag + ".Start"); }
    void Update() override { journal.push_back(tag + ".Update"); }
    void LateUpdate() override { journal.push_back(tag + ".LateUpdate"); }
    void OnDisable() override { journal.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(tag + ".OnDestroy"); }
};

class LifecycleTest : public ::testing::Test {
protected:
    // The body runs after the driver member is built, so anything journalled during that
    // construction is cleared too.
    LifecycleTest() { journal.clear(); }
    Recorder* Add(GameObject* go, const std::string& tag) {
        // Awake runs inside AddComponent, before the tag could be set: name the object instead.
        auto* r = go->AddComponent<Recorder>();
        // On an active object Awake and OnEnable are already journalled as "r" by now. On an
        // inactive one they are still to come and will carry the tag.
        r->tag = tag;
        return r;
    }
    TestDriver driver;
};

TEST_F(LifecycleTest, AwakeAndEnableInsideAddComponentStartOnlyInTheNextFrame) {
    GameObject* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>();
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    r->tag = "a";
    journal.clear();
    driver.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Start", "a.Update", "a.LateUpdate"}));
    journal.clear();
    driver.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Update", "a.LateUpdate"}));
}

class AddsInUpdate : public MonoBehaviour {
public:
    bool added = false;
    void Update() override {
        // Without this guard every frame would add one more recorder.
        if (added) return;
        added = true;
        gameObject()->AddComponent<Recorder>()->tag = "late";
    }
};

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrameBeforeItsFirstUpdate) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<AddsInUpdate>();
    driver.Step();
    // The new component wakes at once under its default tag but gets neither Start nor LateUpdate
    // in the frame that added it.
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    journal.clear();
    driver.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"late.Start", "late.Update", "late.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectGetsNoCallsUntilActivatedThenAwakeOnlyOnce) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", parent->transform());
    // Turned off before the recorder is added: the child's own flag stays on, yet its inactive
    // parent holds Awake back.
    parent->SetActive(false);
    Add(child, "c");
    driver.Step(2);
    EXPECT_TRUE(journal.empty());

    parent->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    journal.clear();
    driver.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"c.Start", "c.Update", "c.LateUpdate"}));

    journal.clear();
    parent->SetActive(false);
    child->SetActive(false);  // no change in effect: no second OnDisable
    parent->SetActive(true);  // child still off
    driver.Step();
    // Three switches leave a single entry, because hooks follow the effective state of the object
    // and not each call to SetActive.
    EXPECT_EQ(journal, (std::vector<std::string>{"c.OnDisable"}));
    journal.clear();
    child->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.OnEnable"}));  // no second Awake
}

TEST_F(LifecycleTest, DisabledBehaviourSkipsStartAndUpdateUntilEnabled) {
    GameObject* go = GameObject::Create("a");
    Recorder* r = Add(go, "a");
    journal.clear();
    // Disabled before its first frame, so Start is still owed; it comes after the component is
    // enabled again, ahead of the first Update.
    r->SetEnabled(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.OnDisable"}));
    journal.clear();
    driver.Step(2);
    EXPECT_TRUE(journal.empty());
    r->SetEnabled(true);
    driver.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrameAndHandlesReadAbsentAfter) {
    GameObject* go = GameObject::Create("a");
    GameObject* child = GameObject::Create("child", go->transform());
    Recorder* r = Add(go, "a");
    Add(child, "c");
    Ref<GameObject> goRef = go;
    Ref<Recorder> rRef = r;
    Ref<Transform> childRef = child->transform();
    driver.Step();
    journal.clear();

    Destroy(go);
    EXPECT_TRUE(goRef);  // still there for the rest of the frame
    EXPECT_TRUE(go->pendingDestroy());
    EXPECT_EQ(GameObject::Find("a"), go);
    EXPECT_TRUE(journal.empty());

    driver.Step();
    // The doomed objects still get their whole last frame. Then OnDisable runs for parent and
    // child before either gets OnDestroy, the parent first each time.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"a.Update", "c.Update", "a.LateUpdate", "c.LateUpdate", "a.OnDisable",
                                        "c.OnDisable", "a.OnDestroy", "c.OnDestroy"}));
    EXPECT_FALSE(goRef);
    EXPECT_FALSE(rRef);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(goRef.get(), nullptr);
    // Reading through an absent handle throws instead of touching the dead object.
    EXPECT_THROW(rRef->tag, MissingReferenceException);
    EXPECT_EQ(goRef, Ref<GameObject>());  // absent handles compare equal
    EXPECT_EQ(GameObject::Find("a"), nullptr);
    EXPECT_TRUE(Engine::Instance().rootObjects().empty());
}

TEST_F(LifecycleTest, DelayedDestroyWaitsScaledSeconds) {
    GameObject* go = GameObject::Create("a");
    Ref<GameObject> ref = go;
    Destroy(go, 0.5f);
    // A step is 1/32 s, so 15 of them make 0.46875 s and the sixteenth lands on 0.5 s. These
    // fractions are exact in a float, so no rounding shifts the frame.
    driver.Step(15);  // 15/32 s
    EXPECT_TRUE(ref);
    EXPECT_FALSE(go->pendingDestroy());  // whole while it waits: drawn and found like any other
    driver.Step();  // exactly 0.5 s
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsItsObject) {
    GameObject* go = GameObject::Create("a");
    Recorder* r = Add(go, "a");
    Ref<Recorder> ref = r;
    driver.Step();
    journal.clear();
    Destroy(r);
    driver.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(go->components().size(), 1u);  // the transform
    journal.clear();
    driver.Step();
    EXPECT_TRUE(journal.empty());
}

TEST_F(LifecycleTest, NeverActivatedComponentGetsNoOnDestroy) {
    GameObject* go = GameObject::Create("a");
    // Inactive before the component is added, so Awake never runs and there is nothing for
    // OnDestroy to answer.
    go->SetActive(false);
    Add(go, "a");
    DestroyImmediate(go);
    EXPECT_TRUE(journal.empty());
}

// Asks for its own destruction again from inside the hooks that destruction runs. The total must
// be set before that, as OnDestroy writes through it without a check.
class SelfDestroyer : public MonoBehaviour {
public:
    int* total = nullptr;
    void OnDisable() override { DestroyImmediate(gameObject()); }
    void OnDestroy() override {
        ++*total;
        DestroyImmediate(this);
        DestroyImmediate(gameObject());
    }
};

TEST_F(LifecycleTest, DestroyingAgainFromItsOwnHooksRunsEachHookOnce) {
    int total = 0;
    GameObject* go = GameObject::Create("a");
    // The child does the same while its parent is going down, so the expected total is 2: one
    // OnDestroy for each object.
    GameObject::Create("b", go->transform())->AddComponent<SelfDestroyer>()->total = &total;
    go->AddComponent<SelfDestroyer>()->total = &total;
    Ref<GameObject> ref = go;
    DestroyImmediate(go);
    EXPECT_EQ(total, 2);
    EXPECT_FALSE(ref);
    // A further frame shows that the repeated requests left nothing to be destroyed later.
    driver.Step();
    EXPECT_EQ(total, 2);
}

class Thrower : public MonoBehaviour {
public:
    int updates = 0;
    void Update() override {
        ++updates;
        throw std::runtime_error("boom");
    }
};

TEST_F(LifecycleTest, ThrowingHookIsLoggedAndTheFrameGoesOn) {
    GameObject::Create("t")->AddComponent<Thrower>();
    Add(GameObject::Create("after"), "after");
    journal.clear();
    LogCapture capture;
    driver.Step(2);
    // Two frames give two entries: a component that throws is not switched off and is called again
    // in the next frame.
    EXPECT_EQ(capture.Count(LogLevel::Exception), 2u);
    EXPECT_TRUE(capture.Contains(LogLevel::Exception, "boom"));
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "after.Update"), 2);
}

TEST_F(LifecycleTest, PauseAndQuitNoticesReachActiveComponents) {
    struct Notices : MonoBehaviour {
        std::vector<std::string> got;
        void OnApplicationPause(bool p) override { got.push_back(p ? "pause" : "resume"); }
        void OnApplicationQuit() override { got.push_back("quit"); }
    };
    auto* n = GameObject::Create("n")->AddComponent<Notices>();
    Engine::Instance().SendApplicationPause(true);
    Engine::Instance().SendApplicationPause(false);
    Engine::Instance().SendApplicationQuit();
    // The component is read after the quit notice, so the notice alone does not destroy the
    // objects.
    EXPECT_EQ(n->got, (std::vector<std::string>{"pause", "resume", "quit"}));
}

}  // namespace
}  // namespace engine
