/*
 * Checks the values a survivor derives from stored fields: attributes, attack and defence with
 * worn pieces, experience and levels, damage and healing, and the displayed name. Worn pieces are
 * stored on the survivor as ids and count only if the run's inventory holds them, so the helpers
 * fill the roster and inventory before anything is read. Tables of cases cover the level, weapon
 * and helmet rules.
 */
#include <gtest/gtest.h>

#include "tests/world/WorldFixture.h"
#include "world/GameData.h"
#include "world/HeroData.h"

namespace {

class HeroDataTest : public WorldTest {
protected:
    // A level-1 survivor with attributes {50, 40, 45, 65} in the run's roster.
    std::shared_ptr<HeroData> AddHero(int id = 5) {
        auto h = std::make_shared<HeroData>(id, 10);
        h->Level = 1;
        h->Att = {50, 40, 45, 65};
        GameData::Instance().HeroDataList.push_back(h);
        return h;
    }
    // The piece has to be owned before it is worn. ASSERT_TRUE needs a function returning void,
    // and on failure it leaves just this helper, not the calling test.
    void Wear(const std::shared_ptr<HeroData>& h, int itemId) {
        ASSERT_TRUE(GameData::Instance().AddEquipItem(itemId));
        GameData::Instance().WearEquip(h->ID, itemId);
    }
};

struct AttCase {
    const char* name;
    // Each level above 1 adds 8 to all four attributes, so level 3 turns 50 into 66.
    int level;
    int weapon;  // item id, 0 for none
    int helmet;  // item id, 0 for none
    std::array<int, 4> att;
    // In the table 0 is unarmed, 1 melee, 2 a one-handed and 3 a two-handed firearm.
    int attackType;
    // Follows the attack type: half of the first attribute when unarmed (66 / 2 = 33), the full
    // first for melee, the second for a one-handed and the third for a two-handed firearm.
    int attackValue;
    int defence;
};

// Test items: 1 helmet {att4 +3, defence 4, all +2}; 3 helmet {att4 -5, defence 1};
// 20 melee {+10 att1}; 22 two-handed firearm {+15 att3}; 23 one-handed firearm {+5 att1, +12 att2};
// 24 one-handed firearm {+8 att2, -5 att4}; 21 two-handed melee {+12 att1}.
const AttCase kAttCases[] = {
    {"unarmed level 1", 1, 0, 0, {50, 40, 45, 65}, 0, 25, 0},
    {"unarmed level 3", 3, 0, 0, {66, 56, 61, 81}, 0, 33, 0},
    {"level 0 adds nothing", 0, 0, 0, {50, 40, 45, 65}, 0, 25, 0},
    {"melee", 1, 20, 0, {60, 40, 45, 65}, 1, 60, 0},
    {"two-handed melee", 2, 21, 0, {70, 48, 53, 73}, 1, 70, 0},
    {"one-handed firearm", 1, 23, 0, {55, 52, 45, 65}, 2, 52, 0},
    {"one-handed firearm level 2", 2, 23, 0, {63, 60, 53, 73}, 2, 60, 0},
    {"two-handed firearm", 1, 22, 0, {50, 40, 60, 65}, 3, 60, 0},
    {"weapon lowers an attribute", 1, 24, 0, {50, 48, 45, 60}, 2, 48, 0},
    {"helmet bonus to all", 1, 0, 1, {52, 42, 47, 70}, 0, 26, 4},
    {"helmet minus ignored", 1, 0, 3, {50, 40, 45, 65}, 0, 25, 1},
    {"helmet and weapon", 1, 22, 1, {52, 42, 62, 70}, 3, 62, 4},
};

TEST_F(HeroDataTest, AttributesWithEquipmentAndLevel) {
    for (const auto& c : kAttCases) {
        SCOPED_TRACE(c.name);
        // Drops the survivor and pieces of the previous case, so that id 5 stays unique and old
        // pieces do not count.
        GameData::Instance().Clear();
        auto h = AddHero();
        h->Level = c.level;
        if (c.weapon) Wear(h, c.weapon);
        if (c.helmet) Wear(h, c.helmet);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(h->GetAttValue(i), c.att[static_cast<size_t>(i)]) << "attribute " << i;
        // A penalty works differently by slot: the -5 of weapon 24 lowers the fourth attribute
        // from 65 to 60, while the -5 of helmet 3 is ignored.
        EXPECT_EQ(h->GetAttackType(), c.attackType);
        EXPECT_EQ(h->GetAttackValue(), c.attackValue);
        EXPECT_EQ(h->GetDefence(), c.defence);
    }
}

TEST_F(HeroDataTest, WornIdWithoutOwnedPieceAddsNothing) {
    auto h = AddHero();
    h->EquipID2 = 23;  // not in the inventory
    h->EquipID1 = 1;
    // An owned item 23 would add 12 here; without the piece the attribute stays at 40 and the
    // survivor counts as unarmed.
    EXPECT_EQ(h->GetAttValue(1), 40);
    EXPECT_EQ(h->GetAttackType(), 0);
    EXPECT_EQ(h->GetDefence(), 0);
}

TEST_F(HeroDataTest, ShortAttributeListReadsAsZero) {
    auto h = AddHero();
    Wear(h, 98);  // weapon whose list has two entries: {0, 7}
    // The second entry of the list serves the first attribute: 50 + 7 = 57. The fourth attribute
    // has no entry and must read as 0 instead of past the end.
    EXPECT_EQ(h->GetAttValue(0), 57);
    EXPECT_EQ(h->GetAttValue(3), 65);
}

struct ExpCase {
    int level, exp;
    int wantLevel, wantExp;
};

TEST_F(HeroDataTest, AddExpLevelsAndCap) {
    // Each call adds 5, and a level is gained at (level + 1) * 10: level 2 with 25 reaches 30,
    // moves to 3 and starts again from 0. Level 6 is the last, so its experience just keeps
    // growing, and a stored level 7 is brought back to 6.
    const ExpCase cases[] = {
        {1, 0, 1, 5},  {1, 15, 2, 0}, {2, 25, 3, 0},  {2, 20, 2, 25},   {4, 45, 5, 0},
        {5, 55, 6, 0}, {6, 0, 6, 5},  {6, 55, 6, 60}, {6, 200, 6, 205}, {7, 0, 6, 5},
    };
    for (const auto& c : cases) {
        HeroData h;
        h.Level = c.level;
        h.Exp = c.exp;
        h.AddExp();
        EXPECT_EQ(h.Level, c.wantLevel) << "from level " << c.level << " exp " << c.exp;
        EXPECT_EQ(h.Exp, c.wantExp) << "from level " << c.level << " exp " << c.exp;
    }
}

TEST_F(HeroDataTest, LevelSixIsKeptOverManyGains) {
    HeroData h;
    h.Level = 5;
    h.Exp = 55;
    h.AddExp();
    ASSERT_EQ(h.Level, 6);
    for (int i = 0; i < 30; ++i) h.AddExp();
    EXPECT_EQ(h.Level, 6);
}

TEST_F(HeroDataTest, DamageAndHealing) {
    auto h = AddHero();
    h->DecHP(150);
    // Health is not held at zero, so code that looks for the dead has to test for zero or less.
    EXPECT_EQ(h->HP, -50);
    h->HP = 90;
    h->IncHp(30);
    EXPECT_EQ(h->HP, 100);

    auto g = AddHero(6);
    Wear(g, 1);  // defence 4
    g->DecHP(10);
    EXPECT_EQ(g->HP, 94);
    // Damage equal to or below the defence does nothing. With 3 damage against 4 the difference is
    // negative and must not heal.
    g->DecHP(4);
    EXPECT_EQ(g->HP, 94);
    g->DecHP(3);
    EXPECT_EQ(g->HP, 94);
    EXPECT_FLOAT_EQ(g->GetHpProgress(), 0.94f);
}

TEST_F(HeroDataTest, NameInEachLanguage) {
    auto h = AddHero();
    h->NameIndex1 = 7;
    h->NameIndex2 = 9;
    // The part chosen by NameIndex2 is written first, in the other languages too.
    EXPECT_EQ(h->GetName(), "Second9 First7");  // English is the fixture's language
    SetLanguage(1);
    EXPECT_EQ(h->GetName(), "二9 一7");
    SetLanguage(2);
    EXPECT_EQ(h->GetName(), "贰9 壹7");
    SetLanguage(3);
    // The rows are looked up once per survivor, so a later change of the index no longer shows,
    // while a change of language does. Language 3 gives the English form.
    h->NameIndex1 = 4;  // cached rows are kept
    EXPECT_EQ(h->GetName(), "Second9 First7");
}

TEST_F(HeroDataTest, SameIndexTwiceAndMissingRowsAreLogged) {
    HeroData same;
    same.NameIndex1 = same.NameIndex2 = 12;
    EXPECT_EQ(same.GetName(), "Second12 First12");

    HeroData missing;
    missing.NameIndex1 = 500;
    missing.NameIndex2 = 501;
    // A missing row is replaced by its index as text, so the name is never empty, and each miss is
    // logged.
    EXPECT_EQ(missing.GetName(), "501 500");
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Error, "NameIndex1=500"));
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Error, "NameIndex2=501"));
}

}  // namespace
