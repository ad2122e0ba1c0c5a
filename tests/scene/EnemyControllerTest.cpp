/*
 * Steps a zombie through walking, attacking and falling, and checks its sprite names, position,
 * flags and random draws. The fixture first creates the sound, Master and kinds objects;
 * MakeZombie then assembles the object with its animator and two sprite children. A test steps the
 * driver once so that the zombie starts, then calls Attack, Walk or Dead itself. Finished attacks
 * come back through CountingPlayback, which the fixture puts in the BattlePlayback seam.
 */
#include "scene/EnemyController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AudioTools.h"
#include "core/Seam.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/ScriptedRandom.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestDriver.h"
#include "engine/ui/ViewModule.h"
#include "scene/BattlePlayback.h"
#include "scene/Enemy06.h"
#include "scene/Enemy07.h"
#include "world/EnemyDataController.h"
#include "world/Master.h"

namespace {

class CountingPlayback : public BattlePlayback {
public:
    // Counts calls instead of setting a flag, so that a report made twice for one attack shows.
    int attacks = 0;
    void AddAttackIndex() override { ++attacks; }
};

// Attack and Dead do not loop, so they come to an end: at 1/32 s a step, Attack lasts 16 steps and
// Dead 8.
const char* kController = R"({"default": "Walk", "states": [
  {"name": "Idle", "length": 1.0}, {"name": "Walk", "length": 1.0},
  {"name": "Attack", "length": 0.5, "loop": false}, {"name": "Dead", "length": 0.25, "loop": false}]})";

// A zombie built as the shipped template is, on the shipped zombie kinds, stepped at 1/32 s.
class EnemyControllerTest : public ::testing::Test {
protected:
    EnemyControllerTest() {
        engine::ViewModule::Init();
        Seam<BattlePlayback>::Set(&playback);
        auto* app = engine::GameObject::Create("AppMain");
        // The sources are parented to the app before AudioTools is added, so they are already
        // there when that component comes up.
        for (int i = 0; i < AudioTools::SOUND_PLAYER_COUNT; ++i)
            engine::GameObject::Create("SoundSource" + std::to_string(i), app->transform())
                ->AddComponent<engine::AudioSource>();
        app->AddComponent<AudioTools>();
        engine::GameObject::Create("Master")->AddComponent<Master>();
        engine::GameObject::Create("kinds")->AddComponent<EnemyDataController>();
    }
    // The seam points at a member of this fixture, so it is emptied before that member is
    // destroyed.
    ~EnemyControllerTest() override { Seam<BattlePlayback>::Set(nullptr); }

    // T lets a test put a subclass in place of EnemyController. The ID is set only after
    // AddComponent returns, so nothing that runs while the component is being added can see it;
    // the first driver step comes later and does.
    template <class T = EnemyController>
    T* MakeZombie(int id) {
        auto* go = engine::GameObject::Create("EnemyItem");
        go->AddComponent<engine::Animator>()->SetController(nlohmann::json::parse(kController));
        engine::GameObject::Create("Sprite", go->transform())->AddComponent<engine::SpriteRenderer>();
        engine::GameObject::Create("Explosion", go->transform())->AddComponent<engine::SpriteRenderer>();
        T* zombie = go->AddComponent<T>();
        zombie->ID = id;
        return zombie;
    }
    std::string Frame(EnemyController* zombie) { return zombie->spriteRenderer->spriteName; }
    // Steps until the zombie's action flags say `name`, at most `frames` frames.
    bool StepUntil(EnemyController* zombie, const std::string& name, int frames) {
        return driver.RunUntil([&] { return zombie->ActionName() == name; }, frames);
    }

    // Declared before playback, so it is constructed first and destroyed last.
    engine::TestDriver driver;
    CountingPlayback playback;
};

TEST_F(EnemyControllerTest, FramesRunOddNumbersTwiceEachAndADeadZombieHoldsTheLast) {
    EnemyController* zombie = MakeZombie(2);
    std::vector<std::string> walked;
    for (int i = 0; i < 22; ++i) {
        driver.Step();
        walked.push_back(Frame(zombie));
    }
    const std::string walk = "Textures/Characters/Enemies/Enemy_03/Walk/";
    std::vector<std::string> expected;
    // Ten odd frames of two steps each fill 20 entries; the two added below bring the list to 22
    // and show the walk wrapping round to frame 1.
    for (int f = 1; f <= 19; f += 2) expected.insert(expected.end(), {walk + std::to_string(f), walk + std::to_string(f)});
    expected.insert(expected.end(), {walk + "1", walk + "1"});
    EXPECT_EQ(walked, expected);

    zombie->Dead();
    std::vector<std::string> fell;
    for (int i = 0; i < 24; ++i) {
        driver.Step();
        fell.push_back(Frame(zombie));
    }
    const std::string dead = "Textures/Characters/Enemies/Enemy_03/Dead/";
    EXPECT_EQ(fell[0], dead + "1");
    EXPECT_EQ(fell[1], dead + "1");
    EXPECT_EQ(fell[2], dead + "3");
    // Frame 19 is first shown at index 18. A looping action would be back at frame 1 by index 20,
    // so indexes 20 to 23 prove the hold.
    for (int i = 19; i < 24; ++i) EXPECT_EQ(fell[static_cast<size_t>(i)], dead + "19") << i;
}

