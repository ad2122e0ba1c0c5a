/*
 * Checks how a survivor is rolled: the order and bounds of the draws, the fourth attribute that is
 * left over from the total, leader bonuses, fresh ids and the paths of body parts. Most tests
 * script exact answers and compare the requested ranges, because each attribute roll can narrow
 * the bounds of the next. One test uses a seeded generator instead and checks limits over
 * thousands of survivors.
 */
#include <gtest/gtest.h>

#include "tests/world/WorldFixture.h"
#include "world/GameData.h"
#include "world/HeroData.h"
#include "world/HeroDataMaker.h"

namespace {

class HeroDataMakerTest : public WorldTest {
protected:
    // Scripts one survivor: total, the three attribute rolls, names 11 and 12, avatar 1..7.
    void ScriptHero(int total, int a1, int a2, int a3) {
        // Answers are used up in the order they were queued, so this list has to follow the draw
        // order of CreateANewHero. It holds no id draw; a test that needs one queues it
        // beforehand.
        Script({static_cast<double>(total), static_cast<double>(a1), static_cast<double>(a2),
                static_cast<double>(a3), 11, 12, 1, 2, 3, 4, 5, 6, 7});
    }
};

TEST_F(HeroDataMakerTest, DrawsInOrder) {
    ScriptHero(200, 70, 40, 50);
    auto h = HeroDataMaker::Instance().CreateANewHero(5);
    // A high first roll lowers the ceiling to 60, a low second roll raises the floor to 45.
    EXPECT_EQ(Draws(), (std::vector<std::string>{"190,215", "35,75", "35,60", "45,60", "2,100", "2,100",
                                                 "0,6", "0,13", "0,25", "0,15", "0,28", "0,28", "0,10"}));
    // The fourth attribute is not drawn but is the rest of the total: 200 - 70 - 40 - 50 = 40.
    EXPECT_EQ(h->Att, (std::array<int, 4>{70, 40, 50, 40}));
    EXPECT_EQ(h->NameIndex1, 11);
    EXPECT_EQ(h->NameIndex2, 12);
    EXPECT_EQ(h->HeadIndex, 1);
    EXPECT_EQ(h->EyebrowsIndex, 2);
    EXPECT_EQ(h->EyesIndex, 3);
    EXPECT_EQ(h->MouseIndex, 4);
    EXPECT_EQ(h->HairIndex, 5);
    EXPECT_EQ(h->ArmorIndex, 6);
    EXPECT_EQ(h->HairColorIndex, 7);
    EXPECT_EQ(h->ID, 5);
    EXPECT_EQ(h->BodyID, 10);
    EXPECT_EQ(h->Level, 1);
    EXPECT_EQ(h->Exp, 0);
    EXPECT_EQ(h->HP, 100);
    EXPECT_EQ(h->MaxHp, 100);
    EXPECT_EQ(h->State, 0);
    EXPECT_EQ(h->EquipID1 + h->EquipID2 + h->HouseID + h->AP, 0);
}

TEST_F(HeroDataMakerTest, BoundTriggersAreStrict) {
    // 60 is not above 75 - 15 and 45 is not below 35 + 10: the bounds stay.
    ScriptHero(200, 60, 45, 50);
    HeroDataMaker::Instance().CreateANewHero(5);
    auto d = Draws();
    // Entries 2 and 3 are the second and third attribute rolls, after the total at 0 and the first
    // roll at 1.
    EXPECT_EQ(d[2], "35,75");
    EXPECT_EQ(d[3], "35,75");
}

struct RollCase {
    int leader;
    int total, a1, a2, a3;
    std::array<int, 4> want;
};

TEST_F(HeroDataMakerTest, AttributeFourAndLeaderBonuses) {
    // The fourth attribute comes from the raw rolls before bonuses: 200 - 47 - 52 - 60 = 41 for
    // leader 2. The expected bonuses fit value / 10 + 3 in whole numbers, so 47 gains 7, 52 gains
    // 8 and 60 gains 9. For leader 5 the floor of 25 comes first: 13 is raised to 25, which then
    // gains 5 and ends at 30.
    const RollCase cases[] = {
        {1, 190, 74, 59, 44, {74, 59, 44, 25}},  // 13 is raised to 25
        {1, 214, 35, 45, 55, {35, 45, 55, 79}}, {1, 214, 45, 35, 45, {45, 35, 45, 89}},
        {1, 190, 55, 55, 55, {55, 55, 55, 25}},  // 25 exactly is kept
        {2, 200, 47, 52, 60, {54, 60, 69, 41}},  // leader 2 improves 1 to 3 only
        {5, 190, 74, 59, 44, {74, 59, 44, 30}},  // leader 5 improves attribute 4
        {5, 214, 35, 45, 55, {35, 45, 55, 89}},
    };
    for (const auto& c : cases) {
        // The bonus depends on the leader of the current run, so it has to be set before the
        // survivor is made.
        GameData::Instance().LaderIndex = c.leader;
        ScriptHero(c.total, c.a1, c.a2, c.a3);
        auto h = HeroDataMaker::Instance().CreateANewHero(5);
        EXPECT_EQ(h->Att, c.want) << "leader " << c.leader << " rolls " << c.a1 << "," << c.a2 << "," << c.a3;
    }
}

TEST_F(HeroDataMakerTest, IdZeroDrawsAFreeId) {
    auto& run = GameData::Instance();
    for (int id = 30; id < 38; ++id) run.HeroDataList.push_back(std::make_shared<HeroData>(id, 10));
    run.HeroDataList.back()->ID = 38;  // count is 8, so count + 30 = 38 is taken
    Script({30, 31});                  // 8 + 30 = 38 in use, 8 + 31 = 39 free
    // Queued after the two id answers, because the id is settled before the total is drawn.
    ScriptHero(200, 50, 50, 50);
    auto h = HeroDataMaker::Instance().CreateANewHero(0);
    EXPECT_EQ(h->ID, 39);
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Error, "CreateANewHero id==0"));
    auto d = Draws();
    EXPECT_EQ(d[0], "10,100");
    EXPECT_EQ(d[1], "10,100");
    EXPECT_EQ(d[2], "190,215");
}

