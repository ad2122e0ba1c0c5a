#pragma once

namespace engine {

// The frame clock. In play it follows the real clock; in tests Engine::Step(dt) injects an exact dt.
// Scaled values (time, deltaTime) follow timeScale; unscaled ones do not.
class Time {
public:
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSetting = -2;

    static float deltaTime();
    static float time();
    static float unscaledDeltaTime();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static float timeScale();
    static void SetTimeScale(float scale);
    static int frameCount();
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    // Screen sleep timeout: kNeverSleep keeps the screen on.
    static int sleepTimeout();
    static void SetSleepTimeout(int timeout);

    // Exact accumulators, used by waits so that binary steps hit boundaries exactly.
    static double timeExact();
    static double realtimeExact();

    // For the engine: begins a frame that lasts `unscaledDt` seconds.
    static void BeginFrame(double unscaledDt);
    static void Reset();
};

}  // namespace engine
