#pragma once

#include <atomic>
#include <mutex>

#include "engine/core/ProcessInstances.h"

// The one instance of T for the process: made on first use, kept until the test driver drops every
// process instance (then the next use makes a fresh one), never destroyed at exit.
template <class T>
class ProcessInstance {
public:
    // `make` returns a new T; it runs once per life of the instance.
    template <class Make>
    static T& Get(Make make) {
        if (T* current = instance_.load(std::memory_order_acquire)) return *current;
        std::lock_guard<std::recursive_mutex> guard(Lock());
        T* current = instance_.load(std::memory_order_relaxed);
        if (current == nullptr) {
            current = make();
            instance_.store(current, std::memory_order_release);
            engine::ProcessInstances::Add([] { delete instance_.exchange(nullptr); });
        }
        return *current;
    }

    // The instance if one has been made, without making it.
    static T* Existing() { return instance_.load(std::memory_order_acquire); }

private:
    static std::recursive_mutex& Lock() {
        static auto* lock = new std::recursive_mutex();
        return *lock;
    }

    static inline std::atomic<T*> instance_{nullptr};
};
