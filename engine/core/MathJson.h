#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

// JSON forms of the math types: vectors and colours as arrays ([x, y], [x, y, z], [r, g, b, a]); a colour
// may also be "#RRGGBB" or "#RRGGBBAA"; a rect is [x, y, width, height].
namespace engine {

void to_json(nlohmann::json& j, const Vector2& v);
void from_json(const nlohmann::json& j, Vector2& v);
void to_json(nlohmann::json& j, const Vector3& v);
void from_json(const nlohmann::json& j, Vector3& v);
void to_json(nlohmann::json& j, const Color& c);
void from_json(const nlohmann::json& j, Color& c);
void to_json(nlohmann::json& j, const Rect& r);
void from_json(const nlohmann::json& j, Rect& r);

}  // namespace engine
