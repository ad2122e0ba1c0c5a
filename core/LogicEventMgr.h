#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>

#include "core/ELoigc_Event.h"
#include "core/EventBase.h"
#include "core/HandlerEvent.h"
#include "core/Singleton.h"

// The event bus of the logic events; one entry per event, made at construction.
class LogicEventMgr : public Singleton<LogicEventMgr> {
public:
    LogicEventMgr();

    void RegisterLogicEvent(ELoigc_Event eEvent, const HandlerEvent& handler);
    void UnRegisterLogicEvent(ELoigc_Event eEvent, const HandlerEvent& handler);
    void ExecuteLogicEvent(ELoigc_Event eEvent, const std::any& param);
    EventBase* GetLogicEvent(ELoigc_Event eEvent);

    // The member name, or the number for a value that is no member.
    static std::string EventName(ELoigc_Event eEvent);

private:
    std::map<ELoigc_Event, std::shared_ptr<EventBase>> m_LogicEventDic;
};
