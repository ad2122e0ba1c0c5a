/*
 * Drives AssetManager's reads of data-folder files frame by frame and follows the results into its
 * cache and on to ResourceManager. A test writes its files, starts requests and calls Frame()
 * until the reads have moved on, while callbacks collect deliveries and progress in the fixture.
 * The managers and the engine are process-wide, so a test's reads must end and its names be
 * removed before the next test. References are counted by name: a request adds one and DeleteAsset
 * takes one away.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/AssetBundle.h"
#include "core/AssetDownload.h"
#include "core/AssetManager.h"
#include "core/AssetStore.h"
#include "core/EAssetCode.h"
#include "core/EUseAssetType.h"
#include "core/FilePath.h"
#include "core/ResourceManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/testing/TempFolder.h"

namespace {

using engine::LogLevel;

// Writes a zip archive of ours; entries are stored, so their size is the archive's size.
void WriteArchive(const std::filesystem::path& file, const std::map<std::string, std::string>& entries) {
    std::filesystem::create_directories(file.parent_path());
    int code = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    // A failed ASSERT returns from this helper alone: the calling test is marked failed but runs
    // on.
    ASSERT_NE(archive, nullptr);
    for (const auto& [name, bytes] : entries) {
        // With 0 as the last argument libzip neither copies nor frees the bytes. It reads them in
        // zip_close, so they must live until then; they do, because the loop binds references into
        // the caller's map.
        zip_source_t* src = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        ASSERT_NE(src, nullptr);
        const zip_int64_t index = zip_file_add(archive, name.c_str(), src, ZIP_FL_OVERWRITE);
        ASSERT_GE(index, 0);
        // Deflated, a long run of one letter would shrink to almost nothing, and the tests that
        // need a read lasting several frames would lose it.
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    }
    ASSERT_EQ(zip_close(archive), 0);
}

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, closed at the end of this statement, so a read may start right
    // after the call.
    std::ofstream(file, std::ios::binary) << bytes;
}

std::filesystem::path DataFile(const std::string& relative) {
    return FilePath::GetDataFilePath(relative);
}

const char* kZombie = R"({"name": "zombie", "children": [{"name": "body"}]})";

// One delivery as the callback saw it. Holding the shared www keeps the read's bytes and bundle
// available to checks made after the callback has returned.
struct Finished {
    std::string name;
    int id;
    std::shared_ptr<AssetDownload> www;
    std::any param;
};

class StreamedLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Instance().Reset();
        // The packaged store answers every request with null, so CreateResource finds nothing
        // there and its records have to wait for a streamed read.
        AssetStore::SetLoader([](EAssetType, const std::string&) { return std::shared_ptr<LoadedAsset>(); });
    }
    void TearDown() override {
        // Reads still under way get frames to finish first: their callbacks hold this fixture's
        // address, and one that completed after the removal below could put its name back in the
        // cache.
        for (int i = 0; i < 4; ++i) Frame();
        // These are the names the tests leave cached, whatever their count. A test that caches
        // another name has to add it here, or a later test could find it already loaded.
        for (const char* name : {"zombie_modelpkg", "other_modelpkg", "ItemConfig_txtpkg", "broken_modelpkg"})
            AssetManager::Instance().ForceRemoveResource(name);
        AssetStore::SetLoader(nullptr);
        engine::Engine::Instance().Reset();
    }
    // The cache is advanced by hand after the engine's step, so the tests decide exactly how many
    // updates a read gets.
    static void Frame() {
        engine::Engine::Instance().Step(1.0 / 32);
        AssetManager::Instance().Update();
    }
    LoadLocalAssetCallback Record() {
        // The callback captures this, so it must not run after the fixture is gone. Each delivery
        // adds one entry, which lets a test check their number as well as their order.
        return [this](EAssetType, const std::string& name, const std::shared_ptr<AssetDownload>& www, int id,
                      const std::any& param) {
            finished.push_back({name, id, www, param});
        };
    }
    LoadLocalProgress Progress() {
        return
            [this](EAssetType, const std::string&, float p, int, const std::any&) { progress.push_back(p); };
    }
    // The resource manager's streamed handler, as the streamed path hands it over.
    static LoadLocalAssetCallback ToResourceManager() {
        // Captures nothing, so unlike Record() it doesn't depend on the fixture's lifetime.
        return [](EAssetType t, const std::string& n, const std::shared_ptr<AssetDownload>& w, int id,
                  const std::any& p) { ResourceManager::Instance().LoadLocalAssetCallback(t, n, w, id, p); };
    }
    static AssetManager& cache() { return AssetManager::Instance(); }

    engine::TempFolder data{true};
    std::vector<Finished> finished;
    std::vector<float> progress;
};

TEST_F(StreamedLoadTest, ABundleIsReadOverFramesWithRisingProgressThenCached) {
    // Three full chunks plus the other entry and the zip headers make a file longer than three
    // chunks.
    const std::string big(3 * AssetDownload::kChunkBytes, 'z');  // several reads
    WriteArchive(DataFile("ResBundle/zombie_modelpkg.assetBundle"),
                 {{"zombie_modelpkg.json", kZombie}, {"padding.bytes", big}});
    auto ret = cache().LoadLocalAsset(EAssetType::Model, "zombie_modelpkg", Record(), Progress(),
                                      std::string("first"));
    ASSERT_TRUE(ret);
    EXPECT_GT(ret->id, 0);
    EXPECT_EQ(ret->status, ELoadStatus::Start);
    EXPECT_EQ(ret->name, "zombie_modelpkg");
    ASSERT_NE(cache().GetLocalAssetLoadingInfo("zombie_modelpkg"), nullptr);
    EXPECT_EQ(cache().GetLocalAssetFinsishInfo("zombie_modelpkg"), nullptr);
    EXPECT_TRUE(cache().GetLocalAssetLoadingInfo("zombie_modelpkg")->BundleRes());
    // A second request while the read is under way holds a reference and gets its own id.
    auto again = cache().LoadLocalAsset(EAssetType::Model, "zombie_modelpkg", Record(), nullptr, {});
    ASSERT_TRUE(again);
    EXPECT_EQ(again->id, ret->id + 1);
    // Both requests share one loading entry, whose count goes from 1 to 2.
    EXPECT_EQ(cache().GetLocalAssetLoadingInfo("zombie_modelpkg")->RefCount(), 2);

    Frame();
    EXPECT_TRUE(finished.empty());
    // Stops at the first delivery; the limit of ten frames turns a read that never completes into
    // a failed check below, not a hang.
    for (int i = 0; i < 10 && finished.empty(); ++i) Frame();
    // The second request passed Record() too, so a delivery to it would show as another entry. It
    // only raised the count.
    ASSERT_EQ(finished.size(), 1u);  // one holder waits: the first request's
    EXPECT_EQ(finished[0].id, ret->id);
    EXPECT_EQ(std::any_cast<std::string>(finished[0].param), "first");
    ASSERT_GE(progress.size(), 3u);
    for (std::size_t i = 1; i < progress.size(); ++i) EXPECT_GE(progress[i], progress[i - 1]);
    EXPECT_LT(progress.front(), 1.0f);
    EXPECT_EQ(progress.back(), 1.0f);
    ASSERT_NE(finished[0].www, nullptr);
    EXPECT_EQ(finished[0].www->url(), "file://" + DataFile("ResBundle/zombie_modelpkg.assetBundle").string());
    auto bundle = finished[0].www->assetBundle();
    ASSERT_NE(bundle, nullptr);
    // Names come without their extension and in sorted order, padding first, although the archive
    // was described the other way round.
    EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"padding", "zombie_modelpkg"}));
    auto zombie = bundle->LoadAsset("zombie_modelpkg", EAssetType::Model);
    ASSERT_NE(zombie, nullptr);
    ASSERT_NE(zombie->Template(), nullptr);
    EXPECT_EQ(zombie->Template()->name(), "zombie");

    EXPECT_EQ(cache().GetLocalAssetLoadingInfo("zombie_modelpkg"), nullptr);
    LoadAssetInfo* info = cache().GetLocalAssetFinsishInfo("zombie_modelpkg");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->LoadStatus(), ELoadStatus::Finish);
    // The count moves with the entry from loading to finished: both requests still hold it, though
    // only one was called back.
    EXPECT_EQ(info->RefCount(), 2);
    // Cached now: a new request is served at the next step without reading again.
    cache().LoadLocalAsset(EAssetType::Model, "zombie_modelpkg", Record(), nullptr, std::string("later"));
    Frame();
    ASSERT_EQ(finished.size(), 2u);
    // The same pointer: the later request shares the first read's object, bundle included.
    EXPECT_EQ(finished[1].www, finished[0].www);
    EXPECT_EQ(std::any_cast<std::string>(finished[1].param), "later");
    // Three requests were made under this name, two during the read and one from the cache, so it
    // takes three releases to balance them.
    for (int i = 0; i < 3; ++i) cache().DeleteAsset("zombie_modelpkg");
}

TEST_F(StreamedLoadTest, TheResourceManagerKeepsTheReadAndItsArchiveOnTheRecord) {
    WriteArchive(DataFile("ResBundle/zombie_modelpkg.assetBundle"), {{"zombie_modelpkg.json", kZombie}});
    WriteFile(DataFile("ResTxt/ItemConfig_txtpkg.bytes"), "table bytes");
    ResourceManager& rm = ResourceManager::Instance();
    std::vector<std::string> delivered;
    auto record = [&](const std::string& tag) {
        // The tag is captured by value because the parameter is gone once record returns;
        // delivered is captured by reference and outlives the reads.
        return [&, tag](int, const std::any&) { delivered.push_back(tag); };
    };
    // Not in the packaged store: the records wait with their callbacks.
    EXPECT_EQ(rm.CreateResource("zombie_modelpkg", record("zombie")), 0);
    EXPECT_EQ(rm.CreateResource("ItemConfig_txtpkg", record("items")), 0);
    // A record that is still waiting answers null to these lookups, so callers can't take a
    // created record for a loaded one.
    EXPECT_EQ(rm.GetResourceBundle("zombie_modelpkg"), nullptr);
    EXPECT_EQ(rm.FindResourceBundle(EAssetType::Model, "zombie_modelpkg"), nullptr);
    EXPECT_EQ(rm.FindResourceBytes(EAssetType::Model, "zombie_modelpkg"), nullptr);

    // The two managers meet here: the cache reads the file, then its callback hands the result to
    // the resource manager, which runs the callback waiting on the record.
    cache().LoadLocalAsset(EAssetType::Model, "zombie_modelpkg", ToResourceManager(), nullptr, {});
    cache().LoadLocalAsset(EAssetType::Txt, "ItemConfig_txtpkg", ToResourceManager(), nullptr, {});
    for (int i = 0; i < 4; ++i) Frame();  // one read completes per frame
    // The table is delivered first although it was requested second, so callers can't count on the
    // order of their requests.
    EXPECT_EQ(delivered, (std::vector<std::string>{"items", "zombie"}));

    ASSERT_NE(rm.GetResourceBundle("zombie_modelpkg"), nullptr);
    EXPECT_EQ(rm.FindResourceBundle(EAssetType::Model, "zombie_modelpkg"),
              rm.GetResourceBundle("zombie_modelpkg"));
    auto fromBundle = rm.GetResourceFromBundle("zombie_modelpkg");
    ASSERT_NE(fromBundle, nullptr);
    ASSERT_NE(fromBundle->Template(), nullptr);
    EXPECT_EQ(fromBundle->Template()->name(), "zombie");
    EXPECT_EQ(rm.GetResource("zombie_modelpkg"), fromBundle);  // no object: the archive's asset
    const std::string* archiveBytes = rm.FindResourceBytes(EAssetType::Model, "zombie_modelpkg");
    ASSERT_NE(archiveBytes, nullptr);
    // The raw archive is kept whole beside the opened bundle, so its length is that of the file,
    // not of an entry in it.
    EXPECT_EQ(archiveBytes->size(),
              std::filesystem::file_size(DataFile("ResBundle/zombie_modelpkg.assetBundle")));

    // A text read keeps no archive; its bytes are the table's.
    EXPECT_EQ(rm.GetResourceBundle("ItemConfig_txtpkg"), nullptr);
    ASSERT_NE(rm.GetBytesResource("ItemConfig_txtpkg"), nullptr);
    EXPECT_EQ(*rm.GetBytesResource("ItemConfig_txtpkg"), "table bytes");
    ASSERT_NE(rm.FindResourceBytes(EAssetType::Txt, "ItemConfig_txtpkg"), nullptr);
    // Capturing starts here so that the count below covers just the next two lookups: one line for
    // the record without an archive, none for the unknown name.
    engine::LogCapture log;
    EXPECT_EQ(rm.GetResourceFromBundle("ItemConfig_txtpkg"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "szResourceName : ItemConfig_txtpkg create assetbundle faild"));
    EXPECT_EQ(rm.GetResourceFromBundle("never_modelpkg"), nullptr);  // no record: nothing, nothing logged
    EXPECT_EQ(log.lines().size(), 1u);

    // TearDown clears names from the asset cache, not records from this manager, so the test
    // releases its own.
    rm.ReleaseResource("zombie_modelpkg");
    rm.ReleaseResource("ItemConfig_txtpkg");
    EXPECT_EQ(rm.GetResourceBundle("zombie_modelpkg"), nullptr);
}

TEST_F(StreamedLoadTest, FailedAndStreamingFolderReadsAreLogged) {
    WriteFile(DataFile("ResBundle/broken_modelpkg.assetBundle"), "not an archive");
    engine::LogCapture log;
    EXPECT_FALSE(cache().LoadLocalAsset(EAssetType::Model, "", Record(), nullptr, {}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "LoadlocalAsset failed asset name is null"));
    // A name that climbs out of its folder is refused at the call, before any frame runs.
    EXPECT_FALSE(cache().LoadLocalAsset(EAssetType::Model, "../escape_modelpkg", Record(), nullptr, {}));

    // The loading screen's layout and a table missing from the data folder come from the streaming folder.
    const std::string streamingUi = FilePath::GetDataFilePath("ResBundle/LoadingUI_uipkg.assetBundle", true);
    const std::string streamingTxt = FilePath::GetDataFilePath("ResTxt/Missing_txtpkg.bytes", true);
    // A missing file doesn't fail the request: the call still returns a result, and the error is
    // looked for after the frames below.
    ASSERT_TRUE(cache().LoadLocalAsset(EAssetType::UI, "LoadingUI_uipkg", Record(), nullptr, {}));
    ASSERT_TRUE(cache().LoadLocalAsset(EAssetType::Txt, "Missing_txtpkg", Record(), nullptr, {}));
    // No frame has run yet, so the choice of folder is made and logged during the request itself.
    EXPECT_TRUE(log.Contains(LogLevel::Info, "LoadFromStreaming  strPath=" + streamingUi));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "LoadFromStreaming  strPath=" + streamingTxt));
    ASSERT_TRUE(cache().LoadLocalAsset(EAssetType::Model, "absent_modelpkg", Record(), nullptr, {}));
    ASSERT_TRUE(cache().LoadLocalAsset(EAssetType::Model, "broken_modelpkg", Record(), nullptr, {}));
    // Four reads are waiting and one completes per frame, so six frames leave two to spare.
    for (int i = 0; i < 6; ++i) Frame();
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "load asset error name is LoadingUI_uipkg  error : no file " + streamingUi));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "load asset error name is Missing_txtpkg  error : "));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "load asset error name is absent_modelpkg  error : "));
    EXPECT_EQ(cache().GetLocalAssetFinsishInfo("absent_modelpkg"), nullptr);  // a failed read is not cached
    EXPECT_EQ(cache().GetLocalAssetLoadingInfo("absent_modelpkg"), nullptr);
    // A file that is no archive is read, and holds no bundle.
    ASSERT_EQ(finished.size(), 1u);
    // Of four reads only this one called back. The three that failed ran no callback, so a caller
    // waiting for one must allow for that.
    EXPECT_EQ(finished[0].name, "broken_modelpkg");
    EXPECT_EQ(finished[0].www->bytes(), "not an archive");
    EXPECT_EQ(finished[0].www->assetBundle(), nullptr);
    cache().DeleteAsset("broken_modelpkg");
}

TEST_F(StreamedLoadTest, AReadReleasedMidwayDeliversNothingAndIsKeptUnused) {
    WriteArchive(DataFile("ResBundle/other_modelpkg.assetBundle"),
                 {{"other_modelpkg.json", kZombie},
                  {"padding.bytes", std::string(3 * AssetDownload::kChunkBytes, 'p')}});
    ASSERT_TRUE(cache().LoadLocalAsset(EAssetType::Model, "other_modelpkg", Record(), nullptr, {}));
    Frame();
    // Drops the only reference while the read is under way. The read isn't abandoned: it runs on
    // in the frames below and its result is kept with a count of 0.
    EXPECT_TRUE(cache().DeleteAsset("other_modelpkg"));
    for (int i = 0; i < 8; ++i) Frame();
    EXPECT_TRUE(finished.empty());
    LoadAssetInfo* info = cache().GetLocalAssetFinsishInfo("other_modelpkg");
    ASSERT_NE(info, nullptr);
    // Delete marks an entry without holders, not one that is gone: it can still be looked up until
    // it is removed.
    EXPECT_EQ(info->LoadStatus(), ELoadStatus::Delete);
    EXPECT_EQ(info->RefCount(), 0);
}

TEST_F(StreamedLoadTest, ASynchronousLoadServesOnlyCachedNamesAtOnce) {
    // This loader answers every path, so the miss below shows that the synchronous call doesn't
    // turn to it for a name that isn't cached.
    AssetStore::SetLoader([](EAssetType type, const std::string& path) {
        auto asset = std::make_shared<LoadedAsset>();
        asset->type = type;
        asset->path = path;
        asset->bytes = "cached";
        return asset;
    });
    std::vector<std::string> calls;
    auto onLoad = [&](EAssetType, const std::string& name, const std::shared_ptr<LoadedAsset>& obj, int id,
                      const std::any& param) {
        calls.push_back(name + " " + *obj->bytes + " " + std::to_string(id) +
                        (param.has_value() ? " param" : ""));
    };
    AssetLoadRet none = cache().LoadResourceSynchro("ItemConfig_txtpkg", onLoad, nullptr);
    EXPECT_EQ(none.id, 0);
    EXPECT_EQ(none.name, "");
    EXPECT_TRUE(calls.empty());

    ASSERT_TRUE(cache().LoadLocalResource(EAssetType::Txt, "ItemConfig_txtpkg", nullptr, nullptr, {}));
    Frame();
    // The callback runs inside this call, since no frame passes before calls is checked. It is
    // handed id 1 while the returned id is 0, so the two can't be matched.
    AssetLoadRet ret = cache().LoadResourceSynchro("ItemConfig_txtpkg", onLoad, nullptr);
    EXPECT_EQ(ret.id, 0);
    EXPECT_EQ(ret.status, ELoadStatus::Start);
    EXPECT_EQ(ret.name, "ItemConfig_txtpkg");
    EXPECT_EQ(calls, (std::vector<std::string>{"ItemConfig_txtpkg cached 1"}));
    // One reference comes from LoadLocalResource, which counts even without a callback, and one
    // from the synchronous hit: 1 + 1 = 2.
    EXPECT_EQ(cache().GetLocalAssetFinsishInfo("ItemConfig_txtpkg")->RefCount(), 2);
    // An unused asset taken this way is back in use.
    cache().DeleteAsset("ItemConfig_txtpkg");
    cache().DeleteAsset("ItemConfig_txtpkg");
    EXPECT_EQ(cache().GetLocalAssetFinsishInfo("ItemConfig_txtpkg")->LoadStatus(), ELoadStatus::Delete);
    cache().LoadResourceSynchro("ItemConfig_txtpkg", onLoad, nullptr);
    EXPECT_EQ(cache().GetLocalAssetFinsishInfo("ItemConfig_txtpkg")->LoadStatus(), ELoadStatus::Finish);
    // Gives back the reference that the revived entry gained from the last synchronous load.
    cache().DeleteAsset("ItemConfig_txtpkg");
}

// Pins the numbers, so inserting or reordering an enumerator fails here; Max has to stay one past
// WWW, 2 + 1 = 3.
TEST(AssetEnums, HoldTheirValues) {
    EXPECT_EQ(static_cast<int>(EUseAssetType::File), 0);
    EXPECT_EQ(static_cast<int>(EUseAssetType::Memory), 1);
    EXPECT_EQ(static_cast<int>(EUseAssetType::WWW), 2);
    EXPECT_EQ(static_cast<int>(EUseAssetType::Max), 3);
    EXPECT_EQ(static_cast<int>(EAssetCode::Scuess), 0);
    EXPECT_EQ(static_cast<int>(EAssetCode::Error), 1);
}

}  // namespace
