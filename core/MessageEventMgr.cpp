/*
 * Looks up the handler list of a message id and adds, removes or runs handlers on it. No method
 * here creates an entry: an unknown id is logged and the call dropped, while GetMsgEvent just
 * returns null.
 */
#include "core/MessageEventMgr.h"

#include <string>

#include "engine/core/Log.h"

void MessageEventMgr::RegisterMsgEvent(int iMsgID, const HandlerEvent& handler) {
    auto it = m_MsgEventDic.find(iMsgID);
    if (it == m_MsgEventDic.end()) {
        engine::Log::Error("RegisterMsgEvent failed! ID: [" + std::to_string(iMsgID) + "] ");
        return;
    }
    it->second->AddEvent(handler);
}

void MessageEventMgr::UnRegisterMsgEvent(int iMsgID, const HandlerEvent& handler) {
    auto it = m_MsgEventDic.find(iMsgID);
    if (it == m_MsgEventDic.end()) {
        engine::Log::Warning("UnRegisterMsgEvent failed! ID: [" + std::to_string(iMsgID) + "] ");
        return;
    }
    it->second->DelEvent(handler);
}

void MessageEventMgr::ExecuteMsgEvent(int iMsgID, const std::any& Msg) {
    auto it = m_MsgEventDic.find(iMsgID);
    if (it == m_MsgEventDic.end()) {
        engine::Log::Warning("ExecuteMsgEvent failed! ID: [" + std::to_string(iMsgID) + "] ");
        return;
    }
    // This second owner keeps the list alive until Execute returns, whatever happens to the map
    // entry meanwhile.
    std::shared_ptr<EventBase> handlers = it->second;
    handlers->Execute(Msg);
}

// The map keeps ownership, so callers must not delete the result.
EventBase* MessageEventMgr::GetMsgEvent(int iMsgID) {
    auto it = m_MsgEventDic.find(iMsgID);
    return it == m_MsgEventDic.end() ? nullptr : it->second.get();
}
