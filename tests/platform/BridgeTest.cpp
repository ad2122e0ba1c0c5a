#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "engine/core/EngineVersion.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/io/Settings.h"
#include "engine/render/Screen.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestDriver.h"
#include "platform/AdManager.h"
#include "platform/AdNetwork.h"
#include "platform/AdSdkStandIn.h"
#include "platform/AnalyticsMono.h"
#include "platform/AnalyticsRecorder.h"
#include "platform/DeviceId.h"
#include "platform/HostMessageQueue.h"
#include "platform/IOSSdk.h"
#include "platform/RewardedAdManager.h"
#include "platform/SDKTestDemo.h"
#include "platform/VelmarInterface.h"
#include "tables/Language.h"
#include "tests/platform/ScriptedAdSdk.h"

namespace {

using platform_test::ScriptedAdSdk;

// The three bridges on "AppMain" with a scripted SDK, a fixed device id and recording hooks.
class Bridge : public ::testing::Test {
protected:
    // The device id, the SDK and the hooks are set before the driver step below, because that step
    // starts the components, and starting already registers the placement and records the user.
    void SetUp() override {
        driver.Boot();
        engine::Settings::SetString(DeviceId::kKey, "dev-1");
        auto owned = std::make_unique<ScriptedAdSdk>();
        // The raw pointer is taken before the move, which leaves owned empty. RewardedAdManager
        // owns the SDK from then on and the fixture only borrows it.
        sdk = owned.get();
        RewardedAdManager::SetSdk(std::move(owned));
        // The recorder is a singleton, so charges from an earlier test would otherwise be counted
        // in this one.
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
        // Looked up instead of written out, so the toast the tests expect follows the language in
        // use.
        played = "green " + Language::GetLanguage(VelmarInterface::kTextPlayed);
    }
    // The hooks are static and capture this fixture, so they are emptied before it is destroyed.
    void TearDown() override { VelmarInterface::Hooks() = {}; }

    engine::TestDriver driver;
    engine::TempFolder data{true};  // settings go to a folder of the test's own
    engine::GameObject* root = nullptr;
    VelmarInterface* bridge = nullptr;
    RewardedAdManager* ads = nullptr;
    ScriptedAdSdk* sdk = nullptr;
    // The answer of the ChoiceLeaderUI hook: after false the bridge shows the "played" toast,
    // after true it does not.
    bool leaderUnlocks = false;
    // Hook calls in the order they came, so comparing the whole list checks the order as well as
    // the number.
    std::vector<std::string> calls;
    std::string played;
};

// Makes no call of its own: everything checked here happened in the step that SetUp takes.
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
    // Both conditions are needed. The second case keeps the location but has a known consent, the
    // third has unknown consent but another location, and neither opens the dialog.
    for (const Case& c : {Case{AdSdk::kLocationInEu, AdSdk::kConsentUnknown, 1},
                          Case{AdSdk::kLocationInEu, 0, 0}, Case{0, AdSdk::kConsentUnknown, 0}}) {
        sdk->location = c.location;
        sdk->consent = c.consent;
        // The same SDK object serves all three cases and its counter runs on, so it goes back to
        // zero before each start.
        sdk->consentDialogs = 0;
        ads->initSDK();
        EXPECT_EQ(sdk->consentDialogs, c.dialogs) << c.location << "/" << c.consent;
    }
}

