/*
 * Maps an event name to one std::function held in a std::any. TriggerEvent rebuilds the function
 * type from its own arguments and casts back to it, so both sides must agree on the exact types.
 * Adding and triggering take the mutex, and triggering holds it while the handler runs.
 */
#pragma once

#include <any>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "core/Singleton.h"

// Events by name, one handler per name (the first one stays). Handlers take
// zero to four arguments of the caller's types; triggering with arguments of
// other types raises std::bad_any_cast.
class EventManager : public Singleton<EventManager> {
public:
    using EventCallback = std::function<void()>;
    template <class T>
    using EventCallback1 = std::function<void(T)>;
    template <class T, class U>
    using EventCallback2 = std::function<void(T, U)>;
    template <class T, class U, class V>
    using EventCallback3 = std::function<void(T, U, V)>;
    template <class T, class U, class V, class W>
    using EventCallback4 = std::function<void(T, U, V, W)>;

    bool IsHaveEvent(const std::string& eventType) const {
        return registedCallbacks.find(eventType) != registedCallbacks.end();
    }

    // type_identity_t keeps handler out of deduction, so the caller names the types, as in
    // AddEventListener<int>; without them Args is empty and the handler takes no arguments. A
    // lambda can then convert to the std::function.
    template <class... Args>
    void AddEventListener(const std::string& eventType,
                          std::type_identity_t<std::function<void(Args...)>> handler) {
        static_assert(sizeof...(Args) <= 4, "at most four arguments");
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        if (registedCallbacks.find(eventType) != registedCallbacks.end()) return;
        registedCallbacks.emplace(eventType, std::any(std::move(handler)));
    }

    void RemoveEventListener(const std::string& eventType) { registedCallbacks.erase(eventType); }

    void Cleanup() { registedCallbacks.clear(); }

    void TriggerEvent(const std::string& eventType) {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        auto it = registedCallbacks.find(eventType);
        if (it == registedCallbacks.end()) return;
        // The pointer form of any_cast yields nullptr on a mismatch, so a handler that takes
        // arguments is passed over here without an exception.
        if (auto* callback = std::any_cast<EventCallback>(&it->second)) {
            // Calling a copy lets the handler remove its own event, which destroys the function
            // stored in the map during the call.
            EventCallback copy = *callback;
            copy();
        }
    }

    // Args are deduced by value: triggering with 5 looks for a function taking int, and a string
    // literal for one taking const char*, not std::string.
    template <class... Args>
    void TriggerEvent(const std::string& eventType, Args... args) {
        static_assert(sizeof...(Args) >= 1 && sizeof...(Args) <= 4, "one to four arguments");
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        auto it = registedCallbacks.find(eventType);
        if (it == registedCallbacks.end()) return;
        auto callback = std::any_cast<std::function<void(Args...)>>(it->second);
        callback(args...);
    }

private:
    std::map<std::string, std::any> registedCallbacks;
    // Recursive because a handler runs under the lock and may add or trigger events on the same
    // thread.
    std::recursive_mutex mutex_;
};
