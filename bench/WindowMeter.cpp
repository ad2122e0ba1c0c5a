/*
 * Steps the engine a set number of frames against a hidden SDL backend it owns and turns the
 * wall-clock time of each step into a median, a 95th percentile and a peak memory figure. Open
 * must succeed first for frames to be drawn and counted, and Close detaches the backend again.
 * Memory figures come from Linux's /proc files.
 */
#include "bench/WindowMeter.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

void WindowMeter::ResetPeak() {
    std::ofstream clear("/proc/self/clear_refs");
    // Writing 5 makes Linux set the peak back to the current resident size, so later readings
    // count from here.
    clear << "5";
}

double WindowMeter::PeakMb() {
    return StatusMb("VmHWM:");
}

double WindowMeter::StatusMb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // Matches only at the start of the line. For "VmHWM:  204800 kB", stod skips the blanks,
        // stops at the unit and yields 204800, hence 200 MB.
        if (line.rfind(field, 0) == 0) return std::stod(line.substr(field.size())) / 1024.0;
    }
    return 0;
}

bool WindowMeter::Open(int width, int height) {
    engine::SdlBackend::Options options;
    options.width = width;
    options.height = height;
    options.hidden = true;
    options.audio = false;
    backend_ = engine::SdlBackend::Create(options);
    if (!backend_) {
        engine::Log::Error("WindowMeter: no window");
        return false;
    }
    renderer_ = backend_->rendererName();
    engine::Engine::Instance().SetBackend(backend_.get());
    return true;
}

WindowMeter::Figures WindowMeter::Measure(const std::string& what, int frames,
                                          const std::function<void(int)>& beforeFrame) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> ms;
    ms.reserve(static_cast<size_t>(frames));
    // The backend's count runs on between calls, so only the difference belongs to this run.
    const int drawnBefore = backend_ ? backend_->framesDrawn() : 0;
    for (int i = 0; i < frames; ++i) {
        if (beforeFrame) beforeFrame(i);
        const auto start = Clock::now();
        engine::Engine::Instance().Step(1.0 / 30.0);
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    Figures f;
    f.frames = frames;
    f.drawn = backend_ ? backend_->framesDrawn() - drawnBefore : 0;
    f.peakMb = PeakMb();
    if (!ms.empty()) {
        std::sort(ms.begin(), ms.end());
        // With 150 frames this takes index 75, the upper of the two middle values, and the next
        // line index 142.
        f.medianMs = ms[ms.size() / 2];
        f.p95Ms = ms[std::min(ms.size() - 1, ms.size() * 95 / 100)];
    }
    std::printf("%-24s median %6.2f ms  p95 %6.2f ms  peak RSS %6.1f MB  (%d of %d frames drawn, %s)\n",
                what.c_str(), f.medianMs, f.p95Ms, f.peakMb, f.drawn, f.frames, renderer_.c_str());
    std::fflush(stdout);
    // The last frame as a picture, to compare renderers or builds with.
    if (const char* shots = std::getenv("WINDOW_BENCH_SHOTS"); shots != nullptr && *shots != '\0' && backend_) {
        std::string file = what;
        std::replace(file.begin(), file.end(), ' ', '-');
        backend_->renderer().SavePng(std::string(shots) + "/" + file + ".png");
    }
    return f;
}

void WindowMeter::Close() {
    // The engine was given a raw pointer, so it must let go before the backend is destroyed.
    engine::Engine::Instance().SetBackend(nullptr);
    backend_.reset();
}

WindowMeter::~WindowMeter() {
    Close();
}