TEST_F(Bridge, ShowAdPlaysOnlyAReadyVideo) {
    sdk->ready = false;
    bridge->ShowAd(2);
    EXPECT_TRUE(sdk->shows.empty());
    // The first entry comes from the start in SetUp. ShowAd without a ready video registers the
    // placement once more instead of showing anything.
    EXPECT_EQ(sdk->autoLoads.size(), 2u);  // asked for the next one
    sdk->ready = true;
    bridge->ShowAd(2);
    EXPECT_EQ(sdk->shows, std::vector<std::string>{std::string(RewardedAdManager::kPlacementDefault) + " " +
                                                   RewardedAdManager::kScenarioDefault});
    // The type passed to ShowAd is kept, because the reward arrives later and the kept type then
    // decides which hook is called.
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
    // Only type 1 leads to ChoiceLeaderUI; 2 and 7 both end in EventUI. The toast is left out in
    // just one case, where the leader hook returns true.
    const Case cases[] = {
        {"default type 1", 0, false, {"ChoiceLeaderUI.AdBack", toast}},
        {"type 1 completing the count", 1, true, {"ChoiceLeaderUI.AdBack"}},
        {"type 2", 2, false, {"EventUI.AdBack", toast}},
        {"any other type is the trader", 7, false, {"EventUI.AdBack", toast}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one bridge, so the type left by the case before is undone. The first
        // case then calls no ShowAd and is rewarded with this 1.
        bridge->movietype = 1;
        if (c.type != 0) bridge->ShowAd(c.type);
        leaderUnlocks = c.unlocks;
        calls.clear();
        // The recorder is not cleared between cases, so each one checks for a single charge more
        // than before. The charge is recorded with or without the toast.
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
        // The order id ends in the device id; "dev-1" has five characters, hence the 5. What
        // stands before it is not checked here.
        EXPECT_EQ(charge.orderId.substr(charge.orderId.size() - 5), "dev-1");
    }
}

// Rewards that arrive before the same step are merged into one grant, not counted.
TEST_F(Bridge, TwoRewardsInOneFrameGrantOne) {
    bridge->ShowAd(2);
    sdk->RewardFromThread(2);
    driver.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"EventUI.AdBack", played}));
    driver.Step();
    // One grant makes two calls, the hook and the toast. A further step that adds none shows that
    // the second reward was dropped and not put off to a later frame.
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_EQ(AnalyticsRecorder::Instance().charges.size(), 1u);
    // A second reward in the same second of the run has the same order id.
    sdk->RewardFromThread();
    // This grant comes two steps after the first, a small part of a second, so both fall into the
    // same second.
    driver.Step();
    const auto& charges = AnalyticsRecorder::Instance().charges;
    ASSERT_EQ(charges.size(), 2u);
    EXPECT_EQ(charges[0].orderId, charges[1].orderId);
}

// A message is a code followed by fields, separated by '#'. The table covers codes with an effect,
// codes without one, and codes that are malformed or out of range.
TEST_F(Bridge, HostMessagesByCode) {
    struct Case {
        const char* data;
        std::vector<std::string> calls;
        std::string model;
        std::string channel;
        std::string operators;
        std::vector<std::string> channelBacks;
    };
    // Code 10 takes the model from the first field, but channel and operator only from the full
    // message: "10#Pixel#2.1#ch" sets just the model. It also leaves the channel callback alone,
    // which code 8 calls. Leading zeros are accepted, so "0000000008#zte" acts as 8, while
    // 2147483648, one more than a 32-bit int can hold, does nothing.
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
        {"0000000008#zte", {}, "", "zte", "", {"zte"}},
        {"2147483648#x", {}, "", "", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        // The bridge keeps these fields from one message to the next, so they are emptied to show
        // what this message alone sets.
        bridge->modelName = bridge->ChannelID = bridge->Operators = "";
        std::vector<std::string> backs;
        bridge->GetChannelID([&](const std::string& ch) { backs.push_back(ch); });
        calls.clear();
        engine::LogCapture log;
        // Delivered on the main thread in the next frame, never logged.
        std::thread host([&] { HostMessageQueue::Post("AppMain", "GetSdkEvent", c.data); });
        // Joined before the check, so the message has certainly been posted and the empty list
        // shows that it waits for the next frame.
        host.join();
        EXPECT_TRUE(calls.empty());
        driver.Step();
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(bridge->modelName, c.model);
        EXPECT_EQ(bridge->ChannelID, c.channel);
        EXPECT_EQ(bridge->Operators, c.operators);
        EXPECT_EQ(backs, c.channelBacks);
        // Only messages of two or more characters are searched for, since a lone digit such as 2
        // could turn up in an unrelated line.
        if (std::string(c.data).size() > 1) {
            EXPECT_FALSE(log.Contains(c.data));
        }
    }
    // Message 2 calls the hook and shows the toast just as an SDK reward does, but records no
    // charge.
    EXPECT_EQ(AnalyticsRecorder::Instance().charges.size(), 0u);
}

