#pragma once

#include <cmath>
#include <numbers>

#include "engine/core/Math.h"

namespace engine {

// A turn about z, a scale and a move, in doubles: x' = a x + c y + tx, y' = b x + d y + ty,
// z' = sz z + tz.
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, sz = 1, tz = 0;

    // Scale, then turn by euler.z degrees, then move to p.
    static Affine Local(Vector3 p, Vector3 euler, Vector3 s) {
        const double r = static_cast<double>(euler.z) * std::numbers::pi / 180.0;
        const double cs = std::cos(r), sn = std::sin(r);
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, p.x, p.y, s.z, p.z};
    }
    // This after `l`.
    Affine operator*(const Affine& l) const {
        return {a * l.a + c * l.b,        b * l.a + d * l.b,        a * l.c + c * l.d, b * l.c + d * l.d,
                a * l.tx + c * l.ty + tx, b * l.tx + d * l.ty + ty, sz * l.sz,         sz * l.tz + tz};
    }
    Vector3 Apply(Vector3 p) const {
        return {static_cast<float>(a * p.x + c * p.y + tx), static_cast<float>(b * p.x + d * p.y + ty),
                static_cast<float>(sz * p.z + tz)};
    }
    // The point that Apply takes to `w`; 0 along an axis the map flattens.
    Vector3 ApplyInverse(Vector3 w) const {
        const double det = a * d - b * c;
        const double x = w.x - tx, y = w.y - ty;
        const double ix = det != 0 ? (d * x - c * y) / det : 0;
        const double iy = det != 0 ? (-b * x + a * y) / det : 0;
        const double iz = sz != 0 ? (w.z - tz) / sz : 0;
        return {static_cast<float>(ix), static_cast<float>(iy), static_cast<float>(iz)};
    }
};

}  // namespace engine
