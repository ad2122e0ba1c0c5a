/*
 * Small float value types for vectors, colours and rectangles, passed and returned by value. The
 * compound operators are built on the plain ones, and Distance on subtraction and magnitude.
 * Equality is the defaulted memberwise comparison, exact and without a tolerance.
 */
#pragma once

#include <cmath>

namespace engine {

struct Vector2 {
    float x = 0, y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // There is no check for zero: with IEEE floats, dividing by 0 gives infinities, or NaN for a
    // component that is 0 itself.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    // Results of arithmetic that differ by a rounding step compare unequal, and a vector holding
    // NaN is unequal even to itself.
    constexpr bool operator==(const Vector2&) const = default;
    float magnitude() const { return std::sqrt(x * x + y * y); }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    // t is not clamped, so values outside 0 to 1 extrapolate: from (0, 0) to (10, 20), t = 0.5
    // gives (5, 10) and t = 1.5 gives (15, 30).
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Being implicit, this lets a Vector2 go wherever a Vector3 is expected, with z set to 0.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: implicit like the engine it mirrors

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    constexpr bool operator==(const Vector3&) const = default;
    // Explicit because it drops z; the way back through the constructor gives z = 0, not the old
    // value.
    constexpr explicit operator Vector2() const { return {x, y}; }
    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    // Multiplies component by component, not as a dot or cross product: (1, 2, 3) and (2, 0, 4)
    // give (2, 0, 12).
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
};

struct Color {
    // A default colour is opaque white, unlike the vectors and Rect, which default to zeros.
    // Channels are not clamped to 0..1.
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
};

// Stored as the min corner plus a size, so changing x or y moves the whole rect and xMax and yMax
// follow.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
    // Edges at min are inside, edges at max are outside.
    constexpr bool Contains(Vector2 p) const {
        // The half-open test gives a shared edge to one rect only: with x = 0 and width = 10, a
        // point at 10 is outside and falls to a neighbour starting at 10. A zero or negative size
        // contains nothing.
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
