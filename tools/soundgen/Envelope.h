#pragma once

// Attack, decay to a sustain level, hold while the gate is open, then release to silence.
class Envelope {
public:
    Envelope(double attack, double decay, double sustain, double release, double gate);

    // The level at `t` seconds after the note's start; 0 from Length() on.
    double Level(double t) const;
    // Gate plus release: how long the note sounds.
    double Length() const { return gate_ + release_; }

private:
    double Held(double t) const;

    double attack_, decay_, sustain_, release_, gate_;
    double releaseFrom_;
};
