#pragma once

#include <stdexcept>

#include "core/ProcessInstance.h"

// Base of the one-instance managers. The instance is made on the first read of
// Instance() and lives until the process ends (it is never destroyed at exit;
// the test driver drops it so that each test starts from a fresh one).
// Constructing a T in any other way throws.
template <class T>
class Singleton {
public:
    static T& Instance() {
        return ProcessInstance<T>::Get([] { return Create(); });
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() {
        if (!creating_) {
            // The one instance comes into being here if it did not exist yet.
            (void)Instance();
            throw std::logic_error(
                "You have tried to create a new singleton class where you should have instanced it. "
                "Replace your \"new class()\" with \"class.Instance\"");
        }
    }
    ~Singleton() = default;

private:
    static T* Create() {
        struct Flag {
            Flag() { creating_ = true; }
            ~Flag() { creating_ = false; }
        } flag;
        return new T();
    }

    static inline thread_local bool creating_ = false;
};
