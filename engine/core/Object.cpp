/*
 * Numbers objects from an atomic counter and clears their shared life flag on destruction.
 */
#include "engine/core/Object.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<int> nextId{1};
}

Object::Object() : id_(nextId.fetch_add(1)), life_(std::make_shared<Life>()) {}

Object::~Object() {
    life_->alive = false;
}

}  // namespace engine
