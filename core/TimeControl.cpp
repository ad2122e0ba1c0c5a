#include "core/TimeControl.h"

#include <chrono>

#include "engine/core/Time.h"

namespace {

std::int64_t UtcMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

void TimeControl::InitializeTimecontrol() {
    m_Now = UtcMillis();
}

float TimeControl::GetTime() const {
    return engine::Time::time();
}

float TimeControl::GetRealTime() const {
    return engine::Time::realtimeSinceStartup();
}

float TimeControl::GetDeltaTime() const {
    return engine::Time::deltaTime();
}

void TimeControl::SetTimeScale(float fScale) {
    engine::Time::SetTimeScale(m_bDoubleSpeed ? fScale * 2 : fScale);
}

void TimeControl::ToggleDoubleSpeed() {
    engine::Time::SetTimeScale(engine::Time::timeScale() * (m_bDoubleSpeed ? 0.5f : 2.0f));
    m_bDoubleSpeed = !m_bDoubleSpeed;
}

std::int64_t TimeControl::NowTime() const {
    return UtcMillis() - m_startTime + m_ServerStartTime;
}