TEST_F(HeroDataMakerTest, SeededRollsStayInRange) {
    UseSeededRandom(7);
    for (int leader : {0, 2, 5}) {
        GameData::Instance().LaderIndex = leader;
        for (int i = 0; i < 2000; ++i) {
            auto h = HeroDataMaker::Instance().CreateANewHero(5);
            int sum = 0;
            for (int k = 0; k < 3; ++k) {
                int v = h->Att[static_cast<size_t>(k)];
                // The limits for leader 2 are the plain ones with the bonus added: 35 + 6 = 41 and
                // 74 + 10 = 84. The upper bound of a draw is exclusive, hence 74 and not 75.
                int lo = leader == 2 ? 41 : 35;
                int hi = leader == 2 ? 84 : 74;
                ASSERT_GE(v, lo);
                ASSERT_LE(v, hi);
                sum += v;
            }
            if (leader != 2) {
                // The smallest sum comes from rolls such as 45, 45, 35, and the largest from 60,
                // 60, 74, where neither 60 lowers the ceiling. Leader 2 is left out because the
                // bonuses shift the sum.
                ASSERT_GE(sum, 125);
                ASSERT_LE(sum, 194);
            }
            ASSERT_GE(h->Att[3], 25);
            // The highest total is 214 and the smallest sum 125, which leaves 89; the bonus of
            // leader 5 adds 8 + 3 and reaches 100.
            ASSERT_LE(h->Att[3], leader == 5 ? 100 : 89);
            ASSERT_GE(h->NameIndex1, 2);
            ASSERT_LE(h->NameIndex2, 99);
            ASSERT_LT(h->HairColorIndex, 10);
        }
    }
}

TEST_F(HeroDataMakerTest, PartPathsAndColours) {
    EXPECT_EQ(HeroDataMaker::GetHeadPath(5), "hero/BodyParts/Head/PeasantHead");
    // An index is a place in a list of names, not the number in the name: 20 stands for Eyes15.
    EXPECT_EQ(HeroDataMaker::GetEyesPath(20), "hero/BodyParts/Eyes/Eyes15");
    EXPECT_EQ(HeroDataMaker::GetMouthPath(11), "hero/BodyParts/Mouth/10");
    EXPECT_EQ(HeroDataMaker::GetArmorPath(27), "hero/Equipment/Armor/UberSoldier [Paint]");
    // Hair is drawn from 0 to 27, so 28 is the first index past the end. Like a negative index it
    // gives an empty path.
    EXPECT_EQ(HeroDataMaker::GetHairPath(28), "");
    EXPECT_EQ(HeroDataMaker::GetEyebrowsPath(-1), "");
    auto c = HeroDataMaker::GetHairColor(2);
    // Colour channels are given as bytes and scaled to the range 0 to 1.
    EXPECT_FLOAT_EQ(c.r, 252.0f / 255.0f);
    EXPECT_FLOAT_EQ(c.g, 53.0f / 255.0f);
    EXPECT_FLOAT_EQ(c.a, 1.0f);
    GameData::Instance().AddEquipItem(1);
    EXPECT_EQ(HeroDataMaker::GetHelmetPath(1), "hero/Equipment/Helmet/helmet1");
    EXPECT_EQ(HeroDataMaker::GetHelmetPath(2), "");
}

}  // namespace
