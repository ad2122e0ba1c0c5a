/*
 * Checks how equipment moves between the inventory in GameData and the slots of heroes, how loot
 * is drawn, and how a piece describes itself. A worn piece is recorded twice, as HeroID on the
 * piece and as EquipID1 or EquipID2 on the hero, so the wearing tests look at both sides. Loot
 * tests script the random answers and compare the ranges that were asked for. Faulty calls are
 * expected to log an error and leave the state as it was.
 */
#include <gtest/gtest.h>

#include <set>

#include "tests/world/WorldFixture.h"
#include "world/EquipItem.h"
#include "world/GameData.h"
#include "world/HeroData.h"

namespace {

class EquipTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // These are the heroes the tests can dress; id 77 is used below as one that doesn't exist.
        for (int id : {6, 9, 10}) {
            auto h = std::make_shared<HeroData>(id, 10);
            h->Level = 1;
            GameData::Instance().HeroDataList.push_back(h);
        }
    }
    GameData& run() { return GameData::Instance(); }
    std::shared_ptr<HeroData> hero(int id) { return run().GetHeroDataByID(id); }
};

TEST_F(EquipTest, LookupsAndWearingTakeTheFirstMatchingPiece) {
    run().AddEquipItem(20);
    run().AddEquipItem(20);
    run().AddEquipItem(60);
    run().WearEquip(6, 20);
    auto& inv = run().EquipItemList;
    EXPECT_EQ(run().GetEquipItem(20), inv[0]);
    // Both pieces share id 20, so the expected pointers tell which was found: the plain lookup
    // ignores wearing, while this one skips the piece hero 6 has on.
    EXPECT_EQ(run().GetNotWearEquipItem(20), inv[1]);
    EXPECT_EQ(run().GetWearEquipItem(20, 6), inv[0]);

    run().WearEquip(9, 20);
    EXPECT_EQ(inv[1]->HeroID, 9);
    EXPECT_EQ(hero(9)->EquipID2, 20);

    log_->Clear();
    // Both copies of 20 are worn by now, so there is no free piece left for hero 10.
    run().WearEquip(10, 20);
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Error, "WearEquip Equip=null equipid=20"));
    EXPECT_EQ(hero(10)->EquipID2, 0);
}

TEST_F(EquipTest, PieceKindPicksTheSlot) {
    run().AddEquipItem(1);   // helmet
    run().AddEquipItem(23);  // weapon
    run().WearEquip(6, 1);
    run().WearEquip(6, 23);
    // Type 1 fills EquipID1 and type 2 fills EquipID2, so the two pieces don't displace each
    // other.
    EXPECT_EQ(hero(6)->EquipID1, 1);
    EXPECT_EQ(hero(6)->EquipID2, 23);
    EXPECT_EQ(run().EquipItemList[0]->type, 1);
    EXPECT_EQ(run().EquipItemList[1]->type, 2);
}

TEST_F(EquipTest, WearingOverAWornPieceReleasesIt) {
    run().AddEquipItem(20);
    run().AddEquipItem(23);
    run().WearEquip(6, 20);
    run().WearEquip(6, 23);
    EXPECT_EQ(hero(6)->EquipID2, 23);
    // HeroID 0 marks a piece nobody wears. If it kept 6 here, piece 20 could not be given to hero
    // 9 below.
    EXPECT_EQ(run().EquipItemList[0]->HeroID, 0);
    EXPECT_EQ(run().EquipItemList[1]->HeroID, 6);
    // The released piece can be worn by someone else.
    run().WearEquip(9, 20);
    EXPECT_EQ(hero(9)->EquipID2, 20);
}

TEST_F(EquipTest, TakingOff) {
    run().AddEquipItem(20);
    run().WearEquip(6, 20);
    run().WearOffEquip(6, 2);
    EXPECT_EQ(run().EquipItemList[0]->HeroID, 0);
    EXPECT_EQ(hero(6)->EquipID2, 0);

    log_->Clear();
    run().WearOffEquip(6, 2);  // empty slot: nothing, no log
    EXPECT_EQ(log_->Count(engine::LogLevel::Error), 0u);

    // Slots are numbered 1 and 2. Unlike an empty slot, an unknown slot number is logged.
    run().WearOffEquip(6, 3);
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Error, "WearOffEquip Equip=null heroid=6"));

    // A slot naming a piece nobody wears: logged, the slot keeps its id.
    log_->Clear();
    // Set by hand, without any piece in the inventory, so the hero's side and the inventory
    // disagree.
    hero(9)->EquipID1 = 1;
    run().WearOffEquip(9, 1);
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Error, "WearOffEquip Equip=null heroid=9"));
    EXPECT_EQ(hero(9)->EquipID1, 1);
}

TEST_F(EquipTest, FaultyCallsAreLoggedAndChangeNothing) {
    run().AddEquipItem(20);
    run().AddEquipItem(99);  // a piece that is neither helmet nor weapon
    log_->Clear();
    run().WearEquip(77, 20);
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Error, "GetHeroDataByID not find herodata id=77"));
    EXPECT_EQ(run().EquipItemList[0]->HeroID, 0);

    run().WearEquip(6, 99);
    EXPECT_EQ(run().EquipItemList[1]->HeroID, 0);
    // One check for both slots: the ids are positive, so the sum is 0 just when both are empty.
    EXPECT_EQ(hero(6)->EquipID1 + hero(6)->EquipID2, 0);

    log_->Clear();
    run().WearOffEquip(77, 1);
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Error, "GetHeroDataByID not find herodata id=77"));

    log_->Clear();
    run().AddEquipItem(555);
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Error, "AddEquipItem  data=null id=555"));
    EXPECT_EQ(run().EquipItemList.size(), 2u);
}