TEST_F(Bridge, UnfilledHooksLogTheirNames) {
    VelmarInterface::Hooks() = {};
    engine::LogCapture log;
    bridge->ShowAd(2);
    // Called directly, without an SDK event. The type is 2 here and 1 at the next call, so both
    // hook branches run with nothing installed and have to log instead of calling an empty
    // function.
    bridge->AdSuccessBack();
    bridge->movietype = 1;
    bridge->AdSuccessBack();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "EventUI.AdBack not installed"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ChoiceLeaderUI.AdBack not installed"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no green toast installed"));
}

TEST_F(Bridge, StartingTheSdkLogsRuntimeScreenAndLocation) {
    sdk->location = 7;
    // Opened after SetUp has already started the SDK once, so the lines checked come from the
    // second start alone.
    engine::LogCapture log;
    ads->initSDK();
    const std::vector<std::string> lines = {
        std::string("Developer Version of the runtime: ") + engine::kEngineVersion,
        "Developer init sdk",
        " Developer Screen size : {" + std::to_string(engine::Screen::width()) + ", " +
            std::to_string(engine::Screen::height()) + "}",
        "Developer callback didGetUserLocation(): 7",
        "Developer Develop callback SDK initSuccess",
    };
    // An assertion, because the loop indexes this many lines. Lines after the fifth are allowed,
    // but the first five must match in this order.
    ASSERT_GE(log.lines().size(), lines.size());
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(log.lines()[i].message, lines[i]);
    EXPECT_NE(sdk->downloads, nullptr) << "the download listener is registered";
}

