#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/io/Settings.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestDriver.h"
#include "platform/AdSdkStandIn.h"
#include "platform/AnalyticsMono.h"
#include "platform/AnalyticsRecorder.h"
#include "platform/DeviceId.h"
#include "platform/HostMessageQueue.h"
#include "platform/RewardedAdManager.h"
#include "platform/VelmarInterface.h"
#include "tables/Language.h"
#include "tests/platform/ScriptedAdSdk.h"

namespace {

using platform_test::ScriptedAdSdk;

// The three bridges on "AppMain" with a scripted SDK, a fixed device id and recording hooks.
class Bridge : public ::testing::Test {
protected:
    void SetUp() override {
        driver.Boot();
        engine::Settings::SetString(DeviceId::kKey, "dev-1");
        auto owned = std::make_unique<ScriptedAdSdk>();
        sdk = owned.get();
        RewardedAdManager::SetSdk(std::move(owned));
        AnalyticsRecorder::Instance().Clear();
        auto& hooks = VelmarInterface::Hooks();
        hooks.EventUIAdBack = [this] { calls.push_back("EventUI.AdBack"); };
        hooks.ChoiceLeaderUIAdBack = [this] {
            calls.push_back("ChoiceLeaderUI.AdBack");
            return leaderUnlocks;
        };
        hooks.GreenToast = [this](const std::string& text) { calls.push_back("green " + text); };
        root = engine::GameObject::Create("AppMain");
        bridge = root->AddComponent<VelmarInterface>();
        root->AddComponent<AnalyticsMono>();
        ads = root->AddComponent<RewardedAdManager>();
        driver.Step();
        played = "green " + Language::GetLanguage(VelmarInterface::kTextPlayed);
    }
    void TearDown() override { VelmarInterface::Hooks() = {}; }

    engine::TestDriver driver;
    engine::TempFolder data{true};  // settings go to a folder of the test's own
    engine::GameObject* root = nullptr;
    VelmarInterface* bridge = nullptr;
    RewardedAdManager* ads = nullptr;
    ScriptedAdSdk* sdk = nullptr;
    bool leaderUnlocks = false;
    std::vector<std::string> calls;
    std::string played;
};

TEST_F(Bridge, StartsTheSdkWithItsSettingsAndTheDeviceId) {
    EXPECT_EQ(sdk->appId, RewardedAdManager::kAppIdDefault);
    EXPECT_EQ(sdk->appKey, RewardedAdManager::kAppKeyDefault);
    EXPECT_EQ(sdk->autoLoads, std::vector<std::string>{RewardedAdManager::kPlacementDefault});
    const auto& rec = AnalyticsRecorder::Instance();
    EXPECT_EQ(rec.starts, 1);
    EXPECT_EQ(rec.channel, "all");
    EXPECT_EQ(rec.user, "dev-1");
    EXPECT_FALSE(rec.logOn);
    EXPECT_EQ(sdk->consentDialogs, 0);
}

TEST_F(Bridge, ConsentDialogOnlyInsideTheUnionWithUnknownConsent) {
    struct Case {
        int location;
        int consent;
        int dialogs;
    };
    for (const Case& c : {Case{AdSdk::kLocationInEu, AdSdk::kConsentUnknown, 1},
                          Case{AdSdk::kLocationInEu, 0, 0}, Case{0, AdSdk::kConsentUnknown, 0}}) {
        sdk->location = c.location;
        sdk->consent = c.consent;
        sdk->consentDialogs = 0;
        ads->initSDK();
        EXPECT_EQ(sdk->consentDialogs, c.dialogs) << c.location << "/" << c.consent;
    }
}

TEST_F(Bridge, ShowAdPlaysOnlyAReadyVideo) {
    sdk->ready = false;
    bridge->ShowAd(2);
    EXPECT_TRUE(sdk->shows.empty());
    EXPECT_EQ(sdk->autoLoads.size(), 2u);  // asked for the next one
    sdk->ready = true;
    bridge->ShowAd(2);
    EXPECT_EQ(sdk->shows, std::vector<std::string>{std::string(RewardedAdManager::kPlacementDefault) + " " +
                                                   RewardedAdManager::kScenarioDefault});
    EXPECT_EQ(bridge->movietype, 2);
    EXPECT_EQ(bridge->LastAdRequest(), 2);
}

TEST_F(Bridge, RewardsAreGrantedOnTheMainThreadByTheLastVideoType) {
    struct Case {
        const char* name;
        int type;  // 0: no ShowAd since start
        bool unlocks;
        std::vector<std::string> calls;
    };
    const std::string toast = played;
    const Case cases[] = {
        {"default type 1", 0, false, {"ChoiceLeaderUI.AdBack", toast}},
        {"type 1 completing the count", 1, true, {"ChoiceLeaderUI.AdBack"}},
        {"type 2", 2, false, {"EventUI.AdBack", toast}},
        {"any other type is the trader", 7, false, {"EventUI.AdBack", toast}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bridge->movietype = 1;
        if (c.type != 0) bridge->ShowAd(c.type);
        leaderUnlocks = c.unlocks;
        calls.clear();
        const size_t before = AnalyticsRecorder::Instance().charges.size();
        sdk->RewardFromThread();
        EXPECT_TRUE(calls.empty()) << "granted off the main thread";
        driver.Step();
        EXPECT_EQ(calls, c.calls);
        ASSERT_EQ(AnalyticsRecorder::Instance().charges.size(), before + 1);
        const auto& charge = AnalyticsRecorder::Instance().charges.back();
        EXPECT_EQ(charge.product, "ad");
        EXPECT_EQ(charge.amount, 100);
        EXPECT_EQ(charge.currency, "CNY");
        EXPECT_EQ(charge.payment, "");
        EXPECT_EQ(charge.orderId.substr(charge.orderId.size() - 5), "dev-1");
    }
}

TEST_F(Bridge, TwoRewardsInOneFrameGrantOne) {
    bridge->ShowAd(2);
    sdk->RewardFromThread(2);
    driver.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"EventUI.AdBack", played}));
    driver.Step();
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_EQ(AnalyticsRecorder::Instance().charges.size(), 1u);
    // A second reward in the same second of the run has the same order id.
    sdk->RewardFromThread();
    driver.Step();
    const auto& charges = AnalyticsRecorder::Instance().charges;
    ASSERT_EQ(charges.size(), 2u);
    EXPECT_EQ(charges[0].orderId, charges[1].orderId);
}

