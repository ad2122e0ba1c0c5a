/*
 * Checks the shipped content against the code that looks it up: picture paths built from the name
 * lists and the item table must resolve, and prefabs must hold the children and components asked
 * of them. Most of the tests only read prefabs or tables; the state test instantiates the rig and
 * runs frames on it. The tests end by expecting the fixture's log to be clean, so a complaint
 * logged during a lookup fails the test even when the returned pointer is good.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/CharacterDrawOrder.h"
#include "engine/render/CharacterRig.h"
#include "engine/ui/UILabel.h"
#include "scene/AvatarSprites.h"
#include "scene/UnitHeadText.h"
#include "tables/DataManager.h"
#include "tables/ItemConfig.h"
#include "tables/ItemConfigTable.h"
#include "tests/scene/ShelterFixture.h"
#include "world/HeroDataMaker.h"

namespace {

using SurvivorContentTest = ShelterFixture;

// Hands back the loaded prefab itself, not a scene copy. The tests that only look things up read
// it directly; the one that changes animator flags instantiates it first.
engine::GameObject* Model(const std::string& path) {
    return engine::Resources::LoadPrefab(path);
}

}  // namespace

TEST_F(SurvivorContentTest, EveryAvatarPartTheGeneratorCanDrawHasAPicture) {
    // Pairs a path builder with the length of the name list it indexes, so one loop covers all
    // five kinds of face part.
    struct Table {
        std::string (*path)(int);
        size_t count;
    };
    // Counts come from the lists themselves: a name added to HeadStr is checked here without
    // touching the test, and fails until its picture exists.
    const Table tables[] = {{HeroDataMaker::GetHeadPath, HeroDataMaker::HeadStr.size()},
                            {HeroDataMaker::GetHairPath, HeroDataMaker::HairStr.size()},
                            {HeroDataMaker::GetEyesPath, HeroDataMaker::EyesStr.size()},
                            {HeroDataMaker::GetEyebrowsPath, HeroDataMaker::EyebrowsStr.size()},
                            {HeroDataMaker::GetMouthPath, HeroDataMaker::MouthStr.size()}};
    for (const Table& t : tables)
        for (size_t i = 0; i < t.count; ++i)
            EXPECT_NE(AvatarSprites::Picture(t.path(static_cast<int>(i))), nullptr) << i;
    // Each outfit in the rig's part order: torso, back arm, front arm, back leg, front leg.
    for (size_t i = 0; i < HeroDataMaker::ArmorStr.size(); ++i)
        EXPECT_EQ(AvatarSprites::Parts(HeroDataMaker::GetArmorPath(static_cast<int>(i))).size(), 5u)
            << HeroDataMaker::ArmorStr[i];
    EXPECT_TRUE(log.Clean());
}

TEST_F(SurvivorContentTest, EveryHelmetAndWeaponOfTheItemTableHasItsSprite) {
    auto catalog = AvatarSprites::Weapons();
    ASSERT_NE(catalog, nullptr);
    int weapons = 0;
    int helmets = 0;
    for (const auto& row : DataManager::Instance().GetItemTable()->Data()) {
        // Type 1 rows are the helmets. They need two pictures under different names: the worn one
        // is found through Res_str, the icon through Icon.
        if (row.Type() == 1) {
            ++helmets;
            EXPECT_NE(AvatarSprites::Picture("hero/Equipment/Helmet/" + row.Res_str()), nullptr)
                << row.Icon();
            EXPECT_TRUE(engine::Resources::Exists("ResIcon/" + row.Icon() + "_iconpkg", {".png"}))
                << row.Icon();
        }
        // Rows that are not type 2 end here, helmets included, so the rest of the body deals with
        // weapons only.
        if (row.Type() != 2) continue;
        ++weapons;
        // Indexed by Sub_type, which starts at 1, hence the null in slot 0. The two ASSERTs below
        // leave the test before an out-of-range value could index the array.
        const char* groups[] = {nullptr, AvatarSprites::kMelee1H, AvatarSprites::kMelee2H,
                                AvatarSprites::kFirearms2H, AvatarSprites::kFirearms1H};
        ASSERT_GE(row.Sub_type(), 1) << row.Icon();
        ASSERT_LE(row.Sub_type(), 4) << row.Icon();
        const char* group = groups[row.Sub_type()];
        // Exactly one entry of that name in its group.
        int found = 0;
        // The comparison adds 1 per match. Two entries with one name give 2 and fail, a duplicate
        // that a plain Find would not reveal.
        for (const auto& e : catalog->Group(group)) found += e.name == row.Icon();
        EXPECT_EQ(found, 1) << row.Icon() << " in " << group;
        const auto* entry = catalog->Find(group, row.Icon());
        // A missing entry has already failed the count above, so the loop goes on to the next
        // weapon instead of dereferencing null.
        if (entry == nullptr) continue;
        // Sub types 1 and 2, the melee groups, use a single sprite. Types 3 and 4, the firearms,
        // use a list of sprites and also need an entry of the same name in the parameter group.
        if (row.Sub_type() <= 2) {
            EXPECT_NE(AvatarSprites::Picture(entry->sprite), nullptr) << row.Icon();
        } else {
            ASSERT_FALSE(entry->sprites.empty()) << row.Icon();
            for (const auto& s : entry->sprites) EXPECT_NE(AvatarSprites::Picture(s), nullptr) << row.Icon();
            EXPECT_NE(catalog->Find(AvatarSprites::kFirearmParams, row.Icon()), nullptr) << row.Icon();
        }
    }
    // Without these floors an empty or barely loaded table would pass, since the loop would have
    // nothing to check.
    EXPECT_GT(weapons, 10);
    EXPECT_GT(helmets, 5);
    EXPECT_TRUE(log.Clean());
}

TEST_F(SurvivorContentTest, TheRigHasItsSlotsAnimatorAndCollider) {
    engine::GameObject* rig = Model("BuildResData/ResModel/ModelPKG/Hero_modelpkg");
    ASSERT_NE(rig, nullptr);
    EXPECT_NE(rig->GetComponent<engine::CharacterRig>(), nullptr);
    EXPECT_NE(rig->GetComponent<engine::CharacterDrawOrder>(), nullptr);
    EXPECT_NE(rig->GetComponent<engine::BoxCollider2D>(), nullptr);
    engine::Transform* anim = rig->transform()->Find("Animation");
    ASSERT_NE(anim, nullptr);
    // The animator sits on the "Animation" child, while the rig, draw order and collider
    // components are on the root.
    auto* animator = anim->gameObject()->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    for (const char* slot : {"Head", "Hair", "Helmet", "Eyes", "Eyebrows", "Mouth", "Armour0", "Armour1",
                             "Armour2", "Armour3", "Armour4", "Weapon0", "Weapon1", "WeaponLinked"})
        EXPECT_NE(rig->GetComponent<engine::CharacterRig>()->SlotRenderer(slot), nullptr) << slot;
    EXPECT_TRUE(log.Clean());
}

TEST_F(SurvivorContentTest, TheRigsStatesFollowItsBools) {
    engine::GameObject* rig = engine::Instantiate(*Model("BuildResData/ResModel/ModelPKG/Hero_modelpkg"));
    auto* animator = rig->transform()->Find("Animation")->gameObject()->GetComponent<engine::Animator>();
    engine::Transform* leg = rig->transform()->Find("Animation/HipFront");
    ASSERT_NE(leg, nullptr);
    struct Step {
        const char* flag;
        bool value;
        const char* state;
    };
    // The steps build on each other, as flags stay set until a later row clears them. Clearing Run
    // falls back to Walk because Walk is still true, and Victory has to win while Stand is still
    // on. Reordering rows changes the expected states.
    const Step steps[] = {{"Walk", true, "Walk"},   {"Run", true, "Run"},        {"Run", false, "Walk"},
                          {"Walk", false, "Idle"},  {"Ready", true, "Ready"},    {"Ready", false, "Idle"},
                          {"Stand", true, "Stand"}, {"Victory", true, "Victory"}};
    for (const Step& s : steps) {
        animator->SetBool(s.flag, s.value);
        // The state is read only after two frames, which gives the animator time to act on the new
        // flag.
        Frames(2);
        EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, s.state) << s.flag << " " << s.value;
    }
    // Walking swings the legs.
    animator->SetBool("Victory", false);
    // Victory and Stand are still true from the last two steps, so both are cleared before walking
    // is switched on again.
    animator->SetBool("Stand", false);
    animator->SetBool("Walk", true);
    Frames(1);
    float a = leg->localEulerAngles().z;
    // Compares two moments of the same walk instead of fixed angles, so the clip may be retimed as
    // long as the front leg moves between them.
    Frames(5);
    EXPECT_NE(leg->localEulerAngles().z, a);
    EXPECT_TRUE(log.Clean());
}

TEST_F(SurvivorContentTest, TheBubbleHeadTextAndDormantModelsHaveWhatTheCodeLooksUp) {
    engine::GameObject* bubble = Model("BuildResData/ResUI/UIPKG/qipao_uipkg");
    ASSERT_NE(bubble, nullptr);
    EXPECT_NE(bubble->transform()->Find("heart"), nullptr);
    EXPECT_NE(bubble->transform()->Find("food"), nullptr);
    engine::GameObject* text = Model("BuildResData/ResEffect/EffectPKG/eff_ui_HudText_effectpkg");
    ASSERT_NE(text, nullptr);
    EXPECT_NE(text->GetComponent<UnitHeadText>(), nullptr);
    EXPECT_NE(text->GetComponent<engine::UILabel>(), nullptr);
    EXPECT_NE(Model("BuildResData/ResModel/ModelPKG/modelbase_modelpkg"), nullptr);
    EXPECT_NE(Model("BuildResData/ResModel/ModelPKG/mk001_modelpkg"), nullptr);
    EXPECT_TRUE(log.Clean());
}
