/*
 * Finds three scene objects and three screen figures by fixed object names. The handles belong to
 * the instance and are filled by Reset, which the constructor runs; the figures are static, read
 * on demand from the UI root, and Reset does not touch them.
 */
#include "core/GlobalScripts.h"

#include "core/ProcessInstance.h"
#include "engine/ui/UIRoot.h"

namespace {

engine::UIRoot* GameUIRoot() {
    engine::GameObject* go = engine::GameObject::Find("UIRoot_uipkg");
    return go ? go->GetComponent<engine::UIRoot>() : nullptr;
}

}  // namespace

GlobalScripts& GlobalScripts::Instance() {
    return ProcessInstance<GlobalScripts>::Get([] { return new GlobalScripts(); });
}

void GlobalScripts::Reset() {
    if (engine::GameObject* go = engine::GameObject::Find("MainRoot/EffectRoot")) {
        mEffectRoot = go->transform();
    }
    if (engine::GameObject* go = engine::GameObject::Find("UIRoot_uipkg/Camera/EffectObject")) {
        mUIEffectRoot = go->transform();
    }
    if (engine::GameObject* go = engine::GameObject::Find("CameraRoot/MainCamera")) {
        mGameCamera = go;
    }
}

float GlobalScripts::ScreenWidth() {
    // Zero means not read yet. While the root is missing the call returns 0 and the next one tries
    // again; a nonzero value stays, even if the root's size changes later.
    if (m_ScreenWidth == 0) {
        if (engine::UIRoot* root = GameUIRoot()) m_ScreenWidth = root->screenSize().x;
    }
    return m_ScreenWidth;
}

float GlobalScripts::ScreenHeight() {
    if (m_ScreenHeight == 0) {
        if (engine::UIRoot* root = GameUIRoot()) m_ScreenHeight = root->screenSize().y;
    }
    return m_ScreenHeight;
}

float GlobalScripts::UIpixelAdjustment() {
    if (m_UIpixelAdjustment == 0) {
        if (engine::UIRoot* root = GameUIRoot()) m_UIpixelAdjustment = root->pixelSizeAdjustment();
    }
    return m_UIpixelAdjustment;
}