TEST_F(Bridge, HostMessagesByCode) {
    struct Case {
        const char* data;
        std::vector<std::string> calls;
        std::string model;
        std::string channel;
        std::string operators;
        std::vector<std::string> channelBacks;
    };
    const Case cases[] = {
        {"2", {"ChoiceLeaderUI.AdBack", "green 播放成功"}, "", "", "", {}},
        {"3", {"green 视频加载中"}, "", "", "", {}},
        {"8#huawei", {}, "", "huawei", "", {"huawei"}},
        {"8", {}, "", "", "", {}},
        {"10#Pixel", {}, "Pixel", "", "", {}},
        {"10#Pixel#2.1#ch#op#info#wifi#3g#4g", {}, "Pixel", "ch", "op", {}},
        {"10#Pixel#2.1#ch", {}, "Pixel", "", "", {}},
        {"4", {}, "", "", "", {}},
        {"5", {}, "", "", "", {}},
        {"6", {}, "", "", "", {}},
        {"7", {}, "", "", "", {}},
        {"9#x", {}, "", "", "", {}},
        {"11#x", {}, "", "", "", {}},
        {"x2#y", {}, "", "", "", {}},
        {"", {}, "", "", "", {}},
        {"-8#a", {}, "", "", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        bridge->modelName = bridge->ChannelID = bridge->Operators = "";
        std::vector<std::string> backs;
        bridge->GetChannelID([&](const std::string& ch) { backs.push_back(ch); });
        calls.clear();
        engine::LogCapture log;
        // Delivered on the main thread in the next frame, never logged.
        std::thread host([&] { HostMessageQueue::Post("AppMain", "GetSdkEvent", c.data); });
        host.join();
        EXPECT_TRUE(calls.empty());
        driver.Step();
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(bridge->modelName, c.model);
        EXPECT_EQ(bridge->ChannelID, c.channel);
        EXPECT_EQ(bridge->Operators, c.operators);
        EXPECT_EQ(backs, c.channelBacks);
        if (std::string(c.data).size() > 1) {
            EXPECT_FALSE(log.Contains(c.data));
        }
    }
    EXPECT_EQ(AnalyticsRecorder::Instance().charges.size(), 0u);
}

TEST_F(Bridge, UnfilledHooksLogTheirNames) {
    VelmarInterface::Hooks() = {};
    engine::LogCapture log;
    bridge->ShowAd(2);
    bridge->AdSuccessBack();
    bridge->movietype = 1;
    bridge->AdSuccessBack();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "EventUI.AdBack not installed"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ChoiceLeaderUI.AdBack not installed"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no green toast installed"));
}

TEST_F(Bridge, SettingsKeysNeverReachTheLog) {
    engine::LogCapture log;
    ads->initSDK();
    AnalyticsMono::AddAD("");
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.message.find(RewardedAdManager::kAppKeyDefault), std::string::npos);
        EXPECT_EQ(line.message.find(AnalyticsMono::kClientIdDefault), std::string::npos);
    }
}

