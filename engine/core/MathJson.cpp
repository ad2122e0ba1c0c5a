/*
 * Lets nlohmann::json convert the math types: it finds these overloads by argument-dependent
 * lookup, so get<Vector3>() works directly. Each array reader checks the shape first and then
 * fills missing trailing elements with fallbacks. Bad input leaves as an exception, which callers
 * have to catch.
 */
#include "engine/core/MathJson.h"

#include <stdexcept>
#include <string>

namespace engine {

namespace {
// The fallback covers only an index past the end; an element that is present but is a string or
// null still throws.
float At(const nlohmann::json& j, std::size_t i, float fallback) {
    return i < j.size() ? j.at(i).get<float>() : fallback;
}
void RequireArray(const nlohmann::json& j, std::size_t minSize, const char* what) {
    // Only the minimum is checked, so extra elements are accepted and ignored.
    if (!j.is_array() || j.size() < minSize)
        throw std::invalid_argument(std::string(what) + " must be an array of at least " +
                                    std::to_string(minSize) + " numbers");
}
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    throw std::invalid_argument("bad hex digit in colour");
}
}  // namespace

void to_json(nlohmann::json& j, const Vector2& v) {
    j = nlohmann::json::array({v.x, v.y});
}
void from_json(const nlohmann::json& j, Vector2& v) {
    RequireArray(j, 2, "Vector2");
    v = {At(j, 0, 0), At(j, 1, 0)};
}
void to_json(nlohmann::json& j, const Vector3& v) {
    j = nlohmann::json::array({v.x, v.y, v.z});
}
void from_json(const nlohmann::json& j, Vector3& v) {
    // Two numbers are enough: [3, 4] reads as (3, 4, 0).
    RequireArray(j, 2, "Vector3");
    v = {At(j, 0, 0), At(j, 1, 0), At(j, 2, 0)};
}
void to_json(nlohmann::json& j, const Color& c) {
    j = nlohmann::json::array({c.r, c.g, c.b, c.a});
}
void from_json(const nlohmann::json& j, Color& c) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') throw std::invalid_argument("bad colour " + s);
        auto byte = [&](std::size_t i) {
            // Two hex digits make one channel: "80" is 8 * 16 + 0 = 128, and 128 / 255 is about
            // 0.502.
            return static_cast<float>(Hex(s[i]) * 16 + Hex(s[i + 1])) / 255.0f;
        };
        c = {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
        return;
    }
    // Alpha may be left out and is then 1, so [1, 0, 0] is opaque red.
    RequireArray(j, 3, "Color");
    c = {At(j, 0, 1), At(j, 1, 1), At(j, 2, 1), At(j, 3, 1)};
}
void to_json(nlohmann::json& j, const Rect& r) {
    j = nlohmann::json::array({r.x, r.y, r.width, r.height});
}
void from_json(const nlohmann::json& j, Rect& r) {
    RequireArray(j, 4, "Rect");
    r = {At(j, 0, 0), At(j, 1, 0), At(j, 2, 0), At(j, 3, 0)};
}

}  // namespace engine
