#pragma once

#include "engine/core/Math.h"
#include "engine/ui/UITweener.h"

namespace engine {

// Tweens the object's local Euler angles (degrees, component by component).
class TweenRotation : public UITweener {
public:
    Vector3 from;
    Vector3 to;

    static TweenRotation* Begin(GameObject* go, float seconds, Vector3 euler);
    static void RegisterComponent();

protected:
    void OnUpdate(float value, bool finished) override;
};

}  // namespace engine
