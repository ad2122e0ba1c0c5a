#pragma once

#include <functional>

#include "engine/core/MonoBehaviour.h"

// An older entry for rewarded videos: keeps the action to run when a video pays out and asks the
// rewarded-video component for a video. The game rewards through VelmarInterface instead.
class AdManager : public engine::MonoBehaviour {
public:
    // The one component, set when it starts.
    static AdManager* instance();

    std::function<void()> backaction;

    void Start() override;
    void OnDestroy() override;

    // Always true: keeps `back` and asks RewardedAdManager to show a video.
    bool ShowAd(std::function<void()> back);
    // Runs the kept action, then records the charge of one watched video.
    void ShowAdBack();
    // The old debug switch; videos have no debug mode, so it changes nothing.
    void SetGM() {}
};
