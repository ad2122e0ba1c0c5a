/*
 * Hands its own game object to the engine's DontDestroyOnLoad in Start.
 */
#include "core/DoNotDestory.h"

void DoNotDestory::Start() {
    engine::DontDestroyOnLoad(gameObject());
}
