/*
 * Turns the time since a note's start into a level: Held gives the attack and decay curve, and
 * Level follows it up to the gate, then fades out.
 */
#include "tools/soundgen/Envelope.h"

#include <cmath>

Envelope::Envelope(double attack, double decay, double sustain, double release, double gate)
    : attack_(attack), decay_(decay), sustain_(sustain), release_(release), gate_(gate) {
    // A gate of 0.05 with an attack of 0.1 releases from 0.5, not from full level.
    releaseFrom_ = Held(gate_);
}

double Envelope::Held(double t) const {
    if (t < attack_) return t / attack_;
    if (decay_ <= 0) return sustain_;
    // Falls to within 1% of the way to the sustain level over the decay time.
    return sustain_ + (1 - sustain_) * std::exp(-4.6 * (t - attack_) / decay_);
}

double Envelope::Level(double t) const {
    if (t < 0) return 0;
    if (t < gate_) return Held(t);
    if (release_ <= 0 || t >= gate_ + release_) return 0;
    const double left = 1 - (t - gate_) / release_;
    return releaseFrom_ * left * left;
}
