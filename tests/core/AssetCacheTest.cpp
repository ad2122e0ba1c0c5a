/*
 * Drives the process-wide asset cache frame by frame and checks what it delivers, when, and how
 * long it keeps unused assets. An in-memory loader counts loads by path, so a test can tell a
 * cached asset from a reload. Requests enter through ResourceManager or DependResourceManager,
 * Frame steps the engine and then the cache, and recorded finish callbacks land in `got` in
 * delivery order. The managers outlive each test, so TearDown drops the assets the test had put in
 * the store.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/AssetManager.h"
#include "core/AssetStore.h"
#include "core/DependResourceManager.h"
#include "core/ResourceManager.h"
#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"

namespace {

// An in-memory resource store that counts its loads.
class FakeStore {
public:
    // The loader captures this object, so the destructor has to take it out again. Paths are
    // counted before the lookup, which makes attempts at missing resources visible in `loads` too.
    FakeStore() {
        AssetStore::SetLoader([this](EAssetType type, const std::string& path) {
            ++loads[path];
            if (!packaged.count(path)) return std::shared_ptr<LoadedAsset>();
            auto asset = std::make_shared<LoadedAsset>();
            asset->type = type;
            asset->path = path;
            asset->bytes = packaged[path];
            return asset;
        });
    }
    ~FakeStore() { AssetStore::SetLoader(nullptr); }
    void Add(const std::string& storePath, const std::string& bytes = "x") { packaged[storePath] = bytes; }

    std::map<std::string, std::string> packaged;
    std::map<std::string, int> loads;
};

// One run of a finish callback. The tag names the request that supplied the callback, while id and
// param are what the cache passed, possibly those of an earlier request for the same name.
struct Delivery {
    std::string tag;
    int id;
    std::any param;
};

class AssetCacheTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::Instance().Reset(); }
    void TearDown() override {
        Frame();  // deliver what is still pending while this fixture's callbacks are alive
        // The cache is one per process: drop what this test left unused.
        for (const auto& [path, bytes] : store.packaged) {
            // The cache goes by bare name, the store by path: "ResTxt/A1_txtpkg" becomes
            // "A1_txtpkg".
            AssetManager::Instance().ForceRemoveResource(path.substr(path.rfind('/') + 1));
        }
        engine::Engine::Instance().Reset();
    }

    // One frame of dt seconds, then the asset cache's step.
    static void Frame(double dt = 1.0 / 32) {
        engine::Engine::Instance().Step(dt);
        AssetManager::Instance().Update();
    }
    // Frames until `seconds` of game time have passed.
    static void Advance(double seconds) {
        // 0.25 is exact in binary, so Advance(10) runs exactly 40 frames.
        for (double t = 0; t < seconds; t += 0.25) Frame(0.25);
    }
    AssetLoadFinish Record(const std::string& tag) {
        return [this, tag](int id, const std::any& p) { got.push_back({tag, id, p}); };
    }
    // Throws std::bad_any_cast unless the value is a std::string, so requests pass
    // std::string("p1"); std::any would store the bare literal as a const char*.
    static std::string Param(const std::any& a) { return std::any_cast<std::string>(a); }

    static ResourceManager& rm() { return ResourceManager::Instance(); }
    FakeStore store;
    std::vector<Delivery> got;
};

}  // namespace

TEST_F(AssetCacheTest, RequestsAreDeliveredAtTheNextStepInRequestOrder) {
    store.Add("ResTxt/A1_txtpkg", "bytes of a1");
    int first = rm().CreateResource("A1_txtpkg", Record("first"), std::string("p1"));
    int second = rm().CreateResource("A1_txtpkg", Record("second"), std::string("p2"));
    ASSERT_GT(first, 0);
    EXPECT_EQ(second, first + 1);
    EXPECT_TRUE(got.empty());  // never inside the request
    EXPECT_EQ(rm().GetResource("A1_txtpkg"), nullptr);
    // Two requests before delivery count as two references but share one holder, which is why both
    // callbacks get the first request's id and parameter.
    EXPECT_EQ(AssetManager::Instance().GetLocalAssetFinsishInfo("A1_txtpkg")->RefCount(), 2);
    EXPECT_EQ(AssetManager::Instance().GetLocalAssetFinsishInfo("A1_txtpkg")->HolderCount(), 1);
    Frame();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].tag, "first");
    EXPECT_EQ(got[1].tag, "second");
    // Both with the first request's id and parameter.
    EXPECT_EQ(got[1].id, first);
    EXPECT_EQ(Param(got[1].param), "p1");
    ASSERT_NE(rm().GetResource("A1_txtpkg"), nullptr);
    EXPECT_EQ(*rm().GetBytesResource("A1_txtpkg"), "bytes of a1");
    Frame();
    EXPECT_EQ(got.size(), 2u);  // each callback once
    // A request of a delivered name gets its own id and parameter.
    int third = rm().CreateResource("A1_txtpkg", Record("third"), std::string("p3"));
    Frame();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[2].id, third);
    EXPECT_EQ(Param(got[2].param), "p3");
    // Two releases are not enough for three references.
    rm().ReleaseResource("A1_txtpkg");
    rm().ReleaseResource("A1_txtpkg");
    EXPECT_NE(rm().GetResource("A1_txtpkg"), nullptr);
    // The count goes from 3 through 2 and 1 to 0 with this release, and only then is the name no
    // longer handed out.
    rm().ReleaseResource("A1_txtpkg");
    EXPECT_EQ(rm().GetResource("A1_txtpkg"), nullptr);
}

// Separates two failures: -1 for a name refused outright, 0 for an acceptable name whose load
// found nothing. Of these names only the empty one fails without a log line, and none gets a
// callback.
TEST_F(AssetCacheTest, RefusedAndMissingRequestsGiveTheirResultsAndLogs) {
    struct Case {
        std::string name;
        int result;
        std::string log;  // expected error text, "" for none
    };
    const std::vector<Case> cases = {
        {"", -1, ""},
        {"theme_musicpkg", -1, "资源加载出错  name=theme_musicpkg"},
        {"plainname", -1, "资源加载出错  name=plainname"},
        {"intro_moviepkg", -1, "资源加载出错  name=intro_moviepkg"},
        {"../../etc/passwd_txtpkg", -1, "资源加载出错  name=../../etc/passwd_txtpkg"},
        {"Missing_txtpkg", 0, "ResTxt/Missing_txtpkg: Load resource error!!!"},
        {"Missing_uipkg", 0, "BuildResData/ResUI/UIPKG/Missing_uipkg: Load resource error!!!"},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        EXPECT_EQ(rm().CreateResource(c.name, Record(c.name)), c.result) << c.name;
        if (c.log.empty()) {
            EXPECT_EQ(log.lines().size(), 0u) << c.name;
        } else {
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.log)) << c.name;
        }
    }
    Frame();
    EXPECT_TRUE(got.empty());
    EXPECT_EQ(rm().GetResource("Missing_txtpkg"), nullptr);
    // The loader counts even paths it does not have, so zero shows that it was not called with
    // this one.
    EXPECT_EQ(store.loads.count("ResTxt/../../etc/passwd_txtpkg"), 0u);  // never reached the store
    engine::LogCapture log;
    rm().ReleaseResource("Missing_txtpkg");  // removes the record quietly
    rm().ReleaseResource("NeverAsked_txtpkg");
    EXPECT_EQ(log.lines().size(), 0u);
    rm().ReleaseResource("theme_musicpkg");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ReleaseResource   type null  name=theme_musicpkg"));
}

// Both assets are released near second 0, and U1 is requested and released again near 10. At about
// 32, U2 has been unused for 32 seconds but U1 for only 22; ten seconds later U1 is past 30 as
// well.
TEST_F(AssetCacheTest, UnusedAssetsStayCachedThirtySecondsAndGoOnePerCheck) {
    store.Add("ResSound/U1_soundpkg");
    store.Add("ResSound/U2_soundpkg");
    rm().CreateResource("U1_soundpkg", Record("u1"));
    rm().CreateResource("U2_soundpkg", Record("u2"));
    Frame();
    rm().ReleaseResource("U1_soundpkg");
    rm().ReleaseResource("U2_soundpkg");
    auto& am = AssetManager::Instance();
    ASSERT_NE(am.GetLocalAssetFinsishInfo("U1_soundpkg"), nullptr);
    // Dropping the last reference only marks the entry and leaves it cached, which lets the
    // request ten seconds later do without a load.
    EXPECT_EQ(am.GetLocalAssetFinsishInfo("U1_soundpkg")->LoadStatus(), ELoadStatus::Delete);

    // Ten seconds later a new request revives the cached asset without loading it again.
    Advance(10);
    rm().CreateResource("U1_soundpkg", Record("again"));
    Frame();
    EXPECT_EQ(got.back().tag, "again");
    EXPECT_EQ(store.loads["ResSound/U1_soundpkg"], 1);
    rm().ReleaseResource("U1_soundpkg");

    // U2 has been unused longest: it goes first, and U1 only at a later check.
    Advance(22);
    EXPECT_EQ(am.GetLocalAssetFinsishInfo("U2_soundpkg"), nullptr);
    EXPECT_NE(am.GetLocalAssetFinsishInfo("U1_soundpkg"), nullptr);
    Advance(10);
    EXPECT_EQ(am.GetLocalAssetFinsishInfo("U1_soundpkg"), nullptr);
    rm().CreateResource("U2_soundpkg", Record("reloaded"));
    // No frame runs between the request and this check: the load happens inside CreateResource,
    // and only the callback waits for the next step.
    EXPECT_EQ(store.loads["ResSound/U2_soundpkg"], 2);
}

// Both assets fall unused in the same frame and come due together, so the gap between their
// removals comes from the checks and not from the thirty-second wait.
TEST_F(AssetCacheTest, OneCheckUnloadsOneAssetAndChecksAreTwoSecondsApart) {
    for (const char* n : {"ResSound/V1_soundpkg", "ResSound/V2_soundpkg"}) store.Add(n);
    rm().CreateResource("V1_soundpkg", Record("v1"));
    rm().CreateResource("V2_soundpkg", Record("v2"));
    Frame();
    rm().ReleaseResource("V1_soundpkg");
    rm().ReleaseResource("V2_soundpkg");
    auto& am = AssetManager::Instance();
    auto cachedCount = [&] {
        return (am.GetLocalAssetFinsishInfo("V1_soundpkg") != nullptr) +
               (am.GetLocalAssetFinsishInfo("V2_soundpkg") != nullptr);
    };
    int frames = 0;
    // The cap ends the loop if nothing is ever unloaded: 2000 frames of 0.125 are 250 seconds. The
    // counter runs on into the second loop, whose cap of 4000 covers both.
    while (cachedCount() == 2 && frames < 2000) {
        Frame(0.125);
        ++frames;
    }
    ASSERT_EQ(cachedCount(), 1);
    const float firstGone = engine::Time::time();
    while (cachedCount() == 1 && frames < 4000) {
        Frame(0.125);
        ++frames;
    }
    EXPECT_EQ(cachedCount(), 0);
    EXPECT_GE(engine::Time::time() - firstGone, 2.0f);
    EXPECT_GE(firstGone, 30.0f);
}

// The same name joins the delivery under way, while another name is queued and still served before
// the step ends. One Frame therefore gives outer, outer-again, inner, although inner was requested
// before outer-again.
TEST_F(AssetCacheTest, RequestsMadeInsideAFinishCallbackAreServedInTheSameStep) {
    store.Add("ResTxt/Outer_txtpkg");
    store.Add("ResTxt/Inner_txtpkg");
    rm().CreateResource(
        "Outer_txtpkg",
        [this](int id, const std::any& p) {
            got.push_back({"outer", id, p});
            rm().CreateResource("Inner_txtpkg", Record("inner"), std::string("in"));
            // The same name again: runs in the running delivery with the outer id and parameter.
            rm().CreateResource("Outer_txtpkg", Record("outer-again"), std::string("ignored"));
        },
        std::string("out"));
    Frame();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[1].tag, "outer-again");
    EXPECT_EQ(got[1].id, got[0].id);
    EXPECT_EQ(Param(got[1].param), "out");
    EXPECT_EQ(got[2].tag, "inner");
    EXPECT_EQ(Param(got[2].param), "in");
}

// An exception ends the callbacks of its own name: bad-second never runs, but good does. The
// loaded asset is not withdrawn, so GetResource still finds it.
TEST_F(AssetCacheTest, ThrowingFinishCallbackDropsOnlyThatNamesRemainingCallbacks) {
    store.Add("ResTxt/Bad_txtpkg");
    store.Add("ResTxt/Good_txtpkg");
    rm().CreateResource("Bad_txtpkg", [](int, const std::any&) { throw std::runtime_error("bad cb"); });
    rm().CreateResource("Bad_txtpkg", Record("bad-second"));
    rm().CreateResource("Good_txtpkg", Record("good"));
    engine::LogCapture log;
    Frame();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "资源加载回调出错 name=Bad_txtpkgbad cb"));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].tag, "good");
    EXPECT_NE(rm().GetResource("Bad_txtpkg"), nullptr);
}

TEST_F(AssetCacheTest, ThrowingProgressCallbackIsLoggedAndDoesNotBlockTheQueue) {
    struct Case {
        const char* name;
        std::function<void()> raise;
        const char* logged;
    };
    // The first exception carries a text to log; the second is a plain int, which only a catch-all
    // handler can stop.
    const Case cases[] = {
        {"Prog_txtpkg", [] { throw std::runtime_error("progress failed"); }, "progress failed"},
        {"ProgOther_txtpkg", [] { throw 7; }, "unknown exception"},
    };
    for (const Case& c : cases) {
        got.clear();
        store.Add(std::string("ResTxt/") + c.name);
        store.Add("ResTxt/After_txtpkg");
        int progressCalls = 0;
        rm().CreateResource(c.name, Record("prog"), std::any(),
                            [&progressCalls, &c](int, const std::any&, float) {
                                ++progressCalls;
                                c.raise();
                            });
        rm().CreateResource("After_txtpkg", Record("after"));
        engine::LogCapture log;
        Frame();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged)) << c.name;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u) << c.name;
        // Only "after" arrives: a throw from the progress callback also costs that request its
        // finish callback.
        ASSERT_EQ(got.size(), 1u) << c.name;
        EXPECT_EQ(got[0].tag, "after");
        EXPECT_EQ(AssetManager::Instance().QueuedCount(), 0);
        // Two more frames under the same capture, so a request left in the queue would show up as
        // a second call and a second error.
        Frame();
        Frame();
        EXPECT_EQ(progressCalls, 1) << c.name;  // not repeated every frame
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u) << c.name;
        rm().ReleaseResource("After_txtpkg");
    }
}

// The release takes the count from 1 to 0 before delivery, and the waiting holder goes with it.
// Had it stayed, the second request would have joined it and received the old id and parameter.
TEST_F(AssetCacheTest, ReleasingTheLastReferenceDiscardsTheWaitingHolder) {
    store.Add("ResTxt/Holder_txtpkg");
    rm().CreateResource("Holder_txtpkg", Record("old"), std::string("old-param"));
    rm().ReleaseResource("Holder_txtpkg");  // before its delivery
    int id = rm().CreateResource("Holder_txtpkg", Record("new"), std::string("new-param"));
    Frame();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].tag, "new");
    EXPECT_EQ(got[0].id, id);
    EXPECT_EQ(Param(got[0].param), "new-param");
}

// True means that no reference is left, which also holds for a name never requested. A store path
// is a folder chosen by asset type plus the bare name, and the paths given to store.Add must use
// the same folders.
TEST_F(AssetCacheTest, DeleteAssetOfAnUnknownNameReportsNoReferenceLeft) {
    EXPECT_TRUE(AssetManager::Instance().DeleteAsset("NobodyKnows_txtpkg"));
    EXPECT_EQ(AssetManager::StorePath(EAssetType::UI, "LoadingUI_uipkg"),
              "BuildResData/ResUI/UIPKG/LoadingUI_uipkg");
    EXPECT_EQ(AssetManager::StorePath(EAssetType::Sound, "bg1_soundpkg"), "ResSound/bg1_soundpkg");
    EXPECT_EQ(AssetManager::StorePath(EAssetType::Model, "Hero_modelpkg"),
              "BuildResData/ResModel/ModelPKG/Hero_modelpkg");
    EXPECT_EQ(AssetManager::StorePath(EAssetType::Font, "f_fontpkg"), "BuildResData/Resfont/f_fontpkg");
    EXPECT_EQ(AssetManager::StorePath(EAssetType::Icon, "pistol_iconpkg"), "ResIcon/pistol_iconpkg");
}

TEST_F(AssetCacheTest, DependResourcesRunTheirActionWithTheObjectInPlace) {
    store.Add("BuildResData/ResUI/UIPKG/Dep1_uipkg");
    auto& dm = DependResourceManager::Instance();
    int ran = 0;
    bool objectThere = false;
    dm.CreateResource("Dep1_uipkg", [&] {
        ++ran;
        objectThere = rm().GetResource("Dep1_uipkg") != nullptr;
    });
    dm.CreateResource("Dep1_uipkg", [&] { ++ran; });
    // Adding 100 makes a wrongly run action stand out: the total would be 102 instead of 2.
    dm.CreateResource("Dep1Missing_uipkg", [&] { ran += 100; });
    EXPECT_EQ(ran, 0);
    Frame();
    EXPECT_EQ(ran, 2);
    EXPECT_TRUE(objectThere);
    // Later counts are compared with this one, since the manager is shared by the whole process
    // and may hold other entries.
    int live = dm.LiveCount();
    dm.ReleaseResource("Dep1_uipkg");
    EXPECT_EQ(dm.LiveCount(), live - 1);
    EXPECT_EQ(AssetManager::Instance().GetLocalAssetFinsishInfo("Dep1_uipkg")->RefCount(), 1);
    dm.ReleaseResource("Dep1Missing_uipkg");  // harmless
    dm.ReleaseResource("Dep1_uipkg");
    EXPECT_EQ(rm().GetResource("Dep1_uipkg"), nullptr);
    dm.ReleaseResource("NotLoaded_uipkg");
    // Four releases have lowered the count by three, the number of requests made above.
    EXPECT_EQ(dm.LiveCount(), live - 3);
}
