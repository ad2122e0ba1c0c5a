/*
 * Fits a picture to the screen at start. Start reads the screen size, takes the object's sprite or
 * else its texture, applies the rule in m_scalcType and disables the component. The two scaling
 * rules keep the picture's proportions, while the stretch rules set sides independently of them.
 */
#include "ui/UIFixSceneSprite.h"

#include <cmath>

#include "core/GlobalScripts.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"

namespace {

// Rounding up keeps a fractional size from ending just short of the screen edge.
int Ceil(float v) {
    return static_cast<int>(std::ceil(v));
}

}  // namespace

void UIFixSceneSprite::Start() {
    device_width = GlobalScripts::ScreenWidth();
    device_height = GlobalScripts::ScreenHeight();
    engine::GameObject* go = gameObject();
    engine::UISprite* sprite = go->GetComponent<engine::UISprite>();
    engine::UIWidget* widget = sprite;
    if (widget == nullptr) widget = go->GetComponent<engine::UITexture>();
    if (widget != nullptr) {
        // Does nothing for a texture, since only a sprite has the sliced type.
        auto sliced = [sprite] {
            if (sprite != nullptr) sprite->type = engine::UISprite::Type::Sliced;
        };
        switch (m_scalcType) {
            case ScalcType::ScaleByHeight:
            case ScalcType::ScaleByWidthIfWider: {
                // Back to the picture's own size first, so that w and h give its true proportions
                // and not the layout's.
                widget->MakePixelPerfect();
                const float w = static_cast<float>(widget->width);
                const float h = static_cast<float>(widget->height);
                float k = 0;
                if (m_scalcType == ScalcType::ScaleByHeight && h > 0) {
                    // On a 1920x1080 screen a 1024x540 picture gets k = 2 and becomes 2048x1080.
                    k = device_height / h;
                } else if (h > 0 && w > 0 && device_width / device_height > w / h) {
                    // Applies only when the screen is proportionally wider: on 2400x1080 a
                    // 1200x800 picture gets k = 2 and becomes 2400x1600. Otherwise k stays 0 and
                    // the picture keeps its own size.
                    k = device_width / w;
                }
                if (k > 0) {
                    widget->width = Ceil(k * w);
                    widget->height = Ceil(k * h);
                }
                if (widget->panel() == nullptr) go->AddComponent<engine::UIPanel>();
                break;
            }
            case ScalcType::StretchHeight:
                sliced();
                widget->height = Ceil(device_height);
                break;
            case ScalcType::StretchFull:
                sliced();
                widget->width = Ceil(device_width + 2);
                widget->height = Ceil(device_height + 2);
                break;
            case ScalcType::StretchWidth:
                sliced();
                widget->width = Ceil(device_width);
                break;
        }
    }
    SetEnabled(false);
}

void UIFixSceneSprite::RegisterComponent() {
    engine::ComponentRegistry::Instance()
        .Register<UIFixSceneSprite>("UIFixSceneSprite")
        .Field<int>(
            "m_scalcType", [](const UIFixSceneSprite& f) { return static_cast<int>(f.m_scalcType); },
            [](UIFixSceneSprite& f, int v) {
                // Values outside the rules keep the component and change nothing.
                f.m_scalcType = static_cast<ScalcType>(v);
            });
}
