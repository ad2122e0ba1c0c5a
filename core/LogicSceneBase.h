#pragma once

#include <string>

// Base of the logic steps: each owns a level, is initialised when the level
// has loaded and is then updated every frame.
class LogicSceneBase {
public:
    virtual ~LogicSceneBase() = default;

    virtual void OnInit() { isInit = true; }
    virtual void OnDestroy();
    virtual void Active() {}
    virtual void Deactive() {
        OnDestroy();
        isInit = false;
    }
    virtual void Update() {}
    virtual void OnLevelLoadProgress(float /*fProgress*/) {}
    virtual void LoadSceneProgress(float fProgress) { OnLevelLoadProgress(fProgress); }
    virtual void LoadSceneFinish() {}

    void LoadScene(const std::string& name);
    void OnLevelLoadEnd(int /*level*/) { OnInit(); }

    bool IsInit() const { return isInit; }
    int SceneId() const { return m_nSceneId; }

protected:
    int m_nSceneId = -1;
    int m_nUIResId = -1;
    bool isInit = false;
};
