#pragma once

#include "engine/core/MonoBehaviour.h"

// A component the SDK's sample scene carried; it has no fields and does nothing.
class SDKTestDemo : public engine::MonoBehaviour {};
