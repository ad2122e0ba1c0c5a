/*
 * Builds small scenes of sprites, cameras and characters, lets the engine draw them into a draw
 * list and checks that list: which objects appear, in what order, and with which sprite, colour,
 * source and rectangle. The fixture adds a world camera for layer 8 beside the UI camera, so
 * sprites on layer 8 reach the screen, while tests that need a separate view use layer 9 and a
 * camera of their own. The tests change the scene first, then call Redraw or Step and read the
 * resulting list.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Atlas.h"
#include "engine/render/CharacterDrawOrder.h"
#include "engine/render/CharacterRig.h"
#include "engine/render/Material.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UITexture.h"
#include "tests/engine/ui/ViewSceneFixture.h"

namespace engine::testing_view {
namespace {

class SceneRenderTest : public ViewScene {
protected:
    // The base fixture is set up first because its camera is changed further down.
    void SetUp() override {
        ViewScene::SetUp();
        atlas = std::make_shared<Atlas>("parts", "parts.png");
        // The four sprites share one rectangle, so only the name tells them apart in a draw
        // command. At 100 pixels per unit each is 0.1 units wide.
        for (const char* n : {"head1", "hair2", "knife", "sheath"})
            atlas->Add(Atlas::Sprite{n, Rect(0, 0, 10, 10)});
        // The world camera draws layer 8 only; the UI camera keeps the UI.
        camera->GetComponent<Camera>()->cullingMask = 1 << 0;
        GameObject* cam = GameObject::Create("MainCamera");
        cam->transform()->SetLocalPosition(Vector3(0, 0, -10));
        world = cam->AddComponent<Camera>();
        // The size is half the view's height, so 7.2 units fill 720 pixels and one unit is 100
        // pixels on screen.
        world->orthographicSize = 3.6f;
        world->cullingMask = 1 << 8;
        // Cameras draw in rising depth, so -1 leaves room for one drawn before it, at -2, and one
        // after it, at 3.
        world->depth = -1;
    }
    // The renderer starts without a sprite and draws nothing until it gets one, either through the
    // rig or from SetSprite. The name matters too: it is part of the path by which draw commands
    // identify the object.
    GameObject* Part(const char* name, GameObject* under, int order) {
        GameObject* go = GameObject::Create(name, under->transform());
        go->SetLayer(8);
        go->AddComponent<SpriteRenderer>()->sortingOrder = order;
        return go;
    }
    std::shared_ptr<Atlas> atlas;
    Camera* world = nullptr;
};

// The parts of a hero keep their own orders from 0 to 3, while the offset moves the hero as a
// whole. With offset 5 heroB's drawn parts land on 6, 7 and 8, and with offset 205 heroA's land on
// 206, 207 and 208, so the two do not interleave.
TEST_F(SceneRenderTest, RigSlotsAndDrawOrderOffsetSortWholeCharacters) {
    auto makeHero = [&](const char* name, int offset) {
        GameObject* hero = GameObject::Create(name);
        hero->SetLayer(8);
        Part("Head", hero, 2);
        Part("Hair", hero, 3);
        Part("Weapon0", hero, 1);
        Part("WeaponLinked", hero, 0);
        auto* rig = hero->AddComponent<CharacterRig>();
        rig->SetHead(Sprite::FromAtlas(*atlas, "head1"));
        rig->SetHair(Sprite::FromAtlas(*atlas, "hair2"));
        rig->SetHairColor(Color(1, 0, 0, 1));
        rig->EquipMelee(Sprite::FromAtlas(*atlas, "knife"), nullptr, true);
        rig->Initialize();
        auto* order = hero->AddComponent<CharacterDrawOrder>();
        // ReadOrders has to see the parts' own orders before Apply writes the shifted ones: the
        // head's 2 becomes 2 + 205 = 207.
        order->ReadOrders();
        order->SetOffset(offset);
        order->SetGroupOrder(offset);
        order->Apply();
        return hero;
    };
    GameObject* a = makeHero("heroA", 205);
    makeHero("heroB", 5);
    auto* rigA = a->GetComponent<CharacterRig>();
    EXPECT_EQ(rigA->weaponKind(), CharacterRig::WeaponKind::Melee);
    EXPECT_TRUE(rigA->twoHanded());
    EXPECT_EQ(a->transform()->Find("Head")->gameObject()->GetComponent<SpriteRenderer>()->sortingOrder, 207);
    EXPECT_EQ(a->transform()->Find("Hair")->gameObject()->GetComponent<SpriteRenderer>()->color,
              Color(1, 0, 0, 1));
    // Reading the orders again does not pile the offset up.
    a->GetComponent<CharacterDrawOrder>()->ReadOrders();
    // Were the written 207 taken as the head's own order, this would give 207 + 205 = 412.
    a->GetComponent<CharacterDrawOrder>()->Apply();
    EXPECT_EQ(a->transform()->Find("Head")->gameObject()->GetComponent<SpriteRenderer>()->sortingOrder, 207);

    const DrawList& list = backend.Redraw();
    // Empty slots draw nothing: three sprites per hero; all of B before any of A.
    ASSERT_EQ(list.commands.size(), 6u);
    EXPECT_EQ(list.commands[0].object, "heroB/Weapon0");
    EXPECT_EQ(list.commands[1].object, "heroB/Head");
    EXPECT_EQ(list.commands[2].object, "heroB/Hair");
    EXPECT_EQ(list.commands[3].object, "heroA/Weapon0");
    // A firearm replaces the melee weapon and its linked sprite.
    rigA->EquipFirearm({Sprite::FromAtlas(*atlas, "sheath")}, CharacterRig::FirearmParams{"Pistol", {}},
                       false);
    rigA->Initialize();
    EXPECT_EQ(rigA->weaponKind(), CharacterRig::WeaponKind::Firearm);
    EXPECT_EQ(a->transform()->Find("Weapon0")->gameObject()->GetComponent<SpriteRenderer>()->sprite()->name(),
              "sheath");
}

// The screen's draw order follows every change to what orders it, made between frames: sorting
// orders, parents, sibling places, active flags, enabled renderers, new and destroyed objects and
// camera depths.
TEST_F(SceneRenderTest, DrawOrderFollowsChangesMadeAtRunTime) {
    // The renderers of a, x and b share order 1, so the tie falls back to the hierarchy: a parent,
    // then its children, then the next sibling. That is why x comes between a and b.
    GameObject* holder = GameObject::Create("holder");
    holder->SetLayer(8);
    GameObject* a = Part("a", holder, 1);
    GameObject* x = Part("x", a, 1);
    GameObject* b = Part("b", holder, 1);
    GameObject* c = Part("c", holder, 0);
    for (GameObject* g : {a, x, b, c})
        g->GetComponent<SpriteRenderer>()->SetSprite(Sprite::FromAtlas(*atlas, "head1"));
    GameObject* secondObj = GameObject::Create("Second");
    secondObj->transform()->SetLocalPosition(Vector3(0, 0, -10));
    auto* second = secondObj->AddComponent<Camera>();
    second->orthographicSize = 3.6f;
    second->cullingMask = 1 << 9;
    second->clearFlags = Camera::ClearFlags::Depth;
    // Camera depth outranks sorting orders: e has order 100, yet it is drawn first because its
    // whole camera is.
    second->depth = -2;
    GameObject* e = GameObject::Create("e");
    e->SetLayer(9);
    auto* eSprite = e->AddComponent<SpriteRenderer>();
    eSprite->sortingOrder = 100;
    eSprite->SetSprite(Sprite::FromAtlas(*atlas, "head1"));
    // Advances one frame and returns the paths of the drawn objects in order. Fill commands are
    // left out because they come from camera clears and not from sprites.
    auto order = [&] {
        Step();
        std::vector<std::string> objects;
        for (const DrawCommand& cmd : backend.drawList().commands)
            if (cmd.kind != DrawCommand::Kind::Fill) objects.push_back(cmd.object);
        return objects;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(order(), (Names{"e", "holder/c", "holder/a", "holder/a/x", "holder/b"}));

    // Changes pile up: each row starts from the scene the rows before it left, so its expected
    // list depends on its place in the table.
    struct Change {
        const char* what;
        std::function<void()> apply;
        Names expected;
    };
    // By the last rows b is a child of c and x is disabled. Moving a to layer 9 hands it to the
    // second camera, where its order 1 puts it before e at 100; destroying c then removes b as
    // well, which leaves d, a and e.
    const std::vector<Change> changes = {
        {"a sorting order lowered",
         [&] { b->GetComponent<SpriteRenderer>()->sortingOrder = -1; },
         {"e", "holder/b", "holder/c", "holder/a", "holder/a/x"}},
        {"a sorting order raised",
         [&] { b->GetComponent<SpriteRenderer>()->sortingOrder = 1; },
         {"e", "holder/c", "holder/a", "holder/a/x", "holder/b"}},
        {"a sibling moved first",
         [&] { b->transform()->SetAsFirstSibling(); },
         {"e", "holder/c", "holder/b", "holder/a", "holder/a/x"}},
        {"a child moved to another parent",
         [&] { b->transform()->SetParent(c->transform()); },
         {"e", "holder/c", "holder/a", "holder/a/x", "holder/c/b"}},
        {"an object switched off", [&] { a->SetActive(false); }, {"e", "holder/c", "holder/c/b"}},
        {"an object switched on",
         [&] { a->SetActive(true); },
         {"e", "holder/c", "holder/a", "holder/a/x", "holder/c/b"}},
        {"a renderer disabled",
         [&] { x->GetComponent<SpriteRenderer>()->SetEnabled(false); },
         {"e", "holder/c", "holder/a", "holder/c/b"}},
        {"a new object",
         [&] {
             Part("d", holder, 0)
                 ->GetComponent<SpriteRenderer>()
                 ->SetSprite(Sprite::FromAtlas(*atlas, "head1"));
         },
         {"e", "holder/c", "holder/d", "holder/a", "holder/c/b"}},
        {"a camera moved above the other",
         [&] { second->depth = 3; },
         {"holder/c", "holder/d", "holder/a", "holder/c/b", "e"}},
        {"an object moved to the other camera's layer",
         [&] { a->SetLayer(9); },
         {"holder/c", "holder/d", "holder/c/b", "holder/a", "e"}},
        {"an object destroyed", [&] { Destroy(c); }, {"holder/d", "holder/a", "e"}},
    };
    for (const Change& change : changes) {
        change.apply();
        EXPECT_EQ(order(), change.expected) << change.what;
    }
}

// The sprite is looked up again whenever the atlas or the name changes, and only then.
TEST_F(SceneRenderTest, ASpriteFollowsEachChangeOfItsAtlasOrName) {
    const std::string common = "BuildResData/ResUI/Atlas/common_atlaspkg";
    const std::string night = "BuildResData/ResUI/Atlas/night_atlaspkg";
    GameObject* go = Part("shown", GameObject::Create("holder"), 0);
    auto* r = go->GetComponent<SpriteRenderer>();
    const auto drawn = [&] {
        Step();
        for (const DrawCommand& cmd : backend.drawList().commands)
            if (cmd.object == "holder/shown") return cmd.sprite;
        return std::string("(nothing)");
    };
    struct Case {
        std::string atlas;
        std::string name;
        std::string shows;
    };
    // The rows are steps rather than separate cases, since each checks the change from the row
    // before. The name attacked is found in night but not in common, so switching only the atlas
    // must first lose the sprite and then find it again.
    const Case cases[] = {
        {common, "1826", "1826"},
        {common, "1830", "1830"},             // the name alone
        {night, "attacked", "attacked"},      // both
        {common, "attacked", "(nothing)"},    // the atlas alone: not in this one
        {night, "attacked", "attacked"},      // the atlas alone, back
        {night, "", "(nothing)"},
        {common, "1826", "1826"},
    };
    for (const Case& c : cases) {
        // The fields are written directly, with no setter call to announce the change, so the
        // renderer has to notice it by the next frame.
        r->atlas = c.atlas;
        r->spriteName = c.name;
        EXPECT_EQ(drawn(), c.shows) << c.atlas << " | " << c.name;
    }
    // A sprite set directly holds until a name is set.
    r->SetSprite(Sprite::FromAtlas(*atlas, "knife"));
    EXPECT_EQ(drawn(), "knife");
    r->SetSpriteName("1830");
    EXPECT_EQ(drawn(), "1830");
}

TEST_F(SceneRenderTest, RenderTextureCameraFeedsATextureWidget) {
    GameObject* model = GameObject::Create("model");
    model->SetLayer(9);
    model->transform()->SetLocalPosition(Vector3(50, 0, 0));
    auto* r = model->AddComponent<SpriteRenderer>();
    r->SetSprite(Sprite::FromAtlas(*atlas, "head1"));
    GameObject* rig = GameObject::Create("HeroBodyRenderUI");
    GameObject* camObj = GameObject::Create("Camera", rig->transform());
    camObj->transform()->SetLocalPosition(Vector3(50, 0, -10));
    auto* portrait = camObj->AddComponent<Camera>();
    portrait->orthographicSize = 0.1f;  // the 0.1-unit sprite fills half the height
    portrait->cullingMask = 1 << 9;
    auto rt = std::make_shared<RenderTexture>(100, 100);
    portrait->SetTargetTexture(rt);
    auto* tex = Widget<UITexture>("portrait", parent, Vector3(0, 0, 0), 200, 200);
    tex->SetRenderTexture(rt);

    const DrawList& list = backend.Redraw();
    EXPECT_EQ(rt->renders(), 1);
    ASSERT_EQ(rt->contents().commands.size(), 2u);  // its clear and the sprite
    const DrawCommand& inner = rt->contents().commands[1];
    // The camera sees 0.2 units over 100 pixels, so the 0.1-unit sprite is 50 pixels wide in the
    // texture.
    EXPECT_NEAR(inner.rect.w, 50.0f, 0.01f);
    // On screen the portrait lands inside the widget, scaled by 2 and cut to it.
    const DrawCommand* shown = nullptr;
    // On screen the texture's commands carry the widget's path in place of the model's, so the
    // sprite name is needed to pick out the right one.
    for (const DrawCommand& c : list.commands) {
        if (c.object == "UIRoot_uipkg/Camera/UIParent/portrait" && c.sprite == "head1") shown = &c;
    }
    ASSERT_NE(shown, nullptr);
    EXPECT_NEAR(shown->rect.w, 100.0f, 0.01f);
    // The widget is centred at 640 on screen and the doubled sprite is 100 wide, so its left edge
    // is 640 - 50 = 590.
    EXPECT_NEAR(shown->rect.x, 590.0f, 0.01f);
    ASSERT_TRUE(shown->clipped);
    EXPECT_FLOAT_EQ(shown->clip.w, 200.0f);
    // The portrait camera draws nothing onto the screen itself.
    EXPECT_EQ(list.FindByObject("model"), nullptr);
}

// A portrait films its subject alone, though another character stands in front of it on the layer.
TEST_F(SceneRenderTest, CameraWithASubjectFilmsOnlyThatSubtree) {
    auto character = [&](const char* name) {
        GameObject* root = GameObject::Create(name);
        root->SetLayer(9);
        GameObject* head = GameObject::Create("head", root->transform());
        head->SetLayer(9);
        head->AddComponent<SpriteRenderer>()->SetSprite(Sprite::FromAtlas(*atlas, "head1"));
        return root;
    };
    GameObject* near = character("near");
    GameObject* far = character("far");
    far->transform()->SetLocalPosition(Vector3(0.02f, 0, 0));
    GameObject* camObj = GameObject::Create("Camera");
    camObj->transform()->SetLocalPosition(Vector3(0, 0, -10));
    auto* portrait = camObj->AddComponent<Camera>();
    portrait->orthographicSize = 0.2f;
    portrait->cullingMask = 1 << 9;
    auto rt = std::make_shared<RenderTexture>(100, 100);
    portrait->SetTargetTexture(rt);
    auto filmed = [&] {
        backend.Redraw();
        std::vector<std::string> objects;
        for (const DrawCommand& c : rt->contents().commands) {
            if (c.kind != DrawCommand::Kind::Fill) objects.push_back(c.object);
        }
        return objects;
    };
    EXPECT_EQ(filmed().size(), 2u) << "both stand in the frame";
    portrait->SetSubject(far->transform());
    EXPECT_EQ(filmed(), std::vector<std::string>{"far/head"});
    portrait->SetSubject(nullptr);
    EXPECT_EQ(filmed().size(), 2u);
    // A destroyed subject is not the same as a null one: null films everything on the layer again,
    // while this must film nothing, though far still stands in the frame.
    portrait->SetSubject(near->transform());
    Destroy(near);
    Step();
    EXPECT_TRUE(filmed().empty()) << "a gone subject leaves nothing to film";
}

TEST_F(SceneRenderTest, MaterialTintsAndShiftsTheTextureWithWrappingOffset) {
    auto big = std::make_shared<Atlas>("big", "big.png");
    big->Add(Atlas::Sprite{"strip", Rect(0, 0, 100, 40)});
    GameObject* go = GameObject::Create("overlay");
    go->SetLayer(8);
    go->AddComponent<SpriteRenderer>()->SetSprite(Sprite::FromAtlas(*big, "strip"));
    go->GetComponent<SpriteRenderer>()->color = Color(1, 1, 1, 0.5f);
    auto* m = go->AddComponent<Material>();
    m->SetColor(Color(1, 0.5f, 0.5f, 1));
    m->SetTextureOffset(Vector2(1.25f, 0));  // wraps to 0.25
    const DrawList& list = backend.Redraw();
    const DrawCommand* c = list.FindByObject("overlay");
    ASSERT_NE(c, nullptr);
    // Renderer and material colours multiply per channel, so the alpha is 0.5 × 1 = 0.5 and the
    // green is 1 × 0.5 = 0.5.
    EXPECT_EQ(c->color, Color(1, 0.5f, 0.5f, 0.5f));
    // An offset of 0.25 on a 100-pixel strip starts the source at 25 and leaves 75 up to its right
    // edge.
    EXPECT_FLOAT_EQ(c->source.x, 25.0f);
    EXPECT_FLOAT_EQ(c->source.w, 75.0f);
    EXPECT_FLOAT_EQ(c->rect.w, 100.0f);  // the drawn area does not move
    m->SetEnabled(false);
    EXPECT_FLOAT_EQ(backend.Redraw().FindByObject("overlay")->source.x, 0.0f);
}

TEST_F(SceneRenderTest, CameraConversionsRoundTrip) {
    world->transform()->SetLocalPosition(Vector3(4, 2, -10));
    Vector3 s = world->WorldToScreenPoint(Vector3(4, 2, 0));
    EXPECT_FLOAT_EQ(s.x, 640.0f);
    EXPECT_FLOAT_EQ(s.y, 360.0f);
    // Half the view's width is 3.6 × 16 / 9 = 6.4 units, so this point is the top right corner,
    // (1, 1) in viewport terms.
    Vector3 v = world->WorldToViewportPoint(Vector3(4 + 3.6f * 16.0f / 9.0f, 2 + 3.6f, 0));
    EXPECT_NEAR(v.x, 1.0f, 1e-5f);
    EXPECT_NEAR(v.y, 1.0f, 1e-5f);
    // Screen y runs upwards, so (0, 0) is the bottom left corner. The z of 10 is the distance from
    // the camera at -10 to the plane z = 0.
    Vector3 back = world->ScreenToWorldPoint(Vector3(0, 0, 10));
    EXPECT_NEAR(back.x, 4 - 6.4f, 1e-4f);
    EXPECT_NEAR(back.y, 2 - 3.6f, 1e-4f);
    EXPECT_EQ(Camera::main(), world);
}

}  // namespace
}  // namespace engine::testing_view