// Every event the SDK raises on its thread reaches its handler, which logs it; only the reward
// is granted, in the next frame.
TEST_F(Bridge, EverySdkEventIsLoggedByItsHandler) {
    using Raise = std::function<void(AdSdk::Listener&, AdSdk::DownloadListener&)>;
    // The two numbers are the total and the current byte count, followed by file name and app
    // name; they differ so that a mix-up would show in the log line.
    AdSdk::Download d{R"({"id":5})", 2048, 512, "app.apk", "Camp"};
    struct Case {
        Raise raise;
        std::string line;
    };
    const std::string p = "pl";
    // Each entry pairs one event with the full line its handler must write. The download lines get
    // shorter towards the end: the finish line has no current byte count and the installed line
    // has no byte counts at all.
    const std::vector<Case> cases = {
        {[&](auto& l, auto&) { l.onAdLoad(p); }, "Developer callback onAdLoad :pl"},
        {[&](auto& l, auto&) { l.onAdLoadFail(p, "3001", "no fill"); },
         "Developer callback onAdLoadFail : : pl--erg.errorCode:3001--msg:no fill"},
        {[](auto& l, auto&) { l.onAdVideoStartEvent("{s}"); }, "Developer onAdVideoStartEvent------->{s}"},
        {[](auto& l, auto&) { l.onAdVideoEndEvent("{e}"); }, "Developer onAdVideoEndEvent------->{e}"},
        {[](auto& l, auto&) { l.onAdVideoPlayFail("{f}"); }, "Developer onAdVideoClosedEvent------->{f}"},
        {[&](auto& l, auto&) { l.onAdClick(p, "{c}"); }, "Developer callback onAdClick :pl->{c}"},
        {[](auto& l, auto&) { l.onAdVideoClosedEvent("{x}"); }, "Developer onAdVideoClosedEvent------->{x}"},
        {[&](auto& l, auto&) { l.onAdClose(p); }, "Developer callback onAdClose :pl"},
        {[](auto& l, auto&) { l.startLoadingADSource("{a}"); }, "Developer startLoadingADSource------->{a}"},
        {[](auto& l, auto&) { l.finishLoadingADSource("{a}"); },
         "Developer finishLoadingADSource------->{a}"},
        {[](auto& l, auto&) { l.startBiddingADSource("{a}"); }, "Developer startBiddingADSource------->{a}"},
        {[](auto& l, auto&) { l.finishBiddingADSource("{a}"); },
         "Developer finishBiddingADSource------->{a}"},
        {[](auto& l, auto&) { l.failToLoadADSource("7", "timeout", "{a}"); },
         "Developer failToLoadADSource------erg.errorCode:7---erg.errorMessage:timeout->{a}"},
        {[](auto& l, auto&) { l.failBiddingADSource("8", "lost", "{a}"); },
         "Developer failBiddingADSource------erg.errorCode:8---erg.errorMessage:lost->{a}"},
        {[](auto& l, auto&) { l.onRewardedVideoAdAgainPlayStart("{g}"); },
         "Developer onRewardedVideoAdAgainPlayStart------->{g}"},
        {[](auto& l, auto&) { l.onRewardedVideoAdAgainPlayEnd("{g}"); },
         "Developer onRewardedVideoAdAgainPlayEnd------->{g}"},
        {[](auto& l, auto&) { l.onRewardedVideoAdAgainPlayClicked("{g}"); },
         "Developer onRewardedVideoAdAgainPlayClicked------->{g}"},
        {[](auto& l, auto&) { l.onAgainReward("{g}"); }, "Developer onAgainReward------->{g}"},
        {[](auto& l, auto&) { l.onRewardedVideoAdAgainPlayFail("9", "gone"); },
         "Developer onRewardedVideoAdAgainPlayFail------code:9---message:gone"},
        {[&](auto&, auto& dl) { dl.onDownloadStart(d); },
         "Developer onDownloadStart------->{\"id\":5}\n, totalBytes: 2048, currBytes:512\n, fileName: "
         "app.apk, appName: Camp"},
        {[&](auto&, auto& dl) { dl.onDownloadUpdate(d); },
         "Developer onDownloadUpdate------->{\"id\":5}\n, totalBytes: 2048, currBytes:512\n, fileName: "
         "app.apk, appName: Camp"},
        {[&](auto&, auto& dl) { dl.onDownloadPause(d); },
         "Developer onDownloadPause------->{\"id\":5}\n, totalBytes: 2048, currBytes:512\n, fileName: "
         "app.apk, appName: Camp"},
        {[&](auto&, auto& dl) { dl.onDownloadFail(d); },
         "Developer onDownloadFail------->{\"id\":5}\n, totalBytes: 2048, currBytes:512\n, fileName: "
         "app.apk, appName: Camp"},
        {[&](auto&, auto& dl) { dl.onDownloadFinish(d); },
         "Developer onDownloadFinish------->{\"id\":5}\n, totalBytes: 2048\n, fileName: app.apk, appName: "
         "Camp"},
        {[&](auto&, auto& dl) { dl.onInstalled(d); },
         "Developer onInstalled------->{\"id\":5}\n, fileName: app.apk, appName: Camp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        engine::LogCapture log;
        sdk->RaiseFromThread(c.raise);
        // Checked before any driver step, so the handler has to log as soon as the event is raised
        // and exactly once. Only grants wait for a frame.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].message, c.line);
        // Gives a grant queued by mistake the frame it would need to show up in the list.
        driver.Step();
        EXPECT_TRUE(calls.empty()) << "only the reward is granted";
    }
    // The reward logs, then is granted in the next frame.
    engine::LogCapture log;
    sdk->RaiseFromThread([](auto& l, auto&) { l.onReward("{r}"); });
    EXPECT_TRUE(log.Contains("Developer onReward------->{r}"));
    EXPECT_TRUE(calls.empty());
    driver.Step();
    // The hook and the toast: no ShowAd was made and leaderUnlocks is false, so the toast follows.
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(Bridge, ReadinessProbeMarksThePlacementAndLogsItsStatus) {
    for (const bool ready : {false, true}) {
        sdk->ready = ready;
        sdk->status = ready ? "{\"isReady\":true}" : "{\"isLoading\":true}";
        engine::LogCapture log;
        ads->autoReadyForPlacementID();
        // The probe sets this entry on the SDK before it asks, whether or not a video is ready.
        EXPECT_EQ(sdk->extra,
                  (std::map<std::string, std::string>{{"placement_custom_key", "placement_custom"}}));
        EXPECT_EQ(sdk->scenario, RewardedAdManager::showingScenario());
        // One line for readiness and one for the status text, which is passed on as the SDK gave
        // it.
        ASSERT_EQ(log.lines().size(), 2u);
        EXPECT_EQ(log.lines()[0].message,
                  std::string("Developer isReady auto ....") + (ready ? "True" : "False"));
        EXPECT_EQ(log.lines()[1].message, "Developer checkAutoAdStatus ...." + sdk->status);
    }
    EXPECT_TRUE(sdk->shows.empty()) << "a probe shows nothing";
}

// The older entry: keeps the action, asks for a video, and pays out through its own callback.
TEST_F(Bridge, AdManagerKeepsTheActionAndRecordsItsPayout) {
    auto* old = root->AddComponent<AdManager>();
    EXPECT_EQ(AdManager::instance(), nullptr) << "set when the component starts";
    driver.Step();
    EXPECT_EQ(AdManager::instance(), old);
    int paid = 0;
    sdk->ready = true;
    // The result is true here and also below, where no video is ready, so it says nothing about
    // whether a video was shown.
    EXPECT_TRUE(old->ShowAd([&] { ++paid; }));
    EXPECT_EQ(sdk->shows.size(), 1u);
    sdk->ready = false;
    EXPECT_TRUE(old->ShowAd([&] { paid += 10; }));
    EXPECT_EQ(sdk->shows.size(), 1u);
    EXPECT_EQ(sdk->autoLoads.size(), 2u) << "no video ready: the placement is registered again";
    // The second ShowAd replaced the first action, so the payout adds 10 and not 1 or 11.
    old->ShowAdBack();
    EXPECT_EQ(paid, 10) << "the last action kept";
    ASSERT_EQ(AnalyticsRecorder::Instance().charges.size(), 1u);
    EXPECT_EQ(AnalyticsRecorder::Instance().charges[0].product, "ad");
    old->backaction = nullptr;
    old->ShowAdBack();
    EXPECT_EQ(AnalyticsRecorder::Instance().charges.size(), 2u) << "recorded without an action too";
    old->SetGM();
    EXPECT_TRUE(calls.empty()) << "the payout bypasses the bridge";

    // Without the rewarded-video component the request is still true, and logged.
    engine::Destroy(ads);
    // The component is gone only after this step; the request below then finds no
    // RewardedAdManager.
    driver.Step();
    engine::LogCapture log;
    EXPECT_TRUE(old->ShowAd({}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "AdManager.ShowAd: no RewardedAdManager started"));
}

TEST_F(Bridge, AdNetworkHoldsItsGameId) {
    // Stored before the component is added, because gameId is already read at that point, a step
    // earlier than Instance() is set.
    engine::Settings::SetString(AdNetwork::kGameIdKey, "7654321");
    auto* net = root->AddComponent<AdNetwork>();
    EXPECT_EQ(net->gameId, "7654321");
    driver.Step();
    EXPECT_EQ(AdNetwork::Instance(), net);
    engine::LogCapture log;
    net->ShowNetworkADS();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "AdNetwork.ShowNetworkADS"));
    root->AddComponent<SDKTestDemo>();
    // Checked at compile time: IOSSdk has no data members and no virtual functions.
    static_assert(std::is_empty_v<IOSSdk>);
    engine::Destroy(net);
    driver.Step();
    EXPECT_EQ(AdNetwork::Instance(), nullptr);
}

