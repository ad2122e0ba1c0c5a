/*
 * Checks the event buses: the GameEventMgr, LogicEventMgr and MessageEventMgr singletons, which
 * call handlers with a std::any payload, the EventBase list of handlers, and EventManager, which
 * works with names and typed arguments. A handler is removed by passing an equal one, so Receiver
 * can build a new delegate each time it is needed. The singletons keep their entries between
 * tests, so cases use different ids, unregister what they added or start with a cleanup.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/GameEventMgr.h"
#include "core/LogicEventMgr.h"
#include "core/MessageEventMgr.h"
#include "engine/core/LogCapture.h"

namespace {

// Records what it is sent, in order. The payload must be exactly a float: any_cast throws for a
// double, which is why the tests write 0.5f and not 0.5.
struct Receiver {
    std::vector<float> values;
    int unregisterId = 0;
    void OnValue(const std::any& p) { values.push_back(std::any_cast<float>(p)); }
    // Stores the value first and then removes its own registration from inside the call.
    // unregisterId must be set to the id used for registering.
    void OnValueThenLeave(const std::any& p) {
        OnValue(p);
        GameEventMgr::Instance().UnRegisterEvent(unregisterId,
                                                 HandlerEvent(this, &Receiver::OnValueThenLeave));
    }
    HandlerEvent Handler() { return HandlerEvent(this, &Receiver::OnValue); }
};

// Base number for the ids used here; tests add an offset to stay out of each other's entries.
constexpr int kEvent = 777001;

}  // namespace

TEST(GameEventMgr, EqualHandlerIsKeptOnceAndLastUnregisterRemovesTheEntry) {
    auto& bus = GameEventMgr::Instance();
    Receiver r;
    bus.RegisterEvent(kEvent, r.Handler());
    // Equal to the handler registered above, so it is not added again: one event gives one value,
    // and a single unregister empties and removes the entry.
    bus.RegisterEvent(kEvent, HandlerEvent(&r, &Receiver::OnValue));
    bus.ExecuteEvent(kEvent, 0.5f);
    EXPECT_EQ(r.values, (std::vector<float>{0.5f}));
    bus.UnRegisterEvent(kEvent, HandlerEvent(&r, &Receiver::OnValue));
    EXPECT_EQ(bus.GetEvent(kEvent), nullptr);
    bus.ExecuteEvent(kEvent, 0.7f);
    EXPECT_EQ(r.values.size(), 1u);
    bus.ExecuteEvent(kEvent + 1, 0.7f);  // nobody registered: nothing happens
}

TEST(GameEventMgr, UnregisteringANullHandlerKeepsTheOthers) {
    auto& bus = GameEventMgr::Instance();
    Receiver a, b;
    bus.RegisterEvent(kEvent + 2, a.Handler());
    bus.RegisterEvent(kEvent + 2, b.Handler());
    // Both receivers must still be called after this, so a null handler does not count as "remove
    // everything".
    bus.UnRegisterEvent(kEvent + 2, HandlerEvent());
    bus.ExecuteEvent(kEvent + 2, 1.0f);
    EXPECT_EQ(a.values.size(), 1u);
    EXPECT_EQ(b.values.size(), 1u);
    bus.UnRegisterEvent(kEvent + 2, a.Handler());
    bus.UnRegisterEvent(kEvent + 2, b.Handler());
    EXPECT_EQ(bus.GetEvent(kEvent + 2), nullptr);

    // A null registration leaves an empty entry, which a null unregistration removes.
    bus.RegisterEvent(kEvent + 2, HandlerEvent());
    ASSERT_NE(bus.GetEvent(kEvent + 2), nullptr);
    EXPECT_EQ(bus.GetEvent(kEvent + 2)->Count(), 0);
    bus.UnRegisterEvent(kEvent + 2, HandlerEvent());
    EXPECT_EQ(bus.GetEvent(kEvent + 2), nullptr);
}

TEST(GameEventMgr, HandlerMayRemoveItsOwnEntryWhileRunning) {
    auto& bus = GameEventMgr::Instance();
    Receiver r;
    r.unregisterId = kEvent + 3;
    bus.RegisterEvent(kEvent + 3, HandlerEvent(&r, &Receiver::OnValueThenLeave));
    // The entry disappears while its own handlers are being run, and the run has to end cleanly
    // all the same.
    bus.ExecuteEvent(kEvent + 3, 0.25f);
    EXPECT_EQ(r.values, (std::vector<float>{0.25f}));
    EXPECT_EQ(bus.GetEvent(kEvent + 3), nullptr);
}

TEST(EventBase, HandlersAddedDuringARunAreCalledInThatRun) {
    EventBase event;
    Receiver late;
    int first = 0;
    // The first handler adds another one to the list being run. The run must notice the growth, so
    // "late" gets the 2.0 in the same pass, while the adder itself is called once.
    HandlerEvent adder([&](const std::any&) {
        ++first;
        event.AddEvent(late.Handler());
    });
    event.AddEvent(adder);
    event.Execute(2.0f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(late.values, (std::vector<float>{2.0f}));
    // Nothing matches a null handler, so 0 comes back; removing "late" gives 1.
    EXPECT_EQ(event.DelEvent(HandlerEvent()), 0);
    EXPECT_EQ(event.DelEvent(late.Handler()), 1);
}

TEST(LogicAndMessageBuses, FailuresAreLoggedWithTheirTexts) {
    engine::LogCapture log;
    Receiver r;
    auto& logic = LogicEventMgr::Instance();
    logic.RegisterLogicEvent(ELoigc_Event::Camera_HitMove, r.Handler());
    logic.ExecuteLogicEvent(ELoigc_Event::Camera_HitMove, 3.0f);
    EXPECT_EQ(r.values.size(), 1u);
    logic.UnRegisterLogicEvent(ELoigc_Event::Camera_HitMove, r.Handler());
    EXPECT_NE(logic.GetLogicEvent(ELoigc_Event::Camera_HitMove), nullptr);  // the entry stays
    // Must be checked before the failing calls below, which write to the same log.
    EXPECT_EQ(log.lines().size(), 0u);

    // The logic bus does not accept the value 9. Executing it only warns, while registering for it
    // is an error.
    logic.ExecuteLogicEvent(static_cast<ELoigc_Event>(9), 0.0f);
    logic.RegisterLogicEvent(static_cast<ELoigc_Event>(9), r.Handler());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "ExecuteLogicEvent failed! Evnet: [9] "));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "RegisterLogicEvent failed! Event: [9] "));

    auto& msg = MessageEventMgr::Instance();
    msg.RegisterMsgEvent(1001, r.Handler());
    msg.UnRegisterMsgEvent(1001, r.Handler());
    // The empty payload would make OnValue throw, but registration was refused, so no handler is
    // reached.
    msg.ExecuteMsgEvent(1001, std::any());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "RegisterMsgEvent failed! ID: [1001] "));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "UnRegisterMsgEvent failed! ID: [1001] "));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "ExecuteMsgEvent failed! ID: [1001] "));
}

TEST(EventManager, FirstHandlerStaysAndMismatchedArgumentsRaiseABadCast) {
    auto& events = EventManager::Instance();
    // Other code in the process may have left listeners behind.
    events.Cleanup();
    std::string got;
    events.AddEventListener<std::string>("named", [&got](std::string s) { got = "first:" + s; });
    // A name keeps its first listener and this one is dropped, so the text below starts with
    // "first:".
    events.AddEventListener<std::string>("named", [&got](std::string s) { got = "second:" + s; });
    EXPECT_TRUE(events.IsHaveEvent("named"));
    events.TriggerEvent("named", std::string("x"));
    EXPECT_EQ(got, "first:x");
    events.TriggerEvent("named");  // no-argument trigger skips a one-argument handler
    EXPECT_EQ(got, "first:x");
    // Two arguments do not fit a handler that takes one, and the mismatch reaches the caller as an
    // exception.
    EXPECT_THROW(events.TriggerEvent("named", std::string("x"), 2), std::bad_any_cast);
    // The lock was released as the error left: the bus still works.
    events.TriggerEvent("named", std::string("y"));
    EXPECT_EQ(got, "first:y");
    events.RemoveEventListener("named");
    EXPECT_FALSE(events.IsHaveEvent("named"));
}
