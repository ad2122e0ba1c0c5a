#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

// Thrown when game code reaches through a handle whose object is gone.
class MissingReferenceException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Weak handle to an engine object. Reads as absent (false, get() == nullptr) once the object is
// destroyed; -> on an absent handle throws MissingReferenceException. Two absent handles compare equal.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}           // NOLINT
    Ref(T* object) : ptr_(object) {  // NOLINT: handles are made implicitly from engine pointers
        if (object != nullptr) life_ = static_cast<const Object*>(object)->life();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}  // NOLINT

    T* get() const {
        if (ptr_ == nullptr) return nullptr;
        auto life = life_.lock();
        return (life && life->alive) ? ptr_ : nullptr;
    }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const {
        T* p = get();
        if (p == nullptr) throw MissingReferenceException("reference to a destroyed or missing object");
        return p;
    }
    T& operator*() const { return *operator->(); }
    void reset() {
        ptr_ = nullptr;
        life_.reset();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<Object::Life> life_;
};

}  // namespace engine