TEST_F(Bridge, SettingsKeysNeverReachTheLog) {
    engine::LogCapture log;
    ads->initSDK();
    // Recording a charge is run too, since it is the analytics side's other chance to write one of
    // its settings to the log.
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
    // Removes any stored id, so that the first Get has to draw one.
    engine::Settings::DeleteKey(DeviceId::kKey);
    const std::string first = DeviceId::Get();
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(DeviceId::Get(), first);
    // Reads the settings back from storage, which shows that the id was written there and is not
    // just held in memory.
    engine::Settings::Reload();
    EXPECT_EQ(engine::Settings::GetString(DeviceId::kKey), first);
    engine::Settings::DeleteKey(DeviceId::kKey);
    // Once the key is deleted a new id is drawn, so Get keeps no copy apart from the settings.
    EXPECT_NE(DeviceId::Get(), first);
}

TEST(AnalyticsTest, NothingRecordedBeforeTheComponentStarted) {
    engine::TestDriver driver;
    engine::TempFolder data(true);
    driver.Boot();
    AnalyticsRecorder::Instance().Clear();
    // No AnalyticsMono has been added, so the charge is dropped without an error.
    AnalyticsMono::AddAD("");
    EXPECT_TRUE(AnalyticsRecorder::Instance().charges.empty());
}

