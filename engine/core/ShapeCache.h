#pragma once

#include <cstdint>
#include <utility>

#include "engine/core/Engine.h"

namespace engine {

// A value found by looking round the scene, looked up again only after the scene's shape changed
// (Engine::sceneRevision). A copy starts with nothing found: what it held belongs to the original.
template <class T>
class ShapeCache {
public:
    ShapeCache() = default;
    ShapeCache(const ShapeCache&) {}
    ShapeCache& operator=(const ShapeCache&) {
        revision_ = 0;
        return *this;
    }

    // The value, with `find(value)` run first when the shape changed since the last time.
    template <class F>
    T& Get(F&& find) {
        const std::uint64_t revision = Engine::Instance().sceneRevision();
        if (revision_ != revision) {
            std::forward<F>(find)(value_);
            revision_ = revision;
        }
        return value_;
    }

private:
    std::uint64_t revision_ = 0;
    T value_{};
};

}  // namespace engine
