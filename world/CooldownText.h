#pragma once

// How cooldown counters turn seconds left into the whole number they show.
class CooldownText {
public:
    // seconds + 0.9 truncated towards zero, in single precision: 0.1 s shows 1, 0.09 s shows 0.
    static int WholeSeconds(float seconds);
};
