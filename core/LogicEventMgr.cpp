/*
 * Delivers logic events to their handlers through a map with one handler list per event. The
 * constructor makes the lists, and the other methods only look them up, so an event without a list
 * is logged and ignored instead of gaining one. GetLogicEvent reports that case with null and no
 * log.
 */
#include "core/LogicEventMgr.h"

#include "engine/core/Log.h"

LogicEventMgr::LogicEventMgr() {
    // Casts each number from 0 to Camera_Double to an event. The enum must therefore run without
    // gaps from 0 and end with Camera_Double; a member added after it gets no list, and
    // registering for it fails.
    for (int i = 0; i <= static_cast<int>(ELoigc_Event::Camera_Double); ++i) {
        m_LogicEventDic[static_cast<ELoigc_Event>(i)] = std::make_shared<EventBase>();
    }
}

std::string LogicEventMgr::EventName(ELoigc_Event eEvent) {
    switch (eEvent) {
        case ELoigc_Event::Camera_HitClick:
            return "Camera_HitClick";
        case ELoigc_Event::Camera_HitTarget:
            return "Camera_HitTarget";
        case ELoigc_Event::Camera_HitTrigger:
            return "Camera_HitTrigger";
        case ELoigc_Event::Camera_HitMove:
            return "Camera_HitMove";
        case ELoigc_Event::Camera_Double:
            return "Camera_Double";
    }
    return std::to_string(static_cast<int>(eEvent));
}

void LogicEventMgr::RegisterLogicEvent(ELoigc_Event eEvent, const HandlerEvent& handler) {
    auto it = m_LogicEventDic.find(eEvent);
    if (it == m_LogicEventDic.end()) {
        engine::Log::Error("RegisterLogicEvent failed! Event: [" + EventName(eEvent) + "] ");
        return;
    }
    it->second->AddEvent(handler);
}

void LogicEventMgr::UnRegisterLogicEvent(ELoigc_Event eEvent, const HandlerEvent& handler) {
    auto it = m_LogicEventDic.find(eEvent);
    if (it == m_LogicEventDic.end()) {
        engine::Log::Warning("UnRegisterLogicEvent failed! Event: [" + EventName(eEvent) + "] ");
        return;
    }
    it->second->DelEvent(handler);
}

void LogicEventMgr::ExecuteLogicEvent(ELoigc_Event eEvent, const std::any& param) {
    auto it = m_LogicEventDic.find(eEvent);
    if (it == m_LogicEventDic.end()) {
        engine::Log::Warning("ExecuteLogicEvent failed! Evnet: [" + EventName(eEvent) + "] ");
        return;
    }
    // The extra reference keeps the list alive while its handlers run, whatever they do to the map
    // entry.
    std::shared_ptr<EventBase> handlers = it->second;
    handlers->Execute(param);
}

EventBase* LogicEventMgr::GetLogicEvent(ELoigc_Event eEvent) {
    auto it = m_LogicEventDic.find(eEvent);
    // The map keeps ownership, so the pointer must not be deleted or outlive the manager.
    return it == m_LogicEventDic.end() ? nullptr : it->second.get();
}
