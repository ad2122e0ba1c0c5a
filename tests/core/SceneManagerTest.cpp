/*
 * Drives scene creation through its two modes, loading directly as a resource or through a package
 * and the asset cache. Callbacks append to a shared list, so the tests can check their order as
 * well as their number. The result of CreateScene tells the outcomes apart: -1 when no request is
 * kept, 0 when the package is missing, and a positive id for a kept request. Package mode relies
 * on a static loader and flag, which are put back at the end.
 */
#include "core/SceneManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/AssetManager.h"
#include "core/AssetStore.h"
#include "core/GlobalVariable.h"
#include "core/ResourceManager.h"
#include "engine/core/LogCapture.h"
#include "engine/testing/TestDriver.h"

TEST(SceneManager, ResourceModeReportsProgressThenFinishBeforeReturning) {
    engine::TestDriver driver;
    std::vector<std::string> order;
    SceneInfo info(
        "NoSuchLevel", [&] { order.push_back("finish"); },
        [&](float p) { order.push_back("progress " + std::to_string(p)); });
    engine::LogCapture log;
    EXPECT_EQ(SceneManager::Instance().CreateScene(info), -1);
    // Both callbacks have run by the time CreateScene returns, even though the load could not
    // start. std::to_string prints six decimals, hence 1.000000.
    EXPECT_EQ(order, (std::vector<std::string>{"progress 1.000000", "finish"}));
    // Without the root component the load cannot start: that is said.
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "SceneManager CreateScene without AppMain name=NoSuchLevel"));
    SceneManager::Instance().ReleaseScene(-1);  // nothing kept: nothing happens
    EXPECT_EQ(SceneManager::Instance().GetSceneInfo(-1), nullptr);
}

TEST(SceneManager, PackageModeKeepsTheRequestAndSaysWhenThePackageIsNoScene) {
    engine::TestDriver driver;
    GlobalVariable::isResourcePath = false;
    // "Broken" is packaged as something that is no level; "Gone" is not packaged.
    AssetStore::SetLoader([](EAssetType type, const std::string& path) {
        // The manager is expected to build this path from the scene name Broken; any other path
        // yields null, which stands for a missing package.
        if (path != "ResMap/MapPKG/Broken_scenepkg") return std::shared_ptr<LoadedAsset>();
        auto asset = std::make_shared<LoadedAsset>();
        asset->type = type;
        asset->path = path;
        return asset;
    });
    std::vector<std::string> order;
    SceneInfo info(
        "Broken", [&] { order.push_back("finish"); },
        [&](float p) { order.push_back("progress " + std::to_string(p)); });
    engine::LogCapture log;
    const int id = SceneManager::Instance().CreateScene(info);
    ASSERT_GT(id, 0);
    EXPECT_TRUE(order.empty());  // nothing before the asset cache's step
    ASSERT_NE(SceneManager::Instance().GetSceneInfo(id), nullptr);
    // The queued load is carried out here. Progress is reported twice, but finish is absent
    // because the package holds no level.
    AssetManager::Instance().Update();
    EXPECT_EQ(order, (std::vector<std::string>{"progress 1.000000", "progress 1.000000"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Broken: Load scene resource failed!"));
    EXPECT_EQ(SceneManager::Instance().GetActiveScene(), nullptr);
    // Releasing drops both the request and the package loaded for it, as the next two checks show.
    SceneManager::Instance().ReleaseScene(id);
    EXPECT_EQ(SceneManager::Instance().GetSceneInfo(id), nullptr);
    EXPECT_EQ(ResourceManager::Instance().GetResource("Broken_scenepkg"), nullptr);

    SceneInfo gone("Gone", nullptr, nullptr);
    EXPECT_EQ(SceneManager::Instance().CreateScene(gone), 0);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "SceneManager CreateScene: no scene package Gone_scenepkg"));
    // An id without a request is logged and otherwise ignored, so the empty asset passed along
    // does no harm.
    SceneManager::Instance().LoadSceneCallBack(99999, {});
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "SceneManager LoadSceneCallBack: no scene request 99999"));
    AssetStore::SetLoader(nullptr);
    GlobalVariable::isResourcePath = true;
}
