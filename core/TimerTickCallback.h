#pragma once

#include "core/Delegate.h"

class Timer;

// The timer callback: receives the firing timer. Equal callbacks (same target
// and function) share one timer.
using TimerTickCallback = Delegate<void(Timer*)>;
