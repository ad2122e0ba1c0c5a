/*
 * Turns WindowMeter's readings into one printed line per stage and keeps the highest peak for a
 * closing verdict. The peak is reset at construction and after each mark, so a figure covers one
 * stage; Summary needs an earlier Mark to have a stage to name.
 */
#include "bench/MemoryStages.h"

#include <cstdio>

#include "bench/WindowMeter.h"

MemoryStages::MemoryStages() {
    WindowMeter::ResetPeak();
}

double MemoryStages::ResidentMb() {
    return WindowMeter::StatusMb("VmRSS:");
}

void MemoryStages::Mark(const std::string& what) {
    const double peak = WindowMeter::PeakMb();
    const double now = ResidentMb();
    std::printf("%-22s peak RSS %6.1f MB   RSS now %6.1f MB\n", what.c_str(), peak, now);
    std::fflush(stdout);
    // On a tie the earlier stage keeps its place.
    if (peak > highestMb_) {
        highestMb_ = peak;
        highestAt_ = what;
    }
    WindowMeter::ResetPeak();
}

bool MemoryStages::Summary(double goalMb) const {
    const bool met = highestMb_ <= goalMb;
    std::printf("%-22s peak RSS %6.1f MB   (in %s; goal %.0f MB: %s)\n", "whole run", highestMb_,
                highestAt_.c_str(), goalMb, met ? "met" : "missed");
    std::fflush(stdout);
    return met;
}
