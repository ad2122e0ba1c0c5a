#pragma once

#include "engine/core/MonoBehaviour.h"

class Timer;

// Added to the root object at start: opens the loading panel, prepares the
// stored language and, one second later, asks for the main logic step.
class GameStartLogic : public engine::MonoBehaviour {
public:
    void Start() override;
    void LoginUICreateBack();

    // The start-up timer's callback (no state: the same callback every time).
    static void OnStartTimer(Timer* timer);
};
