/*
 * Runs a timed fade panel. Open stores the duration before it asks for the panel, because Awake
 * reads it to start two alpha tweens and the timer that closes the panel.
 */
#include "ui/ChangeDayEffectUI.h"

#include <algorithm>
#include <string>

#include "core/TimerManager.h"
#include "engine/core/Log.h"
#include "engine/ui/TweenAlpha.h"
#include "ui/PanelManager.h"

namespace {

void PlayAlpha(engine::GameObject* go, float from, float to, float delay, float duration) {
    auto* tween = go != nullptr ? go->GetComponent<engine::TweenAlpha>() : nullptr;
    // A missing object or tween is only logged, so Awake goes on and still schedules the close.
    if (tween == nullptr) {
        engine::Log::Error(std::string("ChangeDayEffectUI: no alpha tween on ") +
                           (go != nullptr ? go->name() : std::string("a missing object")));
        return;
    }
    tween->from = from;
    tween->to = to;
    tween->delay = delay;
    tween->duration = duration;
    tween->ResetToBeginning();
    tween->PlayForward();
}

}  // namespace

void ChangeDayEffectUI::Open(float time) {
    showTime = time;
    if (PanelManager* manager = PanelManager::Instance())
        manager->CreatePanel(EUILogicType::ChangeDayEffectUI);
}

void ChangeDayEffectUI::Awake(UIBehaviourBase* uibase) {
    UILogicBase::Awake(uibase);
    PlayAlpha(gameObject.get(), 0, 1, 0, 0.5f);
    engine::Transform* sprite = transform ? transform->Find(kSprite) : nullptr;
    // With showTime 1.3 the delay is 0.8, so the picture is gone at 1.3, just as the panel closes.
    // Below 0.5 the delay stays 0.
    PlayAlpha(sprite != nullptr ? sprite->gameObject() : nullptr, 1, 0, std::max(0.0f, showTime - 0.5f),
              0.5f);
    TimerManager::Instance().ScheduleOnce(showTime, [this] { CloseUI(); });
}
