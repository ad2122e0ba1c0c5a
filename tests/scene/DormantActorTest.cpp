#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "core/ResourceManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"
#include "scene/LookAtCamera.h"
#include "scene/Monster.h"
#include "scene/Npc.h"
#include "scene/UnitBehaviour.h"
#include "scene/UnitHeadText.h"
#include "tests/scene/ShelterFixture.h"
#include "world/BattleFuncion.h"

namespace {

using DormantActorTest = ShelterFixture;

// A copy of the head-text effect with its label, placed at (10, 20) scale 2.
UnitHeadText* HeadText(engine::GameObject*& out) {
    auto asset = ResourceManager::Instance().GetResource("eff_ui_HudText_effectpkg");
    if (!asset || asset->Template() == nullptr) return nullptr;
    out = engine::Instantiate(*asset->Template());
    out->transform()->SetLocalPosition({10, 20, 0});
    out->transform()->SetLocalScale({2, 2, 1});
    return out->GetComponent<UnitHeadText>();
}

}  // namespace

TEST_F(DormantActorTest, MonstersFaceByTheBattleDrawAndNpcsNever) {
    // The turn follows the battle random draw: seeds are tried until both sides have come up.
    bool left = false;
    bool right = false;
    for (int seed = 1; seed < 50 && !(left && right); ++seed) {
        BattleFuncion::SetRandomSeed(seed);
        const int draw = BattleFuncion::GetRandom(0, 100);
        BattleFuncion::SetRandomSeed(seed);
        Monster monster(3, 1001);
        bool built = false;
        monster.LoadInstanceResrouces(
            [&](const std::shared_ptr<void>&) {
                monster.Instance();
                built = true;
            },
            nullptr);
        Frames(2);
        ASSERT_TRUE(built);
        EXPECT_EQ(monster.Scale(), draw < 50 ? engine::Vector3(1, 1, 1) : engine::Vector3(-1, 1, 1)) << draw;
        (draw < 50 ? left : right) = true;
        EXPECT_EQ(monster.ModelTrans()->parent(), monster.RootTrans());
        EXPECT_EQ(monster.ModelTrans()->gameObject()->GetComponent<UnitBehaviour>()->OwnerUID, 3);
        EXPECT_NE(monster.ModelTrans()->gameObject()->GetComponent<LookAtCamera>(), nullptr);
        EXPECT_EQ(monster.RootTrans()->gameObject()->GetComponent<LookAtCamera>(), nullptr);
        EXPECT_EQ(monster.ResID(), 1001);
        EXPECT_EQ(monster.getLifeState(), ELifeState::None);
        monster.ReleaseResource(true);
    }
    EXPECT_TRUE(left && right);
    Npc npc(4, 1002);
    npc.LoadInstanceResrouces([&](const std::shared_ptr<void>&) { npc.Instance(); }, nullptr);
    BattleFuncion::SetRandomSeed(7);
    const int next = BattleFuncion::GetRandom(0, 100);
    BattleFuncion::SetRandomSeed(7);
    Frames(2);
    EXPECT_TRUE(npc.isInstanceOk);
    EXPECT_EQ(npc.Scale(), engine::Vector3(1, 1, 1));
    EXPECT_NE(npc.ModelTrans()->gameObject()->GetComponent<LookAtCamera>(), nullptr);
    EXPECT_EQ(BattleFuncion::GetRandom(0, 100), next);  // the npc drew nothing
    npc.ReleaseResource(true);
    EXPECT_TRUE(log.Clean());
}

TEST_F(DormantActorTest, AMissingModelIsLoggedAndLeavesTheActorUnbuilt) {
    log.Expect("Instance monstre failed! Asset is null!");
    Monster monster(3, 1001);
    monster.Instance();
    EXPECT_EQ(monster.RootTrans(), nullptr);
    EXPECT_FALSE(monster.isInstanceOk);
}

TEST_F(DormantActorTest, AHeadTextGrowsRisesFadesAndIsGoneAfterOnePointTwoSeconds) {
    ResourceManager::Instance().CreateResource("eff_ui_HudText_effectpkg");
    Frames(1);
    struct Case {
        bool big;
        HeadTextColorType kind;
        engine::Color top;
        float peak;
    };
    const Case cases[] = {{false, HeadTextColorType::DecHp, {1, 0, 0, 1}, 1.8f},
                          {true, HeadTextColorType::Gun, {0, 1, 0, 1}, 2.16f},
                          {false, HeadTextColorType::AddRage, {1, 0.92156863f, 0.015686275f, 1}, 1.8f}};
    for (const Case& c : cases) {
        engine::GameObject* go = nullptr;
        UnitHeadText* text = HeadText(go);
        ASSERT_NE(text, nullptr);
        engine::Ref<engine::GameObject> alive = go;
        text->Play({0, 50, 0}, "-12", c.kind, c.big, false);
        auto* label = go->GetComponent<engine::UILabel>();
        EXPECT_EQ(label->text, "-12");
        EXPECT_EQ(label->fontSize, 48);
        EXPECT_EQ(label->gradientTop, c.top);
        EXPECT_EQ(go->transform()->localScale().x, 2 * 0.3f);
        EXPECT_EQ(go->transform()->localPosition(), engine::Vector3(10, 20 + 40, 0));
        float peak = 0;
        for (int f = 0; f < 10; ++f) {  // the first 0.3 s
            Frames(1);
            peak = std::max(peak, go->transform()->localScale().x);
        }
        EXPECT_NEAR(peak, 2 * c.peak, 0.05f);
        EXPECT_EQ(go->transform()->localPosition(), engine::Vector3(10, 70, 0));
        EXPECT_NEAR(go->transform()->localScale().x, 2 * (c.big ? 1.2f : 1.0f), 1e-4f);
        Frames(26);  // 1.125 s in all
        ASSERT_TRUE(alive);
        Frames(4);  // 1.25 s
        EXPECT_FALSE(alive);
    }
    EXPECT_TRUE(log.Clean());
}
