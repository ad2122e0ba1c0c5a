#include "core/SceneManager.h"

#include "core/AppMain.h"
#include "core/GlobalVariable.h"
#include "core/ResourceManager.h"
#include "engine/core/Log.h"

int SceneManager::CreateScene(const SceneInfo& info) {
    if (GlobalVariable::isResourcePath) {
        if (AppMain* app = AppMain::Singleton()) {
            app->LoadLevelAsync(info.name);
        } else {
            engine::Log::Error("SceneManager CreateScene without AppMain name=" + info.name);
        }
        if (info.progresscallback) info.progresscallback(1.0f);
        if (info.callback) info.callback();
        return -1;
    }
    return -1;
}

void SceneManager::ReleaseScene(int id) {
    auto it = m_SceneInfo.find(id);
    if (it == m_SceneInfo.end()) return;
    ResourceManager::Instance().ReleaseResource(it->second.name);
    m_SceneInfo.erase(it);
}

const SceneInfo* SceneManager::GetSceneInfo(int id) const {
    auto it = m_SceneInfo.find(id);
    return it == m_SceneInfo.end() ? nullptr : &it->second;
}
