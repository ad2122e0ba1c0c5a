/*
 * Checks how objects come into a scene and leave it: level loading, lookup by path, Instantiate,
 * and building trees from JSON. Levels are registered as a name, an index and a builder function,
 * and a load finishes over several driver steps. Instantiate and the JSON builder both rely on
 * ComponentRegistry, which knows a component's fields by name, so fixtures and tests register
 * their types before they copy or parse. Bad input is expected to give a logged error and a partly
 * built or empty result rather than a failure, and LogCapture is how the tests see this.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/LevelLoader.h"
#include "engine/core/LogCapture.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTree.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/testing/TestDriver.h"

namespace engine {
namespace {

// Counts its own Awake calls and keeps the index of each level it is told about, so a test can see
// who was notified and with what.
class LevelListener : public MonoBehaviour {
public:
    std::vector<int> loaded;
    int awakes = 0;
    void Awake() override { ++awakes; }
    void OnLevelWasLoaded(int index) override { loaded.push_back(index); }
};

class LevelTest : public ::testing::Test {
protected:
    // A level is only a function that builds its objects; "Empty" builds none, which leaves just
    // the survivors of the load.
    LevelTest() {
        LevelLoader::RegisterLevel("MainScene", 1,
                                   [] { GameObject::Create("MainRoot")->AddComponent<LevelListener>(); });
        LevelLoader::RegisterLevel("Empty", 2, [] {});
    }
    TestDriver driver;
};

// Follows one load from request to result, then a second one. The objects before the load are a
// root marked to survive, its child, and "Old", which is not marked and must go.
TEST_F(LevelTest, LoadReplacesTheSceneExceptSurvivorsAndSendsTheBuildIndex) {
    GameObject* root = GameObject::Create("AppMain");
    GameObject* rootChild = GameObject::Create("child", root->transform());
    auto* keeper = root->AddComponent<LevelListener>();
    DontDestroyOnLoad(rootChild);  // marks the root
    // A Ref turns false once its object is destroyed, so both can be tested after the load, when a
    // raw pointer to "Old" would dangle.
    Ref<GameObject> doomed = GameObject::Create("Old");
    Ref<GameObject> keptChild = rootChild;

    AsyncOperation* op = LevelLoader::LoadLevelAsync("MainScene");
    ASSERT_NE(op, nullptr);
    EXPECT_TRUE(LevelLoader::isLoadingLevel());
    EXPECT_FALSE(op->isDone());
    // Starts below any real progress value, so the first comparison passes even at 0. After that
    // progress may stand still but not go back.
    float last = -1;
    int frames = 0;
    // The limit of 50 ends the loop if the load never completes; the frame count is then compared
    // with the exact number a load takes.
    while (!op->isDone() && frames < 50) {
        driver.Step();
        ++frames;
        EXPECT_GE(op->progress(), last);
        last = op->progress();
    }
    EXPECT_EQ(frames, LevelLoader::kLoadFrames);
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_FALSE(LevelLoader::isLoadingLevel());
    EXPECT_EQ(LevelLoader::loadedLevelName(), "MainScene");
    EXPECT_EQ(LevelLoader::loadedLevelIndex(), 1);

    EXPECT_FALSE(doomed);
    EXPECT_TRUE(keptChild);
    // The survivor gets the message although it was not built by the new level.
    EXPECT_EQ(keeper->loaded, (std::vector<int>{1}));
    GameObject* fresh = GameObject::Find("MainRoot");
    ASSERT_NE(fresh, nullptr);
    auto* listener = fresh->GetComponent<LevelListener>();
    EXPECT_EQ(listener->awakes, 1);
    EXPECT_EQ(listener->loaded, (std::vector<int>{1}));  // after its Awake, in the same load

    LevelLoader::LoadLevelAsync("Empty");
    driver.RunUntil([] { return !LevelLoader::isLoadingLevel(); }, 20);
    EXPECT_EQ(GameObject::Find("MainRoot"), nullptr);
    // The same component adds the index 2 to its list, so surviving one load also carries it
    // through the next.
    EXPECT_EQ(keeper->loaded, (std::vector<int>{1, 2}));
}

TEST_F(LevelTest, LevelFromAContentSceneFile) {
    // The content root is shared by later tests too, which is why it is cleared again at the end.
    Resources::SetContentRoot(std::string(SHELTER_SOURCE_DIR) + "/tests/engine/data");
    LevelLoader::RegisterLevel("Smoke", 3, LevelLoader::LevelFromContent("scenes/Smoke"));
    LevelLoader::RegisterLevel("Gone", 4, LevelLoader::LevelFromContent("scenes/Gone"));
    EXPECT_TRUE(driver.Boot("Smoke"));
    GameObject* root = driver.Find("Root");
    ASSERT_NE(root, nullptr);
    EXPECT_NE(root->GetComponent<BoxCollider2D>(), nullptr);
    EXPECT_EQ(root->layer(), LayerMask::NameToLayer("Life"));
    EXPECT_NE(driver.FindAny("Root/Child"), nullptr);
    LogCapture capture;
    EXPECT_TRUE(driver.Boot("Gone"));  // the level loads empty; the missing file is logged
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "scenes/Gone"));
    EXPECT_EQ(driver.Find("Root"), nullptr);
    Resources::SetContentRoot({});
}

// With activation held back, progress stops at 0.9 and the load still counts as running, however
// many steps pass. Once it is allowed, a single step completes it.
TEST_F(LevelTest, HeldActivationStaysAtNinetyPercent) {
    AsyncOperation* op = LevelLoader::LoadLevelAsync("Empty");
    op->SetAllowSceneActivation(false);
    driver.Step(10);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_TRUE(LevelLoader::isLoadingLevel());
    op->SetAllowSceneActivation(true);
    driver.Step();
    EXPECT_TRUE(op->isDone());
}

// The caller gets null instead of an operation, and no load is left in progress.
TEST_F(LevelTest, UnknownLevelIsLoggedAndGivesNoOperation) {
    LogCapture capture;
    EXPECT_EQ(LevelLoader::LoadLevelAsync("LoginScene"), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "LoginScene"));
    EXPECT_FALSE(LevelLoader::isLoadingLevel());
}

// ---- find by path ----

TEST(FindTest, SceneFindSeesActiveObjectsTransformFindSeesInactiveToo) {
    TestDriver driver;
    GameObject* ui = GameObject::Create("UI");
    GameObject* anchor = GameObject::Create("AnchorB", ui->transform());
    GameObject* right = GameObject::Create("right", anchor->transform());
    GameObject* button = GameObject::Create("Button1", right->transform());
    GameObject* hidden = GameObject::Create("hidden", ui->transform());
    GameObject* inside = GameObject::Create("inside", hidden->transform());
    // Also hides "inside" from the scene lookup: its own flag is still on, but its parent is
    // inactive.
    hidden->SetActive(false);

    struct Case {
        const char* path;
        GameObject* scene;      // GameObject::Find
        GameObject* transform;  // ui->transform()->Find
    };
    const Case cases[] = {
        {"UI/AnchorB/right/Button1", button, nullptr},
        {"AnchorB/right/Button1", button, button},
        {"Button1", button, nullptr},  // a bare name searches everywhere
        {"/UI", ui, nullptr},
        {"/AnchorB", nullptr, anchor},  // anchored at the root
        {"hidden", nullptr, hidden},
        {"hidden/inside", nullptr, inside},
        {"inside", nullptr, nullptr},
        {"AnchorB/missing", nullptr, nullptr},
        {"", nullptr, ui},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(GameObject::Find(c.path), c.scene);
        Transform* t = ui->transform()->Find(c.path);
        // Transform::Find returns null on a miss, so the result is unwrapped only when there is
        // one.
        EXPECT_EQ(t ? t->gameObject() : nullptr, c.transform);
    }
    // FindAny accepts inactive objects where driver.Find does not; the same path shows the
    // difference.
    EXPECT_EQ(driver.FindAny("UI/hidden/inside"), inside);
    EXPECT_EQ(driver.Find("UI/hidden/inside"), nullptr);
}

// ---- instantiate ----

class Stats : public MonoBehaviour {
public:
    int hp = 10;
    float speed = 1.5f;
    std::string label = "x";
    std::vector<int> list;
    Vector3 offset{0, 0, 0};
    // Stays -1 until Awake runs and then keeps the hp seen at that moment. It tells both whether
    // Awake ran and whether the fields were set before it.
    int awakeHp = -1;
    void Awake() override { awakeHp = hp; }
};

class InstantiateTest : public ::testing::Test {
protected:
    // awakeHp is deliberately not among the registered fields: a copy cannot inherit it, so its
    // value comes from the copy's own Awake.
    InstantiateTest() {
        ComponentRegistry::Instance()
            .Register<Stats>("Stats")
            .Field("hp", &Stats::hp)
            .Field("speed", &Stats::speed)
            .Field("label", &Stats::label)
            .Field("list", &Stats::list)
            .Field("offset", &Stats::offset);
    }
    TestDriver driver;
};

// Builds a template with a changed component, a moved and scaled child and an inactive child, then
// compares the copy piece by piece.
TEST_F(InstantiateTest, DeepCopiesTreeFieldsFlagsAndTransformsIntoALiveObject) {
    GameObject* tmpl = GameObject::CreateTemplate("EnemyItem");
    tmpl->SetLayer(8);
    auto* s = tmpl->AddComponent<Stats>();
    EXPECT_EQ(s->awakeHp, -1);  // templates get no life cycle
    s->hp = 42;
    s->speed = 0.25f;
    s->label = "zombie";
    s->list = {3, 1, 2};
    s->offset = {1, 2, 3};
    GameObject* sprite = GameObject::Create("Sprite", tmpl->transform());
    sprite->transform()->SetLocalPosition({5, 6, 0});
    sprite->transform()->SetLocalScale({2, 2, 1});
    GameObject* off = GameObject::Create("Explosion", tmpl->transform());
    off->SetActive(false);
    off->AddComponent<Stats>()->hp = 7;

    GameObject* parent = GameObject::Create("enemyParent");
    // Moves only the parent, so the copied sprite keeps its local (5, 6, 0) while its world
    // position becomes (105, 6, 0).
    parent->transform()->SetLocalPosition({100, 0, 0});
    GameObject* copy = Instantiate(*tmpl, parent->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->isTemplate());
    EXPECT_EQ(copy->name(), "EnemyItem");
    EXPECT_EQ(copy->layer(), 8);
    EXPECT_EQ(copy->transform()->parent(), parent->transform());
    auto* cs = copy->GetComponent<Stats>();
    ASSERT_NE(cs, nullptr);
    EXPECT_NE(cs, s);
    EXPECT_EQ(cs->hp, 42);
    EXPECT_EQ(cs->awakeHp, 42);  // fields are set before Awake
    EXPECT_EQ(cs->speed, 0.25f);
    EXPECT_EQ(cs->label, "zombie");
    EXPECT_EQ(cs->list, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(cs->offset, (Vector3{1, 2, 3}));
    Transform* cSprite = copy->transform()->Find("Sprite");
    ASSERT_NE(cSprite, nullptr);
    EXPECT_EQ(cSprite->localPosition(), (Vector3{5, 6, 0}));
    EXPECT_EQ(cSprite->position(), (Vector3{105, 6, 0}));
    EXPECT_EQ(cSprite->localScale(), (Vector3{2, 2, 1}));
    Transform* cOff = copy->transform()->Find("Explosion");
    ASSERT_NE(cOff, nullptr);
    EXPECT_FALSE(cOff->gameObject()->activeSelf());
    auto* offStats = cOff->gameObject()->GetComponent<Stats>();
    EXPECT_EQ(offStats->hp, 7);
    EXPECT_EQ(offStats->awakeHp, -1);  // inactive: no Awake yet

    // The copy is independent of the template.
    cs->hp = 1;
    EXPECT_EQ(s->hp, 42);
    // Instantiate must leave the source tree as it was, without adding or moving children.
    EXPECT_EQ(tmpl->transform()->childCount(), 2);
}

// The source is live, so its Awake ran when Stats was added, while hp was still 10. The copy
// starts inactive and wakes only on SetActive(true), so its awakeHp is 5, the copied value.
TEST_F(InstantiateTest, CopiesALiveSceneObjectToo) {
    GameObject* live = GameObject::Create("heroitem");
    live->AddComponent<Stats>()->hp = 5;
    live->SetActive(false);
    GameObject* copy = Instantiate(*live);
    EXPECT_FALSE(copy->activeSelf());
    copy->SetActive(true);
    EXPECT_EQ(copy->GetComponent<Stats>()->awakeHp, 5);
    EXPECT_EQ(copy->transform()->parent(), nullptr);
}

class Unregistered : public MonoBehaviour {
public:
    int value = 0;
};

// The component is recreated by type, but with no registered fields there is nothing to carry
// over: the 9 set on the template becomes the default 0.
TEST_F(InstantiateTest, TypesWithoutFieldsAreRecreatedWithDefaults) {
    GameObject* tmpl = GameObject::CreateTemplate("t");
    tmpl->AddComponent<Unregistered>()->value = 9;
    GameObject* copy = Instantiate(*tmpl);
    auto* u = copy->GetComponent<Unregistered>();
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->value, 0);
}

// ---- registry and content ----

TEST_F(InstantiateTest, SceneJsonBuildsObjectsAndAwakeSeesTheWholeTree) {
    class FindsChild : public MonoBehaviour {
    public:
        bool sawChild = false;
        // Finds the leaf only if the children exist before any Awake runs. Transform::Find is
        // needed here because "deep" is inactive.
        void Awake() override { sawChild = transform()->Find("deep/leaf") != nullptr; }
    };
    ComponentRegistry::Instance().Register<FindsChild>("FindsChild");
    const char* scene = R"({"objects": [
        {"name": "Root", "layer": "UI", "position": [1, 2, 3], "rotation": [0, 0, 90], "scale": [2, 2, 1],
         "components": [{"type": "FindsChild"}, {"type": "Stats", "hp": 3, "label": "root", "enabled": false}],
         "children": [{"name": "deep", "active": false, "children": [{"name": "leaf"}]}]},
        {"name": "Second"}
    ]})";
    // Returns the root objects alone; "deep" and "leaf" are reached through Root.
    auto roots = driver.BootJson(scene);
    ASSERT_EQ(roots.size(), 2u);
    GameObject* root = GameObject::Find("Root");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->layer(), 5);
    EXPECT_EQ(root->transform()->localPosition(), (Vector3{1, 2, 3}));
    EXPECT_EQ(root->transform()->localEulerAngles().z, 90.0f);
    EXPECT_TRUE(root->GetComponent<FindsChild>()->sawChild);
    auto* stats = root->GetComponent<Stats>();
    EXPECT_EQ(stats->hp, 3);
    EXPECT_EQ(stats->label, "root");
    // "enabled" is not a registered field of Stats; the builder treats it as a switch on the
    // component.
    EXPECT_FALSE(stats->enabled());
    EXPECT_EQ(GameObject::Find("Root/deep"), nullptr);
    EXPECT_NE(root->transform()->Find("deep/leaf"), nullptr);
    // (1,0) in the child's frame: scaled by 2, turned 90 degrees, moved by (1, 2).
    const Vector3 p = root->transform()->TransformPoint({1, 0, 0});
    // Step by step: (1, 0) is scaled to (2, 0), turned to (0, 2) and moved to (1, 4). The
    // tolerance is for the rounding of the rotation.
    EXPECT_NEAR(p.x, 1.0f, 1e-5);
    EXPECT_NEAR(p.y, 4.0f, 1e-5);
}

// Errors cost as little as possible. A bad component, field, position or layer is dropped and its
// object stays; an object without a name is dropped but its siblings or parent stay; text that
// cannot be parsed gives no roots.
TEST_F(InstantiateTest, BadContentIsLoggedWithItsSourceAndSkipped) {
    struct Case {
        const char* json;
        const char* logged;
        // How many root objects are still built: {"nom": "A"} is lost but "B" remains, so that
        // case gives 1.
        std::size_t roots;
    };
    const Case cases[] = {
        {R"({"objects": [{"name": "A", "components": [{"type": "NoSuchThing"}, {"type": "Stats", "hp": 4}]}]})",
         "NoSuchThing", 1},
        {R"({"objects": [{"name": "A", "components": [{"type": "Stats", "hp": "many", "bogus": 1}]}]})",
         "Stats.hp", 1},
        {R"({"objects": [{"name": "A", "components": [{"type": "Stats", "bogus": 1}]}]})", "Stats.bogus", 1},
        {R"({"objects": [{"name": "A", "position": "left"}]})", "position", 1},
        {R"({"objects": [{"nom": "A"}, {"name": "B"}]})", "without a name", 1},
        {R"({"objects": [{"name": "A", "children": [{"name": 5}]}]})", "without a name", 1},
        {R"({"objects": [{"name": "A", "layer": "Nope"}]})", "layer", 1},
        {R"({"objects": [{"name": "A")", "Malformed", 0},
        {R"([1, 2])", "without a name", 0},
        {R"({"things": []})", "objects", 0},
        {R"("just text")", "neither", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // A new driver for each case, so objects from one broken scene cannot affect the next.
        TestDriver fresh;
        LogCapture capture;
        auto roots = fresh.BootJson(c.json, "levels/broken.json");
        EXPECT_EQ(roots.size(), c.roots);
        EXPECT_TRUE(capture.Contains(LogLevel::Error, c.logged));
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "levels/broken.json"));
        fresh.Step(2);  // and the engine runs on
    }
}

// Hostile nesting ends at the depth limit with a logged error, for scenes and prefabs alike.
TEST_F(InstantiateTest, DeepNestingStopsAtTheDepthLimit) {
    const int levels = 30000;
    std::string object;
    // Each level adds 29 characters, 27 to open and 2 to close, so 32 per level holds the whole
    // text without growing the string.
    object.reserve(static_cast<size_t>(levels) * 32);
    for (int i = 0; i < levels; ++i) object += R"({"name": "n", "children": [)";
    object += R"({"name": "leaf"})";
    for (int i = 0; i < levels; ++i) object += "]}";
    // Follows the first child down in a loop, counting the root as 1; a null root gives 0. The
    // trees here have one child per level, so this is the full depth.
    auto depthOf = [](GameObject* root) {
        int depth = 0;
        for (Transform* t = root ? root->transform() : nullptr; t != nullptr;
             t = t->childCount() > 0 ? t->GetChild(0) : nullptr)
            ++depth;
        return depth;
    };
    {
        TestDriver fresh;
        LogCapture capture;
        auto roots = fresh.BootJson("{\"objects\": [" + object + "]}", "levels/deep.json");
        ASSERT_EQ(roots.size(), 1u);
        EXPECT_EQ(depthOf(roots[0]), ObjectTree::kMaxDepth);
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "deeper than"));
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "levels/deep.json"));
        // The cut is reported once for the whole tree, not for every level below the limit.
        EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
    }
    LogCapture capture;
    // A prefab text is a single object, without the surrounding "objects" list that a scene has.
    GameObject* prefab = ObjectTree::BuildTemplateText(object, "prefabs/deep.json");
    EXPECT_EQ(depthOf(prefab), ObjectTree::kMaxDepth);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "prefabs/deep.json"));

    // Deep nesting inside a field value is a bad field like any other.
    std::string field = R"({"name": "A", "components": [{"type": "Stats", "hp": 3, "list": )";
    field += std::string(levels, '[') + std::string(levels, ']') + "}]}";
    // Drops the errors of the prefab above, so the check below can only match this build.
    capture.Clear();
    GameObject* withField = ObjectTree::BuildTemplateText(field, "prefabs/field.json");
    ASSERT_NE(withField, nullptr);
    ASSERT_NE(withField->GetComponent<Stats>(), nullptr);
    // The hp value in the same component is still applied; only the bad list is skipped.
    EXPECT_EQ(withField->GetComponent<Stats>()->hp, 3);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Stats.list"));
}

TEST_F(InstantiateTest, NumbersThatDoNotFitAnIntegerFieldAreLoggedAndSkipped) {
    struct Case {
        const char* fields;
        int hp;
        std::vector<int> list;
        bool logged;
    };
    // The fraction is cut off before the range is checked: 4.75 gives 4, and 2147483647.5 still
    // fits as 2147483647, while -3e9 does not fit. One bad number rejects the whole list, so [1,
    // 2, 1e30] leaves it empty rather than {1, 2}.
    const Case cases[] = {
        {R"("hp": 6.04e110)", 10, {}, true},
        {R"("hp": -3e9)", 10, {}, true},
        {R"("list": [1, 2, 1e30])", 10, {}, true},
        {R"("hp": 4.75, "list": [2147483647.5, -2147483648.5])", 4, {2147483647, -2147483648}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        TestDriver fresh;
        LogCapture capture;
        auto roots =
            fresh.BootJson(std::string(R"({"objects": [{"name": "A", "components": [{"type": "Stats", )") +
                               c.fields + "}]}]}",
                           "levels/numbers.json");
        ASSERT_EQ(roots.size(), 1u);
        Stats* stats = roots[0]->GetComponent<Stats>();
        ASSERT_NE(stats, nullptr);
        EXPECT_EQ(stats->hp, c.hp);
        EXPECT_EQ(stats->list, c.list);
        // Compares in both directions: the last case must not log this error.
        EXPECT_EQ(capture.Contains(LogLevel::Error, "does not fit an integer"), c.logged);
    }
}

TEST_F(InstantiateTest, AddComponentByNameAndUnknownName) {
    GameObject* go = GameObject::Create("g");
    Component* c = go->AddComponent("Stats");
    ASSERT_NE(c, nullptr);
    EXPECT_NE(dynamic_cast<Stats*>(c), nullptr);
    // 10 is the default hp, so Awake has already run by the time AddComponent returns.
    EXPECT_EQ(static_cast<Stats*>(c)->awakeHp, 10);
    LogCapture capture;
    EXPECT_EQ(go->AddComponent("Nope"), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Nope"));
    EXPECT_EQ(ComponentRegistry::Instance().GetFields(*c)["label"], "x");
}

// Three kinds of reference for the copy test: to an object in the same tree, to a component in it,
// and to an object outside it.
class Linker : public MonoBehaviour {
public:
    Ref<GameObject> obj;
    Ref<Stats> stats;
    Ref<GameObject> outside;
};

// Paths begin with the name of the root itself, as in "Item/Sprite". The Linker sits on the root
// and names children that come later in the text, and one of them is inactive; both must still
// resolve.
TEST_F(InstantiateTest, ReferenceFieldsResolveByPathAndFollowTheCopy) {
    ComponentRegistry::Instance()
        .Register<Linker>("Linker")
        .Field("obj", &Linker::obj)
        .Field("stats", &Linker::stats)
        .Field("outside", &Linker::outside);
    LogCapture capture;
    GameObject* tmpl = ObjectTree::BuildTemplateText(
        R"({"name": "Item", "components": [{"type": "Linker", "obj": "Item/Sprite", "stats": "Item/Sprite/Deep",
                                             "outside": null}],
            "children": [{"name": "Sprite", "active": false,
                          "children": [{"name": "Deep", "components": [{"type": "Stats", "hp": 8}]}]}]})",
        "item.json");
    ASSERT_NE(tmpl, nullptr);
    // The null for "outside" is a valid empty reference and logs nothing.
    EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
    auto* link = tmpl->GetComponent<Linker>();
    EXPECT_EQ(link->obj.get(), tmpl->transform()->Find("Sprite")->gameObject());
    ASSERT_TRUE(link->stats);
    // The path names the object "Deep", but the field has type Ref<Stats>, so it resolves to the
    // Stats component on that object.
    EXPECT_EQ(link->stats->hp, 8);

    GameObject* elsewhere = GameObject::Create("Elsewhere");
    link->outside = elsewhere;
    // References into the template's tree must be redirected to the matching parts of the copy;
    // otherwise the copy would act on the template's children.
    GameObject* copy = Instantiate(*tmpl);
    auto* copied = copy->GetComponent<Linker>();
    EXPECT_EQ(copied->obj.get(), copy->transform()->Find("Sprite")->gameObject());  // the copy's own child
    EXPECT_EQ(copied->stats.get(),
              copy->transform()->Find("Sprite/Deep")->gameObject()->GetComponent<Stats>());
    EXPECT_EQ(copied->outside.get(), elsewhere);  // outside the tree: kept

    // A path that leads nowhere and a value of the wrong type are logged separately, and the
    // object is built anyway with an empty reference.
    GameObject* broken = ObjectTree::BuildTemplateText(
        R"({"name": "X", "components": [{"type": "Linker", "obj": "X/Missing", "stats": 3}]})", "x.json");
    ASSERT_NE(broken, nullptr);
    EXPECT_FALSE(broken->GetComponent<Linker>()->obj);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "X/Missing"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Linker.stats"));
}

// A field whose setter reaches for the component's own object (a bar that redraws on a new value).
class Gauge : public MonoBehaviour {
public:
    float value = 0.0f;
    std::string seenBy;
    // Uses gameObject() without a null check, so the component must already belong to an object
    // when a setter runs.
    void SetValue(float v) {
        value = v;
        seenBy = gameObject()->name();
    }
};

TEST_F(InstantiateTest, FieldSettersSeeTheirObjectWhenCopied) {
    // Registers the field through a getter and a setter instead of a member pointer, so that
    // copying goes through SetValue.
    ComponentRegistry::Instance().Register<Gauge>("Gauge").Field<float>(
        "value", [](const Gauge& g) { return g.value; }, [](Gauge& g, float v) { g.SetValue(v); });
    GameObject* tmpl = GameObject::CreateTemplate("Bar");
    // Written directly, not through SetValue, so seenBy stays empty on the template. "Bar" on the
    // copy can only come from the setter that Instantiate called.
    tmpl->AddComponent<Gauge>()->value = 0.75f;
    GameObject* copy = Instantiate(*tmpl);
    ASSERT_NE(copy, nullptr);
    auto* g = copy->GetComponent<Gauge>();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->value, 0.75f);
    EXPECT_EQ(g->seenBy, "Bar");
}

}  // namespace
}  // namespace engine
