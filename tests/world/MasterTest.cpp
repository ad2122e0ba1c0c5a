/*
 * Tests delayed calls, sprite animations, child lookup, the single shared Master and value
 * rounding, using real engine objects and picture files on disk. Tests that involve time set up
 * their objects and then call driver.Step, where one step is one frame of 1/32 s, so a delay of
 * 0.25 s is 8 steps. The callbacks count into captured local variables, which are read between
 * steps to pin down the exact frame. Pictures are told apart by their width, which WriteFrames
 * derives from the file name. Some tests make no Master on purpose, so that the work must run on a
 * host or be refused.
 */
#include "world/Master.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestDriver.h"
#include "engine/ui/ViewModule.h"
#include "tests/world/ContentFolderFixture.h"

namespace {

// The smallest file the picture loader reads: the PNG signature and an IHDR of the given size.
std::string PngHeader(int width, int height) {
    // The lengths are passed explicitly because these strings hold zero bytes, at which a plain
    // const char* conversion would stop.
    std::string b("\x89PNG\r\n\x1a\n", 8);
    b += std::string("\0\0\0\x0d", 4) + "IHDR";
    // PNG stores its sizes with the high byte first, so a width of 11 goes out as 0, 0, 0, 11.
    for (int v : {width, height})
        for (int shift : {24, 16, 8, 0}) b += static_cast<char>((v >> shift) & 0xff);
    b += std::string("\x08\x06\0\0\0", 5);
    return b;
}

// An empty behaviour that carries routines for the tests that pass a host.
class Host : public engine::MonoBehaviour {};

class MasterTest : public ContentFolderTest {
protected:
    Master* MakeMaster(const std::string& name = "Master") { return Make<Master>(name); }
    Host* MakeHost() { return Make<Host>("host"); }
    // Pictures named `names` in `folder`, each `index` pixels wide so that frames can be told apart.
    void WriteFrames(const std::string& folder, const std::vector<std::string>& names) {
        // Names must start with a decimal number, since std::stoi throws otherwise. Adding one
        // keeps every width above zero: "0" is 1 pixel wide and "10" is 11.
        for (const auto& name : names)
            WriteContent(std::filesystem::path(folder) / (name + ".png"), PngHeader(std::stoi(name) + 1, 4));
    }
};

TEST_F(MasterTest, TheFirstMasterWinsAndSurvivesLevelLoads) {
    Master* first = MakeMaster("first");
    Master* second = MakeMaster("second");
    EXPECT_EQ(Master::instance.get(), first);
    EXPECT_TRUE(first->gameObject()->survivesLevelLoad());
    driver.Step();
    EXPECT_EQ(engine::GameObject::Find("second"), nullptr);
    (void)second;
    // Once the first is gone, the next one made takes its place.
    engine::Destroy(first->gameObject());
    driver.Step();
    // The handle reads as false once its object has been destroyed, and a Master made after that
    // claims the slot.
    EXPECT_FALSE(Master::instance);
    Master* third = MakeMaster("third");
    EXPECT_EQ(Master::instance.get(), third);
}

// The hidden "Explosion" lies two levels down under the first child, the other one directly under
// the root. A breadth-first search would return the second, so expecting the hidden one pins the
// order. The parent itself is a candidate too.
TEST_F(MasterTest, ChildByNameIsDepthFirstFromTheParentAndSeesInactiveObjects) {
    auto* root = engine::GameObject::Create("Sprite");
    auto* a = engine::GameObject::Create("a", root->transform());
    auto* hidden = engine::GameObject::Create("Explosion", a->transform());
    hidden->SetActive(false);
    auto* later = engine::GameObject::Create("Explosion", root->transform());
    (void)later;
    EXPECT_EQ(Master::GetChildByName(root, "Explosion"), hidden);
    EXPECT_EQ(Master::GetChildByName(root, "Sprite"), root);
    EXPECT_EQ(Master::GetChildByName(root, "none"), nullptr);
    EXPECT_EQ(Master::GetChildByName(nullptr, "a"), nullptr);
}

TEST_F(MasterTest, DelayedCallsOnScaledTime) {
    Host* host = MakeHost();
    struct Case {
        float time;
        int framesBefore;  // frames of 1/32 s that pass without the call; it runs in the next
    };
    // At 1/32 s per frame, 0.5 s takes 16 frames: 15 pass without the call and the 16th makes it.
    // A delay of zero and a delay of one frame both end in the next step.
    for (const Case& c : {Case{0.0f, 0}, Case{0.5f, 15}, Case{1.0f / 32, 0}}) {
        SCOPED_TRACE(c.time);
        int calls = 0;
        Master::WaitAndDo(
            c.time, [&calls] { ++calls; }, host, false);
        EXPECT_EQ(calls, 0);  // never at once
        driver.Step(c.framesBefore);
        EXPECT_EQ(calls, 0);
        driver.Step();
        EXPECT_EQ(calls, 1);
        driver.Step(10);
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(MasterTest, RealSecondsKeepCountingWhileTimeStands) {
    Host* host = MakeHost();
    MakeMaster();
    // Scaled time stops here, while stepped frames still count as real seconds. 0.25 s is 8
    // frames, so both real-time calls come on the eighth step and not by the seventh.
    engine::Time::SetTimeScale(0);
    int real = 0, scaled = 0, onMaster = 0;
    Master::WaitAndDo(
        0.25f, [&real] { ++real; }, host, true);
    Master::WaitAndDo(
        0.25f, [&scaled] { ++scaled; }, host, false);
    // A null host hands the call to the Master made above.
    Master::WaitAndDo(
        0.25f, [&onMaster] { ++onMaster; }, nullptr, true);
    driver.Step(7);
    EXPECT_EQ(real + onMaster, 0);
    driver.Step();
    EXPECT_EQ(real, 1);
    EXPECT_EQ(onMaster, 1);
    driver.Step(64);
    EXPECT_EQ(scaled, 0);
    engine::Time::SetTimeScale(1);
}

TEST_F(MasterTest, ACallWithNowhereToRunIsLoggedAndACallWhoseHostWentIsDropped) {
    int calls = 0;
    {
        // With neither a host nor a Master nothing can carry the call, so it is logged as an error
        // and the counter stays at 0.
        engine::LogCapture capture;
        Master::WaitAndDo(
            0, [&calls] { ++calls; }, nullptr, false);
        EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Master.WaitAndDo"));
    }
    // A host without any Master still runs its own calls.
    Host* host = MakeHost();
    Master::WaitAndDo(
        0.25f, [&calls] { ++calls; }, host, false);
    // Adding 10 tells the two calls apart in the sum: 11 means that each ran exactly once.
    Master::WaitAndDo(
        0.25f, [&calls] { calls += 10; }, host, true);
    driver.Step(9);
    EXPECT_EQ(calls, 11);

    Master::WaitAndDo(
        0.25f, [&calls] { ++calls; }, host, false);
    // The host goes before the 8 frames of the delay are over, and 16 frames later the sum is
    // still 11.
    engine::Destroy(host->gameObject());
    driver.Step(16);
    EXPECT_EQ(calls, 11);
}

TEST_F(MasterTest, FramesPlayInNumericOrderOneEveryDelay) {
    MakeMaster();
    // Sorted as text, "10" would come before "2" and give the widths 2, 11, 3. The start of -1
    // below plays the whole folder.
    WriteFrames("Fx/Order", {"10", "2", "1"});
    auto* target = engine::GameObject::Create("Explosion")->AddComponent<engine::SpriteRenderer>();
    std::vector<float> widths;
    int done = 0;
    Master::PlayAnimation(
        target, "Fx/Order", -1, 0, 1.0f / 16, false, [&done] { ++done; }, nullptr);
    // With two frames per picture, 12 steps cover six delays, enough for three pictures and the
    // completion. A width is recorded only when it changes, because a picture stays up for more
    // than one step.
    for (int frame = 0; frame < 12; ++frame) {
        driver.Step();
        if (auto s = target->sprite()) {
            if (widths.empty() || widths.back() != s->rect().width) widths.push_back(s->rect().width);
        }
    }
    EXPECT_EQ(widths, (std::vector<float>{2, 3, 11}));
    EXPECT_EQ(done, 1);
}

TEST_F(MasterTest, ARangeOfFramesShowsItsLastFrameThenCompletes) {
    MakeMaster();
    std::vector<std::string> names;
    for (int i = 0; i < 12; ++i) names.push_back(std::to_string(i));
    WriteFrames("Textures/Effects/Explosion", names);
    auto* target = engine::GameObject::Create("Explosion")->AddComponent<engine::SpriteRenderer>();
    int done = 0;
    // One frame every 1/16 s: frame k shows at (k + 1) / 16 s, the completion 1/16 s after frame 11.
    Master::PlayAnimation(
        target, "Textures/Effects/Explosion", 0, 11, 1.0f / 16, false, [&done] { ++done; }, nullptr);
    // In running totals, 2 steps reach 1/16 s and frame 0, 24 steps reach 12/16 s and frame 11,
    // and 26 steps reach 13/16 s and the completion. Both ends of the range 0 to 11 are played.
    driver.Step(1);
    EXPECT_EQ(target->sprite(), nullptr);
    driver.Step(1);
    ASSERT_NE(target->sprite(), nullptr);
    EXPECT_EQ(target->sprite()->rect().width, 1);   // frame 0
    driver.Step(22);                                // 0.75 s
    EXPECT_EQ(target->sprite()->rect().width, 12);  // frame 11
    EXPECT_EQ(done, 0);
    driver.Step(2);
    EXPECT_EQ(done, 1);
    driver.Step(10);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(target->sprite()->rect().width, 12);  // it keeps its last frame
}

TEST_F(MasterTest, LoopingRangeWrapsToItsStart) {
    MakeMaster();
    WriteFrames("Fx/Loop", {"0", "1", "2", "3"});
    auto* target = engine::GameObject::Create("t")->AddComponent<engine::SpriteRenderer>();
    std::vector<float> shown;
    // Both ends belong to the loop, so frames 1 and 2 alternate on each step as widths 2 and 3,
    // and frames 0 and 3 never appear.
    Master::PlayAnimation(target, "Fx/Loop", 1, 2, 1.0f / 32, true, nullptr, nullptr);
    for (int i = 0; i < 6; ++i) {
        driver.Step();
        shown.push_back(target->sprite() ? target->sprite()->rect().width : 0);
    }
    EXPECT_EQ(shown, (std::vector<float>{2, 3, 2, 3, 2, 3}));
}

TEST_F(MasterTest, AHostHasItsRoutinesStoppedAndCarriesTheFrames) {
    WriteFrames("Fx/Host", {"0", "1"});
    Host* host = MakeHost();
    int early = 0, done = 0;
    // Due after 8 frames, but starting an animation on the same host stops the routines already
    // waiting there. The 12 steps below would have been enough for it to run.
    Master::WaitAndDo(
        0.25f, [&early] { ++early; }, host, false);
    auto* target = engine::GameObject::Create("t")->AddComponent<engine::SpriteRenderer>();
    // No Master at all: the host runs the steps.
    Master::PlayAnimation(
        target, "Fx/Host", -1, 0, 1.0f / 32, false, [&done] { ++done; }, host);
    driver.Step(12);
    EXPECT_EQ(early, 0);
    EXPECT_EQ(done, 1);
}

TEST_F(MasterTest, ADestroyedTargetStopsWithoutCompleting) {
    MakeMaster();
    WriteFrames("Fx/Gone", {"0", "1", "2"});
    auto* go = engine::GameObject::Create("t");
    auto* target = go->AddComponent<engine::SpriteRenderer>();
    int done = 0;
    Master::PlayAnimation(
        target, "Fx/Gone", -1, 0, 1.0f / 32, false, [&done] { ++done; }, nullptr);
    // Three frames and the completion need four steps. The target goes after the first, and the
    // ten steps that follow leave ample time for a wrong completion to show.
    driver.Step(1);
    engine::Destroy(go);
    driver.Step(10);
    EXPECT_EQ(done, 0);
}

TEST_F(MasterTest, UnusableAnimationsAreRefusedAndLogged) {
    MakeMaster();
    WriteFrames("Fx/Short", {"0", "1"});
    WriteContent("Fx/Named/first.png", PngHeader(2, 2));
    auto* host = MakeHost();
    auto* target = engine::GameObject::Create("t")->AddComponent<engine::SpriteRenderer>();
    struct Case {
        const char* what;
        engine::Object* target;
        const char* folder;
        int start, end;
        bool loop;
        const char* logged;
    };
    const Case cases[] = {
        {"not a sprite renderer", host, "Fx/Short", -1, 0, false, "invalid cast"},
        {"a name that is no number", target, "Fx/Named", -1, 0, false, "Fx/Named/first"},
        {"a missing folder", target, "Fx/None", -1, 0, false, "Fx/None"},
        {"a loop past the frames", target, "Fx/Short", 5, 9, true, "frame 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh capture keeps the error counts of the cases apart. Exactly one error in 8 steps
        // means that a refusal is final, even for the looping case.
        engine::LogCapture capture;
        int done = 0;
        Master::PlayAnimation(
            c.target, c.folder, c.start, c.end, 1.0f / 32, c.loop, [&done] { ++done; }, nullptr);
        driver.Step(8);
        EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, c.logged));
        EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
        EXPECT_EQ(done, 0);
        EXPECT_EQ(target->sprite(), nullptr);
    }
}

// A null target ends quietly, unlike a target of the wrong type, which is logged as an invalid
// cast.
TEST_F(MasterTest, WithoutATargetNothingIsShown) {
    MakeMaster();
    WriteFrames("Fx/Any", {"0", "1"});
    engine::LogCapture capture;
    int done = 0;
    Master::PlayAnimation(
        nullptr, "Fx/Any", -1, 0, 1.0f / 32, false, [&done] { ++done; }, nullptr);
    driver.Step(8);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
}

TEST(MasterValuesTest, IncreaseValuesRoundsHalvesToTheEvenTenth) {
    struct Case {
        float value;
        int times;
        float percent;
        float expected;
    };
    // The percentage compounds: 100 raised twice by 10 goes to 110 and then 121, not 120. Zero
    // times adds nothing but still rounds, so 3.14159 gives 3.1, and -3 times leaves 10 as it is.
    // 0.25 goes down to 0.2 and 0.35 up to 0.4, since a half goes to the even digit.
    const Case cases[] = {
        {10, 1, 5, 10.5f}, {0.25f, 0, 5, 0.2f},    {0.35f, 0, 5, 0.4f}, {100, 2, 10, 121},
        {10, -3, 50, 10},  {3.14159f, 0, 0, 3.1f}, {200, 1, 1.5f, 203},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " x" << c.times << " +" << c.percent << "%");
        EXPECT_FLOAT_EQ(Master::IncreaseValues(c.value, c.times, c.percent), c.expected);
    }
}

}  // namespace