TEST(AdSdkStandInTest, VideoLoadsAndPlaysOnItsOwnThread) {
    struct Counting : AdSdk::Listener {
        // Atomic because the SDK's thread counts while the test's thread reads.
        std::atomic<int> loads{0};
        std::atomic<int> rewards{0};
        // A plain value: it is written before rewards is raised and read only after Join has
        // waited for the SDK's thread.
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
    // Loading runs on the SDK's thread, so without this wait the load count and the readiness
    // below would depend on timing.
    sdk.Join();
    EXPECT_EQ(listener.loads, 1);
    ASSERT_TRUE(sdk.IsReady("p"));
    sdk.Show("p", "s");
    sdk.Join();
    EXPECT_EQ(listener.rewards, 1);
    EXPECT_NE(listener.rewardThread, std::this_thread::get_id());
    // A played video leaves the placement ready for another one, with no second AddAutoLoad.
    EXPECT_TRUE(sdk.IsReady("p"));
    sdk.Shutdown();
    EXPECT_FALSE(sdk.IsReady("p"));
    // After Shutdown a request to show is ignored, so the reward count stays at 1.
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
    // Opened before the components exist, so that the lines logged by their start are captured as
    // well.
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
    // The reward has already been raised by now, so an empty list shows that it is waiting for the
    // frame.
    EXPECT_TRUE(calls.empty());
    driver.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"EventUI.AdBack", "green"}));
    ASSERT_EQ(AnalyticsRecorder::Instance().charges.size(), 1u);
    EXPECT_EQ(AnalyticsRecorder::Instance().user, "dev-2");
    EXPECT_TRUE(log.Contains("Developer Develop callback SDK initSuccess"));
    EXPECT_TRUE(
        log.Contains("Developer callback onAdLoad :" + RewardedAdManager::mPlacementId_rewardvideo_all()));
    EXPECT_TRUE(log.Contains("Developer onAdVideoStartEvent------->"));
    // The stand-in's own events: its ad source loads and bids, the video pays and closes.
    for (const char* line :
         {"Developer startLoadingADSource------->", "Developer startBiddingADSource------->",
          "Developer finishBiddingADSource------->", "Developer finishLoadingADSource------->",
          "Developer onReward------->", "Developer callback onAdClose :"}) {
        EXPECT_TRUE(log.Contains(line)) << line;
    }
    // The component goes: the SDK's thread is done and no later reward reaches it.
    engine::Destroy(root);
    // The removal takes effect in this step and shuts the SDK down, so the placement is no longer
    // ready. The SDK object itself outlives the component, which is why sdk can still be asked.
    driver.Step();
    EXPECT_FALSE(sdk->IsReady(RewardedAdManager::mPlacementId_rewardvideo_all()));
    // The hooks refer to the local list calls, so they must be emptied before it goes out of
    // scope.
    VelmarInterface::Hooks() = {};
}

}  // namespace
