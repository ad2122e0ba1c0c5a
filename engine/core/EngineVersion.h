#pragma once

namespace engine {

// The engine's version text, as the runtime reports it.
inline constexpr const char* kEngineVersion = "shelter-engine 1.0";

}  // namespace engine