TEST_F(EnemyControllerTest, WalksLeftAtTheFixedPaceUntilItAttacks) {
    auto* parent = engine::GameObject::Create("enemyParent");
    parent->transform()->SetLocalScale({-0.5f, 0.5f, 1});  // mirrored, as the battle panel's
    EnemyController* zombie = MakeZombie(0);
    zombie->transform()->SetParent(parent->transform(), false);
    driver.Step();  // Start: walking from the next frame on
    const float x0 = zombie->transform()->localPosition().x;
    driver.Step(32);
    // 0.1 world units a second are 0.2 units of a parent at half scale.
    EXPECT_NEAR(zombie->transform()->localPosition().x, x0 - 0.2f, 1e-4f);
    zombie->Attack();
    const float x1 = zombie->transform()->localPosition().x;
    // Four steps stay well inside the 16 of the Attack state, so the zombie is still attacking
    // when its position is compared, exactly and not within a tolerance.
    driver.Step(4);
    EXPECT_EQ(zombie->transform()->localPosition().x, x1);
}

TEST_F(EnemyControllerTest, AFinishedAttackIsReportedOnceAndTheNextAttackStartsAfresh) {
    EnemyController* zombie = MakeZombie(0);
    driver.Step();
    zombie->Attack();
    EXPECT_TRUE(zombie->status.IsAttacking);
    zombie->Walk();  // ignored while attacking
    zombie->Attack();
    EXPECT_EQ(zombie->ActionName(), "Attack");
    ASSERT_TRUE(StepUntil(zombie, "Idle", 64));
    EXPECT_EQ(playback.attacks, 1);
    EXPECT_FALSE(zombie->status.IsAttacking);
    // Another second of idling would expose a report that is repeated each frame.
    driver.Step(32);
    EXPECT_EQ(playback.attacks, 1);

    zombie->Attack();
    ASSERT_TRUE(StepUntil(zombie, "Idle", 64));
    EXPECT_EQ(playback.attacks, 2);
    zombie->Walk();
    EXPECT_EQ(zombie->ActionName(), "Walk");
}

TEST_F(EnemyControllerTest, AFallPlaysOnceFadesOutAndBurstsAsDrawn) {
    struct Case {
        int id;
        int explosionDraw;
        size_t draws;
        bool bursts;
    };
    // Kind 0 draws twice and bursts on a 3 but not on a 4. Kind 6 draws once and does not burst,
    // so its second queued value stays unused.
    for (const Case& c : {Case{0, 3, 2, true}, Case{0, 4, 2, false}, Case{6, 1, 1, false}}) {
        engine::ScriptedRandom random;
        EnemyController* zombie = MakeZombie(c.id);
        driver.Step();
        random.Queue({2, static_cast<double>(c.explosionDraw)});
        zombie->Dead();
        // The repeated call must change nothing: a second fall would add draws and break the count
        // below.
        zombie->Dead();
        EXPECT_EQ(random.requests().size(), c.draws) << c.id;
        EXPECT_EQ(random.requests()[0].min, 1);
        EXPECT_EQ(random.requests()[0].max, 4);
        EXPECT_EQ(zombie->explosion->activeSelf(), c.bursts) << c.id << " " << c.explosionDraw;
        // The "Dead" state, then a fade of 1 s, then the zombie is gone from view.
        driver.RunFor(0.5);
        EXPECT_TRUE(zombie->gameObject()->activeSelf());
        driver.RunFor(1.0);
        EXPECT_FALSE(zombie->gameObject()->activeSelf()) << c.id;
        EXPECT_LT(zombie->spriteRenderer->color.a, 0.05f);
    }
}

TEST_F(EnemyControllerTest, TheVariantsThatWouldStallAPlayback) {
    // Kind classes the shipped template avoids: one never reports its attack, one never falls.
    auto* armoured = MakeZombie<Enemy06>(0);
    auto* undying = MakeZombie<Enemy07>(0);
    driver.Step();
    armoured->Attack();
    undying->Dead();
    // Two seconds are four times the length of the Attack state, so a count of 0 means that no
    // report came, not that it was late.
    driver.RunFor(2.0);
    EXPECT_EQ(playback.attacks, 0);
    EXPECT_FALSE(undying->action.Dead);
    EXPECT_TRUE(undying->gameObject()->activeSelf());
}

TEST_F(EnemyControllerTest, TimeToAttackFallsWithAttackSpeedDownToTheFloor) {
    EnemyController* zombie = MakeZombie(0);
    // The values follow 7 - speed / 10: 10 gives 6 and 20 gives 5. Speeds 70 and 100 would give 0
    // and -3, so both end at the floor of 0.2.
    for (auto [speed, expected] : std::vector<std::pair<float, float>>{{10, 6}, {20, 5}, {70, 0.2f}, {100, 0.2f}}) {
        zombie->data.AttackSpeed = speed;
        zombie->SetTimeToAttack();
        EXPECT_FLOAT_EQ(zombie->timeToAttack, expected) << speed;
    }
}

TEST_F(EnemyControllerTest, AnUnknownKindIsLogged) {
    engine::LogCapture log;
    // The shipped file has eight kinds, counted from 0, so 8 is the first number past the end.
    MakeZombie(8);
    driver.Step();
    EXPECT_TRUE(log.Contains("EnemyController: no zombie kind 8"));
}

}  // namespace
