#pragma once

#include <vector>

// A small room: parallel damped comb filters into two allpass filters, one set per channel with
// slightly different lengths so the two sides differ.
class Reverb {
public:
    Reverb(int sampleRate, double size, int channel);

    double Process(double x);

private:
    struct Comb {
        std::vector<double> buffer;
        std::size_t pos = 0;
        double store = 0;
    };
    struct Allpass {
        std::vector<double> buffer;
        std::size_t pos = 0;
    };

    std::vector<Comb> combs_;
    std::vector<Allpass> allpasses_;
    double feedback_;
    double damp_ = 0.35;
};
