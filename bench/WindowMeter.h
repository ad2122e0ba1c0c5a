#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlBackend.h"

// Times frames of the running game in a hidden SDL window with the renderer the game picks on this
// machine: each frame's update, draw and present, stepped at 1/30 s. Prints the median and the 95th
// percentile per frame and the process's peak resident memory since the last ResetPeak.
class WindowMeter {
public:
    struct Figures {
        double medianMs = 0;
        double p95Ms = 0;
        double peakMb = 0;
        int frames = 0;
        int drawn = 0;
    };

    // Zeroes the kernel's record of the peak resident memory (VmHWM).
    static void ResetPeak();
    // VmHWM in MB; 0 when it cannot be read.
    static double PeakMb();
    // A field of /proc/self/status given in kB ("VmRSS:", "VmHWM:"), in MB; 0 when it cannot be read.
    static double StatusMb(const std::string& field);

    // Opens the window over the engine as its backend; false (logged) when no window opens.
    bool Open(int width, int height);
    // Runs `frames` frames, calling `beforeFrame(i)` ahead of each (outside the timing). With
    // WINDOW_BENCH_SHOTS naming a folder, the last frame is saved there as "<what>.png".
    Figures Measure(const std::string& what, int frames, const std::function<void(int)>& beforeFrame = {});
    // Takes the window off the engine and closes it.
    void Close();
    ~WindowMeter();

    std::string renderer() const { return renderer_; }

private:
    std::unique_ptr<engine::SdlBackend> backend_;
    std::string renderer_;
};
