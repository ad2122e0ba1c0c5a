#pragma once

#include <any>
#include <map>
#include <memory>

#include "core/EventBase.h"
#include "core/HandlerEvent.h"
#include "core/Singleton.h"

// The event bus keyed by integer event ids (the loading-bar progress among them).
class GameEventMgr : public Singleton<GameEventMgr> {
public:
    void RegisterEvent(int eEvent, const HandlerEvent& handler);
    void UnRegisterEvent(int eEvent, const HandlerEvent& handler);
    void ExecuteEvent(int eEvent, const std::any& param);
    EventBase* GetEvent(int eEvent);
    void CleanAllEvent();

private:
    std::map<int, std::shared_ptr<EventBase>> m_UIEventDic;
};
