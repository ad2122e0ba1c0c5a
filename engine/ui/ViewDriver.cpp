/*
 * Keeps one driver component alive and uses its frame update to step tweens and audio. Ensure may
 * be called repeatedly; it creates a driver only when the held reference is empty.
 */
#include "engine/ui/ViewDriver.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {
Ref<ViewDriver>& Instance() {
    // Allocated once and not freed, so it stays usable during static destruction.
    static auto* ref = new Ref<ViewDriver>();
    return *ref;
}
bool g_hadDriver = false;
}  // namespace

void ViewDriver::Ensure() {
    if (Instance()) return;
    // The engine was reset since the last driver: tweens of that world go with it.
    if (g_hadDriver) TweenManager::Instance().KillAll();
    GameObject* go = GameObject::Create(kObjectName);
    DontDestroyOnLoad(go);
    Instance() = go->AddComponent<ViewDriver>();
    g_hadDriver = true;
}

void ViewDriver::Update() {
    TweenManager::Instance().Update(Time::deltaTime());
    // Unscaled time keeps audio advancing while the time scale is 0.
    AudioDevice::Current().Update(Time::unscaledDeltaTime());
}

void ViewDriver::RegisterComponent() {
    ComponentRegistry::Instance().Register<ViewDriver>("ViewDriver");
}

}  // namespace engine
