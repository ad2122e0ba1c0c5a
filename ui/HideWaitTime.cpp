/*
 * Notes the time whenever the object is enabled and deactivates it in the first update after
 * WaitTime has passed.
 */
#include "ui/HideWaitTime.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void HideWaitTime::OnEnable() {
    enableTime = engine::Time::time();
}

void HideWaitTime::Update() {
    if (engine::Time::time() - enableTime > WaitTime) Hide();
}

void HideWaitTime::Hide() {
    gameObject()->SetActive(false);
}
