#pragma once

#include <memory>
#include <vector>

#include "engine/tween/ValueTween.h"

namespace engine {

// Owns and steps the code-started value tweens; stepped once per frame on scaled time.
class TweenManager {
public:
    static TweenManager& Instance();

    // Starts a tween; the returned pointer stays valid for the caller, the manager drops it when done.
    std::shared_ptr<ValueTween> To(float from, float to, float duration, ValueTween::Setter setter);

    void Update(float dt);
    void KillAll();
    size_t ActiveCount() const { return tweens_.size(); }

private:
    std::vector<std::shared_ptr<ValueTween>> tweens_;
};

}  // namespace engine
