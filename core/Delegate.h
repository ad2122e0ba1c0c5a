#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

template <class Sig>
class Delegate;

// A callback that knows its target object and its function, so that two
// callbacks are equal when both match (what std::function cannot tell).
// - Delegate(obj, &T::Method): equal to any other delegate of the same object and method.
// - Delegate(&FreeFunction):   equal to any other delegate of the same function.
// - Delegate(lambda):          a closure; equal only to copies of itself.
template <class R, class... A>
class Delegate<R(A...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class T>
    Delegate(T* target, R (T::*method)(A...)) {
        Bind<T>(target, method);
    }
    template <class T>
    Delegate(const T* target, R (T::*method)(A...) const) {
        Bind<const T>(target, method);
    }
    template <class T>
    Delegate(T* target, R (T::*method)(A...) const) {
        Bind<T>(target, method);
    }

    Delegate(R (*function)(A...)) {
        if (function == nullptr) return;
        Store(function);
        target_ = nullptr;
        invoke_ = [](const Delegate& d, A... args) -> R {
            R (*f)(A...);
            std::memcpy(&f, d.key_.data(), sizeof(f));
            return f(std::forward<A>(args)...);
        };
    }

    // A closure (lambda or other callable). Its identity is the closure object.
    template <class F, class = std::enable_if_t<!std::is_convertible_v<F, R (*)(A...)> &&
                                                !std::is_same_v<std::decay_t<F>, Delegate> &&
                                                std::is_invocable_r_v<R, F&, A...>>>
    Delegate(F&& callable) {
        auto holder = std::make_shared<std::function<R(A...)>>(std::forward<F>(callable));
        target_ = holder.get();
        closure_ = std::move(holder);
        invoke_ = [](const Delegate& d, A... args) -> R {
            return (*static_cast<const std::function<R(A...)>*>(d.target_))(std::forward<A>(args)...);
        };
    }

    explicit operator bool() const { return invoke_ != nullptr; }

    R operator()(A... args) const { return invoke_(*this, std::forward<A>(args)...); }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        return a.invoke_ == b.invoke_ && a.target_ == b.target_ && a.key_ == b.key_;
    }
    friend bool operator!=(const Delegate& a, const Delegate& b) { return !(a == b); }

    // The target object, or nullptr for a free function.
    const void* Target() const { return target_; }

    std::size_t Hash() const {
        std::size_t h = std::hash<const void*>{}(target_);
        for (unsigned char c : key_) h = h * 131 + c;
        return h;
    }

    struct Hasher {
        std::size_t operator()(const Delegate& d) const { return d.Hash(); }
    };

private:
    static constexpr std::size_t kKeySize = 2 * sizeof(void*);

    template <class P>
    void Store(const P& p) {
        static_assert(sizeof(P) <= kKeySize, "function pointer too large");
        std::memcpy(key_.data(), &p, sizeof(P));
    }

    template <class T, class M>
    void Bind(T* target, M method) {
        if (target == nullptr || method == nullptr) return;
        Store(method);
        target_ = target;
        invoke_ = [](const Delegate& d, A... args) -> R {
            M m;
            std::memcpy(&m, d.key_.data(), sizeof(M));
            T* t = static_cast<T*>(const_cast<void*>(d.target_));
            return (t->*m)(std::forward<A>(args)...);
        };
    }

    const void* target_ = nullptr;
    std::array<unsigned char, kKeySize> key_{};
    R (*invoke_)(const Delegate&, A...) = nullptr;
    std::shared_ptr<void> closure_;
};
