#pragma once

#include "engine/ui/UIProgressBar.h"

namespace engine {

// A progress bar the player can drag: a drag along the bar moves the value by the share of the
// bar's full length it covers.
class UISlider : public UIProgressBar {
public:
    void Awake() override;
    void OnUIDrag(Vector2 worldDelta) override;

    static void RegisterComponent();
};

}  // namespace engine
