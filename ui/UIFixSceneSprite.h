#pragma once

#include "engine/core/MonoBehaviour.h"

// The sizing rules of a panel's background picture (stored as integers in layouts).
enum class ScalcType {
    ScaleByHeight = 0,        // 等比例放大按照高度
    ScaleByWidthIfWider = 1,  // 等比例放大按照宽度
    StretchHeight = 2,        // 只高度拉伸
    StretchFull = 3,          // 全屏拉伸
    StretchWidth = 4,         // 只宽度拉伸
};

// Sizes its object's sprite (or else texture) to the screen once, when it starts, then disables itself.
class UIFixSceneSprite : public engine::MonoBehaviour {
public:
    float device_width = 0;
    float device_height = 0;
    ScalcType m_scalcType = ScalcType::ScaleByHeight;

    void Start() override;

    static void RegisterComponent();
};
