/*
 * Turns a level request into a running load by one of two routes that both end in StartLevelLoad.
 * In resource mode the load starts at once. In package mode the request waits in m_SceneInfo under
 * its id until the package arrives, and that arrival registers the level and starts the load.
 */
#include "core/SceneManager.h"

#include "core/AppMain.h"
#include "core/GlobalVariable.h"
#include "core/ResourceManager.h"
#include "engine/core/LevelLoader.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectTree.h"

namespace {

void StartLevelLoad(const std::string& name) {
    if (AppMain* app = AppMain::Singleton()) {
        app->LoadLevelAsync(name);
    } else {
        engine::Log::Error("SceneManager CreateScene without AppMain name=" + name);
    }
}

}  // namespace

int SceneManager::CreateScene(const SceneInfo& info) {
    if (GlobalVariable::isResourcePath) {
        StartLevelLoad(info.name);
        if (info.progresscallback) info.progresscallback(1.0f);
        if (info.callback) info.callback();
        return -1;
    }
    const std::string package = PackageName(info.name);
    const int id = ResourceManager::Instance().CreateResource(
        package,
        [](int resid, const std::any& param) { SceneManager::Instance().LoadSceneCallBack(resid, param); },
        info.name,
        [](int resid, const std::any& param, float progress) {
            SceneManager::Instance().LoadSceneProgressCallBack(resid, param, progress);
        });
    // Nothing is kept for a refused request, so the caller's callbacks are not run from here.
    if (id <= 0) {
        engine::Log::Error("SceneManager CreateScene: no scene package " + package);
        return id;
    }
    // The package callbacks get back to the level name and the caller's callbacks through this
    // entry, by id alone.
    m_SceneInfo[id] = info;
    return id;
}

void SceneManager::LoadSceneCallBack(int nResId, const std::any&) {
    auto it = m_SceneInfo.find(nResId);
    if (it == m_SceneInfo.end()) {
        engine::Log::Error("SceneManager LoadSceneCallBack: no scene request " + std::to_string(nResId));
        return;
    }
    SceneInfo& info = it->second;
    auto package = ResourceManager::Instance().GetResource(PackageName(info.name));
    // A failed arrival ends without the finish callback, and GetActiveScene passes over an entry
    // that has no scene.
    if (package == nullptr || package->type != EAssetType::Scene || !package->IsText()) {
        engine::Log::Error(info.name + ": Load scene resource failed!");
        return;
    }
    info.scene = package;
    // The builder captures copies, so it still works if ReleaseScene has erased this entry by the
    // time it runs.
    const std::string text = *package->bytes;
    const std::string source = package->path;
    // Registration comes before the load, which asks for the level by name. Request id 7 gets
    // build index 1007.
    engine::LevelLoader::RegisterLevel(info.name, kPackageLevelIndex + nResId,
                                       [text, source] { engine::ObjectTree::BuildSceneText(text, source); });
    StartLevelLoad(info.name);
    if (info.callback) info.callback();
}

void SceneManager::LoadSceneProgressCallBack(int nResId, const std::any&, float progress) {
    auto it = m_SceneInfo.find(nResId);
    if (it != m_SceneInfo.end() && it->second.progresscallback) it->second.progresscallback(progress);
}

void SceneManager::ReleaseScene(int id) {
    auto it = m_SceneInfo.find(id);
    if (it == m_SceneInfo.end()) return;
    // The name lives in the entry, so the package is released before the entry is erased.
    ResourceManager::Instance().ReleaseResource(PackageName(it->second.name));
    m_SceneInfo.erase(it);
}

// The pointer leads into the map and stays valid until ReleaseScene erases that id; adding other
// requests does not move it.
const SceneInfo* SceneManager::GetSceneInfo(int id) const {
    auto it = m_SceneInfo.find(id);
    return it == m_SceneInfo.end() ? nullptr : &it->second;
}

const SceneInfo* SceneManager::GetActiveScene() const {
    const std::string& loaded = engine::LevelLoader::loadedLevelName();
    for (const auto& [id, info] : m_SceneInfo) {
        // Requests still waiting for their package are skipped. If two kept requests name the same
        // level, the lower id wins, because the map is ordered by id.
        if (info.name == loaded && info.scene != nullptr) return &info;
    }
    return nullptr;
}
