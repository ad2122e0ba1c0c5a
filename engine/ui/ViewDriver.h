#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// Steps what the view layer runs by itself each frame: the code-started value tweens (scaled
// time) and the audio device's clock (real time). It lives on a hidden object that survives
// level loads and is made on first need.
class ViewDriver : public Behaviour {
public:
    static constexpr const char* kObjectName = "[ViewDriver]";

    static void Ensure();
    void Update() override;

    static void RegisterComponent();
};

}  // namespace engine
