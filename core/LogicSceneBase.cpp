/*
 * Ties a logic step to its level: LoadScene stores the scene id that OnDestroy later releases. The
 * load callbacks capture `this`, so the step must outlive the load.
 */
#include "core/LogicSceneBase.h"

#include "core/SceneManager.h"

void LogicSceneBase::OnDestroy() {
    SceneManager::Instance().ReleaseScene(m_nSceneId);
    isInit = false;
}

void LogicSceneBase::LoadScene(const std::string& name) {
    SceneInfo info(
        name, [this] { LoadSceneFinish(); }, [this](float p) { LoadSceneProgress(p); });
    m_nSceneId = SceneManager::Instance().CreateScene(info);
}
