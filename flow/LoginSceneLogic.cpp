/*
 * Sets isInit at once, then schedules a timer whose tick disposes of its own callback.
 */
#include "flow/LoginSceneLogic.h"

#include "core/TimerManager.h"

void LoginSceneLogic::OnInit() {
    isInit = true;
    TimerManager::Instance().Schedule(0.5f, TimerTickCallback(this, &LoginSceneLogic::OnInitTimer), true);
}

void LoginSceneLogic::OnInitTimer(Timer* timer) {
    TimerManager::Instance().Dispose(timer->onTimerTick);
}
