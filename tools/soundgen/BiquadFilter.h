#pragma once

#include "tools/soundgen/Recipe.h"

// A two-pole filter (lowpass, highpass or constant-peak bandpass) whose cutoff can move.
class BiquadFilter {
public:
    BiquadFilter(Recipe::FilterKind kind, double q, int sampleRate);

    void SetCutoff(double hz);
    double Process(double x);

private:
    Recipe::FilterKind kind_;
    double q_;
    int sampleRate_;
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};
