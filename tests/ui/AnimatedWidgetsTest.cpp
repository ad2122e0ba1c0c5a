/*
 * Runs the blinking, broadcast and bullet widgets through simulated time and checks what is shown,
 * where it stands and when it stops or disappears. BootOne builds a small scene from JSON and
 * returns its object "w"; the tests then advance the clock with Step or RunFor and read the
 * component's public fields. Several set a field or call ReStart or Init between those steps, so
 * the order of calls is part of what they test. Speeds and distances are chosen so that the
 * expected moments can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestDriver.h"
#include "flow/GameModule.h"
#include "ui/ELabel.h"
#include "ui/UIBlinkMono.h"
#include "ui/UIBroadcastMono.h"
#include "ui/UIBulletScreenMono.h"

namespace {

// The game's types are registered before the JSON that names them is booted. The blink test calls
// this twice on one driver, and the pointer from the first call is not used after the second.
engine::GameObject* BootOne(engine::TestDriver& driver, const std::string& json) {
    GameModule::Register();
    driver.Boot();
    driver.BootJson(json);
    return driver.FindAny("w");
}

}  // namespace

TEST(AnimatedWidgets, BlinkShowsTheListInTurnStartingWithTheSecond) {
    engine::TestDriver driver;
    engine::GameObject* w = BootOne(driver, R"({"objects": [{"name": "w", "components": [
        {"type": "UIBlinkMono", "objList": ["a", "b", "c"]}],
        "children": [{"name": "a"}, {"name": "b"}, {"name": "c"}]}]})");
    // Joins the names of the active children, so one comparison shows both which is on and that
    // the others are off.
    auto shown = [&] {
        std::string s;
        for (const char* n : {"a", "b", "c"})
            if (w->transform()->Find(n)->gameObject()->activeSelf()) s += n;
        return s;
    };
    EXPECT_EQ(shown(), "");
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        driver.Step();
        seen.push_back(shown());
        // Together with the Step above, which takes 1/32 s, this makes each round 0.2 s, the time
        // one object stays on. Four rounds go through the list of three and show it wrapping from
        // a back to b.
        driver.RunFor(0.2 - 1.0 / 32);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"b", "c", "a", "b"}));

    // A list naming a missing object takes its own object away.
    engine::GameObject* broken = BootOne(driver, R"({"objects": [{"name": "w", "components": [
        {"type": "UIBlinkMono", "objList": ["a", "gone"]}], "children": [{"name": "a"}]}]})");
    // The object still exists straight after booting and is removed during the first step.
    ASSERT_NE(broken, nullptr);
    driver.Step();
    EXPECT_EQ(driver.FindAny("w"), nullptr);
}

TEST(AnimatedWidgets, PlainBroadcastScrollsOutOfTheStripAndStops) {
    engine::TestDriver driver;
    engine::GameObject* w = BootOne(driver, R"({"objects": [{"name": "w", "components": [
        {"type": "UILabel", "text": "Radio", "width": 100}, {"type": "UIBroadcastMono"}]}]})");
    auto* line = w->GetComponent<UIBroadcastMono>();
    line->ReStart();
    EXPECT_EQ(line->width, 100);
    // At 70 units a second, 11 s cover 770 of the 790 units; the half second that follows would
    // bring it to 805, past the end.
    driver.RunFor(11.0);
    EXPECT_TRUE(line->bMove) << "still inside at 11 s";
    driver.RunFor(0.5);
    EXPECT_FALSE(line->bMove) << "790 units at 70 a second: about 11.3 s";
    const float x = w->transform()->localPosition().x;
    EXPECT_LT(x, -450);
    // One step of 1/32 s moves about 2.2 units, so the line may overshoot -450 slightly but must
    // stop before -455.
    EXPECT_GT(x, -455);
    driver.RunFor(1.0);
    EXPECT_EQ(w->transform()->localPosition().x, x);
}

TEST(AnimatedWidgets, RichBroadcastWaitsThenRises) {
    engine::TestDriver driver;
    engine::GameObject* w = BootOne(driver, R"({"objects": [{"name": "w", "components": [
        {"type": "ELabel", "mIsme": false}, {"type": "UIBroadcastMono"}]}]})");
    auto* line = w->GetComponent<UIBroadcastMono>();
    line->ReStart();
    EXPECT_EQ(w->transform()->localPosition().x, -350);
    // The line has to stay level for at least 2.9 s; by 4.9 s it must have risen more than 50
    // units and stopped.
    driver.RunFor(2.9);
    EXPECT_EQ(w->transform()->localPosition().y, 0);
    driver.RunFor(2.0);
    EXPECT_FALSE(line->bMove);
    EXPECT_GT(w->transform()->localPosition().y, 50);
}

TEST(AnimatedWidgets, BulletLinesFlyFasterWhenLongAndGoAtTheEnd) {
    // The two widths lie on either side of the limit of 400 where the faster range of speeds
    // begins.
    for (const int width : {300, 401}) {
        // The speed is drawn at random, so twenty seeds sample its range, and a failure can be
        // repeated.
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            engine::TestDriver driver;
            engine::Random::Seed(seed);
            engine::GameObject* w = BootOne(driver, R"({"objects": [{"name": "w", "components": [
                {"type": "ELabel", "mIsme": false}, {"type": "UIBulletScreenMono", "from": [600, 40, 0], "to": [-600, 0, 0]}]}]})");
            // The width must be in place before the first step, when the bullet copies it into
            // labelWidth.
            w->GetComponent<ELabel>()->mOffsetx = width;
            driver.Step();
            auto* bullet = w->GetComponent<UIBulletScreenMono>();
            EXPECT_EQ(bullet->labelWidth, width);
            if (width <= 400) {
                EXPECT_GE(bullet->speed, 80);
                EXPECT_LE(bullet->speed, 89);
            } else {
                EXPECT_GE(bullet->speed, 90);
                EXPECT_LE(bullet->speed, 109);
            }
        }
    }
    engine::TestDriver driver;
    engine::GameObject* w = BootOne(driver, R"({"objects": [{"name": "w", "components": [
        {"type": "ELabel", "mIsme": false}, {"type": "UIBulletScreenMono", "from": [600, 40, 0], "to": [-600, 0, 0]}]}]})");
    w->GetComponent<ELabel>()->mOffsetx = 100;
    driver.Step();
    auto* bullet = w->GetComponent<UIBulletScreenMono>();
    // A fixed speed replaces the random one, and Init puts the bullet back at its start, so from
    // here distance is 100 times the seconds run.
    bullet->speed = 100;
    bullet->Init();
    EXPECT_EQ(w->transform()->localPosition().y, 40);
    driver.RunFor(1.2);
    EXPECT_TRUE(bullet->showAll) << "the whole line is out after 100 units";
    // That makes 11.7 s, or 1170 units: the line's front is at -570 and its end, 100 behind, at
    // -470. The end passes -600 after 13 s, within the next run of 1.5 s.
    driver.RunFor(10.5);
    EXPECT_NE(driver.FindAny("w"), nullptr) << "its end has not passed -600 yet";
    driver.RunFor(1.5);
    EXPECT_EQ(driver.FindAny("w"), nullptr) << "gone once its end passed -600 (1300 units at 100)";
}
