/*
 * Derives the coefficients of a second-order section from the cutoff, q and sample rate, then runs
 * samples through it one at a time. SetCutoff replaces only the coefficients, so the sample
 * history in Process carries on while the cutoff moves. Until SetCutoff is first called, the
 * default coefficients pass the input unchanged.
 */
#include "tools/soundgen/BiquadFilter.h"

#include <cmath>
#include <numbers>

BiquadFilter::BiquadFilter(Recipe::FilterKind kind, double q, int sampleRate)
    : kind_(kind), q_(q), sampleRate_(sampleRate) {}

void BiquadFilter::SetCutoff(double hz) {
    const double w = 2 * std::numbers::pi * hz / sampleRate_;
    const double cosw = std::cos(w);
    const double alpha = std::sin(w) / (2 * q_);
    const double a0 = 1 + alpha;
    double b0 = 1, b1 = 0, b2 = 0;
    switch (kind_) {
        case Recipe::FilterKind::Lowpass:
            b0 = (1 - cosw) / 2;
            b1 = 1 - cosw;
            b2 = b0;
            break;
        case Recipe::FilterKind::Highpass:
            b0 = (1 + cosw) / 2;
            b1 = -(1 + cosw);
            b2 = b0;
            break;
        case Recipe::FilterKind::Bandpass:
            b0 = alpha;
            b1 = 0;
            b2 = -alpha;
            break;
        case Recipe::FilterKind::None:
            b0_ = 1;
            b1_ = b2_ = a1_ = a2_ = 0;
            return;
    }
    // Process has no a0 term, so every coefficient is divided by it here.
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = -2 * cosw / a0;
    a2_ = (1 - alpha) / a0;
}

double BiquadFilter::Process(double x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older slot is filled first; otherwise both would hold the newest sample.
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
}