TEST(DeviceIdTest, DrawnOnceAndKept) {
    engine::TestDriver driver;
    engine::TempFolder data(true);
    driver.Boot();
    engine::Settings::DeleteKey(DeviceId::kKey);
    const std::string first = DeviceId::Get();
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(DeviceId::Get(), first);
    engine::Settings::Reload();
    EXPECT_EQ(engine::Settings::GetString(DeviceId::kKey), first);
    engine::Settings::DeleteKey(DeviceId::kKey);
    EXPECT_NE(DeviceId::Get(), first);
}

TEST(AnalyticsTest, NothingRecordedBeforeTheComponentStarted) {
    engine::TestDriver driver;
    engine::TempFolder data(true);
    driver.Boot();
    AnalyticsRecorder::Instance().Clear();
    AnalyticsMono::AddAD("");
    EXPECT_TRUE(AnalyticsRecorder::Instance().charges.empty());
}

TEST(AdSdkStandInTest, VideoLoadsAndPlaysOnItsOwnThread) {
    struct Counting : AdSdk::Listener {
        std::atomic<int> loads{0};
        std::atomic<int> rewards{0};
        std::thread::id rewardThread;
        void onAdLoad(const std::string&) override { ++loads; }
        void onAdLoadFail(const std::string&, const std::string&, const std::string&) override {}
        void onAdVideoStartEvent(const std::string&) override {}
        void onAdVideoEndEvent(const std::string&) override {}
        void onAdVideoPlayFail(const std::string&) override {}
        void onAdClick(const std::string&, const std::string&) override {}
        void onReward(const std::string&) override {
            rewardThread = std::this_thread::get_id();
            ++rewards;
        }
        void onAdVideoClosedEvent(const std::string&) override {}
    } listener;
    AdSdkStandIn sdk;
    EXPECT_FALSE(sdk.IsReady("p"));
    sdk.AddAutoLoad("p", &listener);
    sdk.Join();
    EXPECT_EQ(listener.loads, 1);
    ASSERT_TRUE(sdk.IsReady("p"));
    sdk.Show("p", "s");
    sdk.Join();
    EXPECT_EQ(listener.rewards, 1);
    EXPECT_NE(listener.rewardThread, std::this_thread::get_id());
    EXPECT_TRUE(sdk.IsReady("p"));
    sdk.Shutdown();
    EXPECT_FALSE(sdk.IsReady("p"));
    sdk.Show("p", "s");
    EXPECT_EQ(listener.rewards, 1);
}

}  // namespace

namespace {

TEST(StandInVideo, WatchedOnTheSdkThreadGrantedInTheNextFrame) {
    engine::TestDriver driver;
    engine::TempFolder data(true);
    driver.Boot();
    engine::Settings::SetString(DeviceId::kKey, "dev-2");
    engine::LogCapture log;
    auto owned = std::make_unique<AdSdkStandIn>();
    AdSdkStandIn* sdk = owned.get();
    RewardedAdManager::SetSdk(std::move(owned));
    AnalyticsRecorder::Instance().Clear();
    std::vector<std::string> calls;
    VelmarInterface::Hooks().EventUIAdBack = [&] { calls.push_back("EventUI.AdBack"); };
    VelmarInterface::Hooks().GreenToast = [&](const std::string&) { calls.push_back("green"); };
    auto* root = engine::GameObject::Create("AppMain");
    auto* bridge = root->AddComponent<VelmarInterface>();
    root->AddComponent<AnalyticsMono>();
    root->AddComponent<RewardedAdManager>();
    driver.Step();
    sdk->Join();  // the placement has loaded
    bridge->ShowAd(2);
    sdk->Join();  // the video has played
    EXPECT_TRUE(calls.empty());
    driver.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"EventUI.AdBack", "green"}));
    ASSERT_EQ(AnalyticsRecorder::Instance().charges.size(), 1u);
    EXPECT_EQ(AnalyticsRecorder::Instance().user, "dev-2");
    EXPECT_TRUE(log.Contains("Developer Develop callback SDK initSuccess"));
    EXPECT_TRUE(
        log.Contains("Developer callback onAdLoad :" + RewardedAdManager::mPlacementId_rewardvideo_all()));
    EXPECT_TRUE(log.Contains("Developer onAdVideoStartEvent------->"));
    // The component goes: the SDK's thread is done and no later reward reaches it.
    engine::Destroy(root);
    driver.Step();
    EXPECT_FALSE(sdk->IsReady(RewardedAdManager::mPlacementId_rewardvideo_all()));
    VelmarInterface::Hooks() = {};
}

}  // namespace
