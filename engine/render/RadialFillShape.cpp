/*
 * Builds the outline of a pie-shaped fill and tests points against it. Fan picks a centre and a
 * start angle, then joins the point where the sweep starts, the corners it passes and the point
 * where it ends. It works with y up and flips the points last, so Contains expects them, and the
 * point it tests, with y down.
 */
#include "engine/render/RadialFillShape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Keeps rounding noise from counting as movement. At 180 degrees the sine comes out near 1e-16,
// and from corner (1,1) that would give a distance of 0 and leave the exit at the corner.
constexpr double kEps = 1e-6;

double Rad(double deg) {
    return deg * std::numbers::pi / 180.0;
}

// Where a ray from `c` (inside the unit square, y up) at `deg` leaves the square.
Vector2 Exit(Vector2 c, double deg) {
    const double dx = std::cos(Rad(deg)), dy = std::sin(Rad(deg));
    // Becomes the distance to the nearest side the ray heads for; sides it runs along or away from
    // are skipped.
    double t = 1e9;
    if (dx > kEps) t = std::min(t, (1.0 - c.x) / dx);
    if (dx < -kEps) t = std::min(t, -c.x / dx);
    if (dy > kEps) t = std::min(t, (1.0 - c.y) / dy);
    if (dy < -kEps) t = std::min(t, -c.y / dy);
    const double x = std::clamp(c.x + t * dx, 0.0, 1.0);
    const double y = std::clamp(c.y + t * dy, 0.0, 1.0);
    return Vector2(static_cast<float>(x), static_cast<float>(y));
}

}  // namespace

std::vector<Vector2> RadialFillShape::Fan(const RadialFill& fill) {
    if (!fill.active()) return {};
    const float amount = std::clamp(fill.amount, 0.0f, 1.0f);
    if (amount <= 0.0f) return {};
    // Wraps any origin into 0 to 3, negative ones too: -1 becomes 3.
    const int origin = ((fill.origin % 4) + 4) % 4;
    // Worked with y up and angles counter-clockwise; `low` is the clockwise end of the range.
    static constexpr double kLow[4] = {0.0, -90.0, 180.0, 90.0};
    static constexpr Vector2 kCorner[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    static constexpr Vector2 kEdge[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
    static constexpr double kStart360[4] = {-90.0, 0.0, 90.0, 180.0};
    Vector2 c;
    double start = 0.0;
    double range = 0.0;
    switch (fill.method) {
        case RadialFill::Method::Radial90:
            c = kCorner[origin];
            range = 90.0;
            // A clockwise fill starts at the upper end of the range and turns back towards `low`.
            start = fill.clockwise ? kLow[origin] + 90.0 : kLow[origin];
            break;
        case RadialFill::Method::Radial180:
            c = kEdge[origin];
            range = 180.0;
            start = fill.clockwise ? kLow[origin] + 180.0 : kLow[origin];
            break;
        case RadialFill::Method::Radial360:
            c = Vector2(0.5f, 0.5f);
            range = 360.0;
            start = kStart360[origin];
            break;
        case RadialFill::Method::None:
            return {};
    }
    const double sweep = range * static_cast<double>(amount);
    const double sign = fill.clockwise ? -1.0 : 1.0;

    struct Along {
        double t;
        Vector2 p;
    };
    std::vector<Along> corners;
    for (Vector2 k : kCorner) {
        const double dx = k.x - c.x, dy = k.y - c.y;
        // In a 90 degree fill the centre is itself a corner and has no direction from itself.
        if (std::abs(dx) < kEps && std::abs(dy) < kEps) continue;
        // Degrees turned from the start in the fill's own direction, brought into 0 to 360. For a
        // clockwise full-circle fill starting at -90, corner (0,0) lies at -135 and gets 45.
        double t = (std::atan2(dy, dx) * 180.0 / std::numbers::pi - start) * sign;
        t = std::fmod(t, 360.0);
        if (t < 0) t += 360.0;
        // Corners at either end of the sweep are left out, since the exit points already supply
        // them.
        if (t > kEps && t < sweep - kEps) corners.push_back({t, k});
    }
    std::sort(corners.begin(), corners.end(), [](const Along& a, const Along& b) { return a.t < b.t; });

    std::vector<Vector2> fan;
    fan.push_back(c);
    fan.push_back(Exit(c, start));
    for (const Along& a : corners) fan.push_back(a.p);
    fan.push_back(Exit(c, start + sign * sweep));
    // Example: Radial360, origin 0, clockwise, amount 0.5 ends as (0.5,0.5), (0.5,1), (0,1),
    // (0,0), (0.5,0), the left half.
    for (Vector2& p : fan) p.y = 1.0f - p.y;
    return fan;
}

bool RadialFillShape::Contains(const std::vector<Vector2>& fan, Vector2 p) {
    auto cross = [](Vector2 o, Vector2 a, Vector2 b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    // Tested triangle by triangle because a sweep over half a turn isn't convex. Fewer than three
    // points make no triangle.
    for (size_t i = 1; i + 1 < fan.size(); ++i) {
        Vector2 a = fan[0], b = fan[i], d = fan[i + 1];
        float c1 = cross(a, b, p), c2 = cross(b, d, p), c3 = cross(d, a, p);
        bool neg = c1 < 0 || c2 < 0 || c3 < 0;
        bool pos = c1 > 0 || c2 > 0 || c3 > 0;
        // Inside or on an edge when no two signs differ. All zeros mean a flat triangle, which
        // holds nothing.
        if (!(neg && pos) && (c1 != 0 || c2 != 0 || c3 != 0)) return true;
    }
    return false;
}

}  // namespace engine
