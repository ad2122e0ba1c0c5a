/*
 * Switches its own object off, then on again through Invoke.
 */
#include "ui/ShowWaitTime.h"

#include "engine/core/GameObject.h"

void ShowWaitTime::Awake() {
    gameObject()->SetActive(false);
    Invoke("Show", WaitTime);
}

void ShowWaitTime::Show() {
    gameObject()->SetActive(true);
}
