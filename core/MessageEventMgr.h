#pragma once

#include <any>
#include <map>
#include <memory>

#include "core/EventBase.h"
#include "core/HandlerEvent.h"
#include "core/Singleton.h"

// The event bus of network messages, keyed by message id. The server message
// list has no ids yet, so the bus has no entries.
class MessageEventMgr : public Singleton<MessageEventMgr> {
public:
    void RegisterMsgEvent(int iMsgID, const HandlerEvent& handler);
    void UnRegisterMsgEvent(int iMsgID, const HandlerEvent& handler);
    void ExecuteMsgEvent(int iMsgID, const std::any& Msg);
    EventBase* GetMsgEvent(int iMsgID);

private:
    std::map<int, std::shared_ptr<EventBase>> m_MsgEventDic;
};
