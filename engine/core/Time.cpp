/*
 * Keeps one clock for the whole process, which BeginFrame moves forward and the getters read.
 * Totals build up as doubles and are narrowed to float only on the way out.
 */
#include "engine/core/Time.h"

namespace engine {

namespace {
struct Clock {
    double delta = 0;
    double unscaledDelta = 0;
    double time = 0;
    double unscaledTime = 0;
    double realtime = 0;
    float scale = 1;
    int frame = 0;
    int targetFrameRate = -1;
    int sleepTimeout = Time::kSystemSetting;
};
Clock& C() {
    static Clock c;
    return c;
}
}  // namespace

float Time::deltaTime() {
    return static_cast<float>(C().delta);
}
float Time::time() {
    return static_cast<float>(C().time);
}
float Time::unscaledDeltaTime() {
    return static_cast<float>(C().unscaledDelta);
}
float Time::unscaledTime() {
    return static_cast<float>(C().unscaledTime);
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(C().realtime);
}
float Time::timeScale() {
    return C().scale;
}
void Time::SetTimeScale(float scale) {
    // A negative scale becomes 0, so scaled time stops instead of running backwards.
    C().scale = scale < 0 ? 0 : scale;
}
int Time::frameCount() {
    return C().frame;
}
int Time::targetFrameRate() {
    return C().targetFrameRate;
}
void Time::SetTargetFrameRate(int fps) {
    C().targetFrameRate = fps;
}
int Time::sleepTimeout() {
    return C().sleepTimeout;
}
void Time::SetSleepTimeout(int timeout) {
    C().sleepTimeout = timeout;
}
double Time::timeExact() {
    return C().time;
}
double Time::realtimeExact() {
    return C().realtime;
}

void Time::BeginFrame(double unscaledDt) {
    Clock& c = C();
    if (unscaledDt < 0) unscaledDt = 0;
    c.unscaledDelta = unscaledDt;
    // The scale is read here, so a change made during a frame counts from the next one. With scale
    // 0.5, a 0.5 s frame adds 0.25 to time and 0.5 to unscaledTime.
    c.delta = unscaledDt * static_cast<double>(c.scale);
    c.time += c.delta;
    c.unscaledTime += unscaledDt;
    c.realtime += unscaledDt;
    c.frame += 1;
}

void Time::Reset() {
    // Also puts back scale, target frame rate and sleep timeout.
    C() = Clock{};
}

}  // namespace engine
