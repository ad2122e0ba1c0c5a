/*
 * Declares the scale tween, whose ends can be set as fields or through Begin.
 */
#pragma once

#include "engine/core/Math.h"
#include "engine/ui/UITweener.h"

namespace engine {

// Tweens the object's local scale.
class TweenScale : public UITweener {
public:
    // Both ends default to 1, so an unconfigured tween shows the object at normal size rather than
    // at zero.
    Vector3 from{1, 1, 1};
    Vector3 to{1, 1, 1};

    static TweenScale* Begin(GameObject* go, float seconds, Vector3 scale);
    static void RegisterComponent();

protected:
    void OnUpdate(float value, bool finished) override;
};

}  // namespace engine