TEST_F(EquipTest, RemoveTakesTheFirstPieceWornOrNot) {
    run().AddEquipItem(20);
    run().AddEquipItem(20);
    run().WearEquip(6, 20);
    // Kept because the size and the id can't tell which of the two equal pieces was removed.
    auto second = run().EquipItemList[1];
    run().RemoveEquipItem(20);
    ASSERT_EQ(run().EquipItemList.size(), 1u);
    EXPECT_EQ(run().EquipItemList[0], second);
    run().RemoveEquipItem(31);
    EXPECT_EQ(run().EquipItemList.size(), 1u);
}

TEST_F(EquipTest, LootDrawsAndPools) {
    struct Case {
        int day;
        std::vector<double> script;
        std::vector<std::string> draws;
        int want;
    };
    // The first draw picks helmets on 0 and weapons on 1 or 2; upper bounds are exclusive, so
    // "1,14" gives helmets 1 to 13. For weapons, a 0 in the second draw opens the pool of four
    // (25, 37, 38, 40), and other values the pool of fourteen. That second draw is one in six on
    // day 5 and one in four on day 20. In the second case index 2 of the small pool gives 38.
    const Case cases[] = {
        {5, {0, 7}, {"0,3", "1,14"}, 7},
        {5, {1, 0, 2}, {"0,3", "0,6", "0,4"}, 38},
        {5, {2, 1, 13}, {"0,3", "0,6", "0,14"}, 61},
        {20, {1, 0, 3}, {"0,3", "0,4", "0,4"}, 40},
        {20, {1, 3, 0}, {"0,3", "0,4", "0,14"}, 20},
    };
    for (const auto& c : cases) {
        run().day = c.day;
        for (double v : c.script) Script({v});
        EXPECT_EQ(run().LootAEquipID(), c.want);
        EXPECT_EQ(Draws(), c.draws);
    }
}

TEST_F(EquipTest, SeededLootStaysInThePools) {
    UseSeededRandom(3);
    std::set<int> allowed = {25, 37, 38, 40, 20, 21, 22, 23, 24, 30, 31, 32, 33, 34, 35, 36, 60, 61};
    for (int i = 1; i <= 13; ++i) allowed.insert(i);
    std::set<int> seen;
    for (int day : {1, 30}) {
        run().day = day;
        for (int i = 0; i < 3000; ++i) {
            int id = run().LootAEquipID();
            ASSERT_TRUE(allowed.count(id)) << id;
            seen.insert(id);
        }
    }
    // Equality works both ways: nothing outside the pools turns up, and each id in them can be
    // reached. A helmet is the least likely at 1/3 * 1/13, or about 154 of the 6000 draws, and the
    // fixed seed makes the run repeatable.
    EXPECT_EQ(seen, allowed);
}

TEST_F(EquipTest, NamesIconsAndDescriptions) {
    EquipItem weapon(23);  // Sub_type 4, {0, 5, 12, 0, ...}
    EXPECT_EQ(weapon.GetDesc(), TestText(161) + ": " + TestText(105) + "\n" + TestText(162) + ": +12");
    EXPECT_EQ(weapon.GetIcon(), "gun23_iconpkg");
    EXPECT_EQ(weapon.GetName(), "Item23");
    // The same object answers in the new language, so the name is looked up at the call and not
    // fixed in the constructor.
    SetLanguage(2);
    EXPECT_EQ(weapon.GetName(), "物23");
    SetLanguage(1);
    EXPECT_EQ(weapon.GetName(), "物品23");
    SetLanguage(3);

    // Entry 6 comes first under text 109. Other filled entries follow in order, each with text 103
    // + index: entry 3 uses 106 and entry 8 uses 111.
    EquipItem helmet(4);  // {0, 0, 0, 3, 0, 0, 4, 0, 2}
    EXPECT_EQ(helmet.GetDesc(), TestText(109) + ": +4\n" + TestText(106) + "+3\n" + TestText(111) + " +2\n");

    EquipItem melee(20);  // Sub_type 1: entry 1
    EquipItem rifle(22);  // Sub_type 3: entry 3
    EquipItem odd(97);    // weapon of Sub_type 9
    EXPECT_EQ(melee.GetDesc(), TestText(161) + ": " + TestText(104) + "\n" + TestText(162) + ": +10");
    EXPECT_EQ(rifle.GetDesc(), TestText(161) + ": " + TestText(106) + "\n" + TestText(162) + ": +15");
    // With a Sub_type that has no label, the description ends after the first heading and no value
    // line follows.
    EXPECT_EQ(odd.GetDesc(), TestText(161) + ": ");
}

TEST_F(EquipTest, DescriptionOfAShortListIsLoggedNotOverrun) {
    // Entry 6 lies beyond this list and is shown as +0, while entry 1 is still printed with text
    // 104.
    EquipItem shortHelmet(96);  // helmet with {0, 2}
    EXPECT_EQ(shortHelmet.GetDesc(), TestText(109) + ": +0\n" + TestText(104) + "+2\n");
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Error, "GetDesc"));
}

TEST_F(EquipTest, MissingRowIsLogged) {
    EquipItem none(555);
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Error, "itemConfig==null id=555"));
    EXPECT_EQ(none.GetName(), "");
    EXPECT_EQ(none.GetDesc(), "");
}

}  // namespace
