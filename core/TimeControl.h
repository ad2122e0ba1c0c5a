#pragma once

#include <cstdint>

#include "core/ProcessInstance.h"

// The small time service: scaled and real clocks, double speed, a start value.
class TimeControl {
public:
    static TimeControl& Instance() {
        return ProcessInstance<TimeControl>::Get([] { return new TimeControl(); });
    }

    bool DoubleSpeed() const { return m_bDoubleSpeed; }
    std::int64_t Now() const { return m_Now; }
    std::int64_t ServerStartTime() const { return m_ServerStartTime; }
    // Milliseconds of m_startTime since the epoch (0: never set).
    std::int64_t M_startTime() const { return m_startTime; }

    void InitializeTimecontrol();
    float GetTime() const;
    float GetRealTime() const;
    float GetDeltaTime() const;
    void SetTimeScale(float fScale);
    void ToggleDoubleSpeed();
    std::int64_t NowTime() const;

private:
    bool m_bDoubleSpeed = false;
    std::int64_t m_Now = 0;
    std::int64_t m_startTime = 0;
    std::int64_t m_ServerStartTime = 0;
};
