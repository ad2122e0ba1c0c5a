#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// The usual base of game scripts.
class MonoBehaviour : public Behaviour {};

}  // namespace engine
