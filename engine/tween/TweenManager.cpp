/*
 * Keeps the running value tweens: To adds them, Update steps them and drops the finished ones.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/ui/ViewDriver.h"

namespace engine {

TweenManager& TweenManager::Instance() {
    // Never deleted, so it remains usable while other static objects are being destroyed.
    static TweenManager* instance = new TweenManager();
    return *instance;
}

std::shared_ptr<ValueTween> TweenManager::To(float from, float to, float duration,
                                             ValueTween::Setter setter) {
    ViewDriver::Ensure();
    auto tween = std::make_shared<ValueTween>(from, to, duration, std::move(setter));
    tweens_.push_back(tween);
    return tween;
}

void TweenManager::Update(float dt) {
    // Tweens started by a completion callback begin stepping next frame.
    std::vector<std::shared_ptr<ValueTween>> current = tweens_;
    // Stepping the copy keeps the loop valid when a setter or callback calls To or KillAll.
    for (auto& t : current) t->Step(dt);
    std::erase_if(tweens_, [](const std::shared_ptr<ValueTween>& t) { return t->IsDone(); });
}

void TweenManager::KillAll() {
    // Killed as well as dropped, because a caller or Update's copy may still hold the tween.
    for (auto& t : tweens_) t->Kill();
    tweens_.clear();
}

}  // namespace engine
