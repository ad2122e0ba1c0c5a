#pragma once

#include <string>

// The process's memory through the stages of a run: at each mark, the peak resident memory
// (VmHWM) since the previous mark and the resident memory now (VmRSS), printed as a line; the
// highest peak of all is kept for the summary.
class MemoryStages {
public:
    // Starts the first stage: zeroes the kernel's record of the peak.
    MemoryStages();

    // Ends the stage named `what` with its figures, and starts the next.
    void Mark(const std::string& what);
    // Prints the highest peak and the stage it was reached in against `goalMb`; whether it is at
    // most the goal.
    bool Summary(double goalMb) const;

    // VmRSS in MB; 0 when it cannot be read.
    static double ResidentMb();

    double highestMb() const { return highestMb_; }

private:
    double highestMb_ = 0;
    std::string highestAt_;
};
