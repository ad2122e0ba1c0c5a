#include "core/GameEventMgr.h"

void GameEventMgr::RegisterEvent(int eEvent, const HandlerEvent& handler) {
    auto& entry = m_UIEventDic[eEvent];
    if (!entry) entry = std::make_shared<EventBase>();
    entry->AddEvent(handler);
}

void GameEventMgr::UnRegisterEvent(int eEvent, const HandlerEvent& handler) {
    auto it = m_UIEventDic.find(eEvent);
    if (it == m_UIEventDic.end()) return;
    // A null handler names nothing to remove: the other handlers stay, and only an entry without
    // handlers goes.
    if (!handler) {
        if (it->second->Count() == 0) m_UIEventDic.erase(it);
        return;
    }
    if (it->second->DelEvent(handler) == 0) m_UIEventDic.erase(it);
}

void GameEventMgr::ExecuteEvent(int eEvent, const std::any& param) {
    auto it = m_UIEventDic.find(eEvent);
    if (it == m_UIEventDic.end()) return;
    // Held while it runs: a handler may unregister the last handler and so remove the entry.
    std::shared_ptr<EventBase> handlers = it->second;
    handlers->Execute(param);
}

EventBase* GameEventMgr::GetEvent(int eEvent) {
    auto it = m_UIEventDic.find(eEvent);
    return it == m_UIEventDic.end() ? nullptr : it->second.get();
}

void GameEventMgr::CleanAllEvent() {
    m_UIEventDic.clear();
}
