#pragma once

#include "engine/ui/UITweener.h"

namespace engine {

// Tweens the alpha of the object's widget, else its panel, else its sprite renderer's colour.
class TweenAlpha : public UITweener {
public:
    float from = 1.0f;
    float to = 1.0f;

    float value() const;
    void SetValue(float a);

    static TweenAlpha* Begin(GameObject* go, float seconds, float alpha);
    static void RegisterComponent();

protected:
    void OnUpdate(float value, bool finished) override;
};

}  // namespace engine
