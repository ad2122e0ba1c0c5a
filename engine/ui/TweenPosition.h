#pragma once

#include "engine/core/Math.h"
#include "engine/ui/UITweener.h"

namespace engine {

// Tweens the object's local position (world position with worldSpace).
class TweenPosition : public UITweener {
public:
    Vector3 from;
    Vector3 to;
    bool worldSpace = false;

    // Tweens `go` from where it is to `pos` over `seconds`, starting now.
    static TweenPosition* Begin(GameObject* go, float seconds, Vector3 pos);
    static void RegisterComponent();

protected:
    void OnUpdate(float value, bool finished) override;
};

}  // namespace engine
