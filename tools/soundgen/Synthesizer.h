#pragma once

#include "tools/soundgen/Recipe.h"
#include "tools/soundgen/SampleBuffer.h"

// Renders a recipe: every note of every voice through its oscillators, envelope and filters, panned
// into the mix, with the shared reverb, then scaled so the loudest sample sits at the recipe's peak.
// A loop's tails (release and reverb) wrap round to its start, so its end runs on into its start.
// The same recipe always gives the same samples.
class Synthesizer {
public:
    static SampleBuffer Render(const Recipe& recipe);
};
