#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// Handles of a few fixed scene objects and the screen size in UI units.
class GlobalScripts {
public:
    static GlobalScripts& Instance();

    // Looks the handles up; a handle whose object is missing keeps its value.
    void Reset();

    // The object of the game camera ("CameraRoot/MainCamera").
    engine::Ref<engine::GameObject> mGameCamera;
    engine::Ref<engine::Transform> mEffectRoot;
    engine::Ref<engine::Transform> mUIEffectRoot;

    // The screen in UI units of the root "UIRoot_uipkg", computed at the first
    // read that finds it and then kept.
    static float ScreenWidth();
    static float ScreenHeight();
    static void SetScreenWidth(float w) { m_ScreenWidth = w; }
    static void SetScreenHeight(float h) { m_ScreenHeight = h; }
    static float UIpixelAdjustment();
    static engine::Vector2 ScreenSize() { return {ScreenWidth(), ScreenHeight()}; }
    static float GetScreenScale() { return ScreenHeight() / ScreenWidth(); }

private:
    GlobalScripts() { Reset(); }
    static inline float m_ScreenWidth = 0;
    static inline float m_ScreenHeight = 0;
    static inline float m_UIpixelAdjustment = 0;
};
