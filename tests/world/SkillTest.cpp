/*
 * Checks the timers behind skills, the skill bag, the cooldown label and buffs by feeding them
 * chosen time steps and reading back what they keep. Skills, bags and buffs are advanced by direct
 * Update calls, while the label component lives on a game object and moves only when a TestDriver
 * steps the engine. Time steps are mostly binary fractions, so many results can be compared
 * exactly instead of within a tolerance.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/testing/TestDriver.h"
#include "engine/ui/UILabel.h"
#include "world/BuffBase.h"
#include "world/Skill.h"
#include "world/SkillBagManager.h"
#include "world/SkillCDLabelMono.h"

namespace {

// 1/32 is exact in binary, so adding frames gathers no rounding error: eight of them make exactly
// 0.25.
constexpr float kFrame = 1.0f / 32;

TEST(SkillTest, ANewSkillStartsInCooldownAndAZeroCooldownBecomesATenth) {
    Skill skill(7, 0);
    EXPECT_EQ(skill.SkillID, 7);
    EXPECT_EQ(skill.CDMaxTime, 0.1f);
    EXPECT_TRUE(skill.IsCD());
    EXPECT_FALSE(skill.IsCanUse());
    EXPECT_EQ(skill.GetProgress(), 1.0f);
    // 0.1 s of updates in single precision: three frames of 1/32 s leave 0.00625 s.
    for (int i = 0; i < 3; ++i) skill.Update(kFrame);
    EXPECT_FALSE(skill.IsCanUse());
    // The fourth frame passes the end: 4/32 = 0.125 is more than 0.1, and the overshoot is
    // dropped.
    skill.Update(kFrame);
    EXPECT_TRUE(skill.IsCanUse());
    EXPECT_EQ(skill.currentCDTime, 0.0f);  // never below 0
    EXPECT_EQ(skill.GetProgress(), 0.0f);
}

TEST(SkillTest, CooldownChanges) {
    Skill skill(1, 2);
    // Leaves 1.5 of 2 seconds, so progress is the share still to wait (0.75), not the share done.
    skill.Update(0.5f);
    EXPECT_FLOAT_EQ(skill.GetProgress(), 0.75f);
    skill.SetCDChange(10);
    EXPECT_EQ(skill.currentCDTime, 11.5f);  // no upper bound
    // 11.5 - 20 = -8.5. Readiness must therefore test for zero or less, not for equality with
    // zero.
    skill.SetCDChange(-20);
    EXPECT_EQ(skill.currentCDTime, -8.5f);  // nor a lower one
    EXPECT_TRUE(skill.IsCanUse());
    EXPECT_FALSE(skill.IsCD());
    skill.RefreshCD();
    EXPECT_EQ(skill.currentCDTime, 2.0f);
    skill.ClearCD();
    EXPECT_TRUE(skill.IsCanUse());

    // Only a cooldown of zero is replaced by 0.1; a negative one is stored as given and has to
    // report progress 0.
    Skill negative(2, -1);
    EXPECT_EQ(negative.CDMaxTime, -1.0f);
    EXPECT_EQ(negative.GetProgress(), 0.0f);
}

TEST(SkillTest, CooldownLabel) {
    struct Case {
        float left;
        const char* label;
    };
    // The rows fit adding 0.9 and dropping the fraction: 1.1 gives 2.0 and shows 2, 2.05 gives
    // 2.95 and also shows 2, and 0.09 gives 0.99, whose zero is shown as an empty text. Plain
    // rounding up would turn 2.05 into 3.
    const Case cases[] = {
        {0.1f, "1s"}, {0.09f, ""},  {0.05f, ""},   {0, ""},        {-3, ""},
        {1.0f, "1s"}, {1.1f, "2s"}, {2.05f, "2s"}, {59.5f, "60s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        Skill skill(1, 100);
        skill.currentCDTime = c.left;
        EXPECT_EQ(skill.GetCDLabel(), c.label);
    }
}

TEST(SkillBagTest, SkillsAreKeptOncePerIdInTheOrderAdded) {
    SkillBagManager bag(nullptr);
    auto first = bag.AddAcitveSkill(10, 1);
    auto second = bag.AddAcitveSkill(20, 0.5f);
    // Moves only this skill to 0.75, so that a cooldown restarted by the repeated add below would
    // show.
    first->Update(0.25f);
    // The same id again: the skill held, its cooldown untouched, the new cd ignored.
    EXPECT_EQ(bag.AddAcitveSkill(10, 99), first);
    EXPECT_EQ(first->CDMaxTime, 1.0f);
    EXPECT_EQ(first->currentCDTime, 0.75f);
    EXPECT_EQ(bag.GetSkillList().size(), 2u);
    EXPECT_EQ(bag.GetSkillByID(20), second);
    EXPECT_EQ(bag.GetSkillByID(30), nullptr);

    EXPECT_EQ(bag.GetACanUseSkill(), nullptr);
    // The waits were 0.75 and 0.5, so this step readies the second skill and leaves the first
    // 0.25.
    bag.Update(0.5f);
    EXPECT_EQ(bag.GetACanUseSkill(), second);
    bag.Update(0.25f);
    EXPECT_EQ(bag.GetACanUseSkill(), first);  // the first in list order once both are ready

    bag.ChangeActiveSkillCD(2);
    EXPECT_EQ(first->currentCDTime, 2.0f);
    EXPECT_EQ(second->currentCDTime, 2.0f);

    bag.RemonveSkill(10);
    // Removing an id that the bag does not hold must leave the list alone.
    bag.RemonveSkill(99);
    ASSERT_EQ(bag.GetSkillList().size(), 1u);
    EXPECT_EQ(bag.GetSkillList()[0], second);
    bag.CleanSkill();
    EXPECT_TRUE(bag.GetSkillList().empty());
}

// A maximum of -1 marks a skill without a cooldown, which the shift has to skip: it stays at -1
// instead of dropping to -2, while the other goes from 3 to 2.
TEST(SkillBagTest, CooldownShiftsOnlySkillsThatHaveACooldown) {
    SkillBagManager bag(nullptr);
    auto none = bag.AddAcitveSkill(1, -1);
    auto some = bag.AddAcitveSkill(2, 3);
    bag.ChangeActiveSkillCD(-1);
    EXPECT_EQ(none->currentCDTime, -1.0f);
    EXPECT_EQ(some->currentCDTime, 2.0f);
}

TEST(SkillCDLabelTest, CountsDownOnItsLabelByTheFrameTime) {
    engine::TestDriver driver;
    auto* go = engine::GameObject::Create("cd");
    auto* label = go->AddComponent<engine::UILabel>();
    auto* cd = go->AddComponent<SkillCDLabelMono>();
    cd->CDTime = 1.5f;
    EXPECT_TRUE(cd->IsInCD());
    std::vector<std::string> shown;
    // 56 frames of 1/32 s are 1.75 s, enough to run past the 1.5 s set above.
    for (int i = 0; i < 56; ++i) {
        driver.Step();
        // Records a text only when it differs from the last one, so the check is on the sequence
        // and not on how many frames each text lasted.
        if (shown.empty() || shown.back() != label->text) shown.push_back(label->text);
    }
    // "2" while 1.1 s or more is left, "1" down to 0.1 s, then nothing.
    EXPECT_EQ(shown, (std::vector<std::string>{"2", "1", ""}));
    EXPECT_FALSE(cd->IsInCD());
    EXPECT_LE(cd->CDTime, 0.0f);
    // The test never assigns labelText; the component has to find the label on its own object.
    EXPECT_EQ(cd->labelText.get(), label);
}

TEST(SkillCDLabelTest, WithoutALabelItLogsOnceAndKeepsCounting) {
    engine::TestDriver driver;
    engine::LogCapture capture;
    auto* cd = engine::GameObject::Create("cd")->AddComponent<SkillCDLabelMono>();
    cd->CDTime = 0.5f;
    // Eight frames take 0.25 s off, and the missing label may be reported in only one of them.
    driver.Step(8);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "SkillCDLabelMono   labelText=null "));
    EXPECT_EQ(cd->CDTime, 0.25f);
}

// Counts its hooks.
class CountingBuff : public BuffBase {
public:
    using BuffBase::BuffBase;
    int ticks = 0;
    int removals = 0;
    void TickBuffLogic() override { ++ticks; }
    void RemoveBuffLogic() override { ++removals; }
};

// The id passed to the constructor does not reach BuffID, and the times start at zero, so the
// tests below set the fields they need after construction.
TEST(BuffTest, ConstructionKeepsNothing) {
    CountingBuff buff(42);
    EXPECT_EQ(buff.BuffID, 0);
    EXPECT_EQ(buff.BuffTime, 0.0f);
    EXPECT_EQ(buff.BuffTickTime, 0.0f);
    EXPECT_EQ(buff.Priority, 0);
    EXPECT_EQ(buff.BuffType, EBuffType::EBuffType_Null);
}

TEST(BuffTest, TicksAndExpiry) {
    struct Case {
        const char* what;
        float duration, tick;
        std::vector<float> updates;
        int ticks, removals;
        // Expected currentBuffTickTime after the last update.
        float tickPhase;
    };
    // A tick needs more than the period, but expiry needs only the duration itself. Each update
    // ticks at most once and subtracts one period: 2.5 leaves 1.5, and a further update of 0 ticks
    // again and leaves 0.5. A negative duration or period switches that timer off.
    const Case cases[] = {
        {"one tick however long the update", 10, 1, {2.5f}, 1, 0, 1.5f},
        {"a tick only past the period", 10, 1, {1.0f}, 0, 0, 1.0f},
        {"the kept remainder ticks next", 10, 1, {2.5f, 0.0f}, 2, 0, 0.5f},
        {"no ticks", 10, -1, {5, 5}, 0, 1, 0.0f},
        {"never ends", -1, 1, {100, 100, 100}, 3, 0, 297.0f},
        {"expiry at the duration, again on every later update", 2, -1, {1, 1, 1, 1}, 0, 3, 0.0f},
        {"exact frames up to the duration", 0.25f, -1, std::vector<float>(8, kFrame), 0, 1, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CountingBuff buff(1);
        buff.BuffTime = c.duration;
        buff.BuffTickTime = c.tick;
        for (float t : c.updates) buff.Update(t);
        EXPECT_EQ(buff.ticks, c.ticks);
        EXPECT_EQ(buff.removals, c.removals);
        EXPECT_FLOAT_EQ(buff.currentBuffTickTime, c.tickPhase);
    }
}

TEST(BuffTest, ReInitRestartsTheDurationButNotTheTickPhase) {
    CountingBuff buff(1);
    buff.BuffTime = 1;
    buff.BuffTickTime = 1;
    buff.Update(0.75f);
    buff.ReInit();
    EXPECT_EQ(buff.currentBuffTime, 0.0f);
    EXPECT_EQ(buff.currentBuffTickTime, 0.75f);
    // The tick timer reaches 0.75 + 0.5 = 1.25 and fires, while the restarted duration stands at
    // 0.5 of 1. Without ReInit it would also be 1.25 and the buff would be removed.
    buff.Update(0.5f);
    EXPECT_EQ(buff.ticks, 1);
    EXPECT_EQ(buff.removals, 0);
}

}  // namespace
