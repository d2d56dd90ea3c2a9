#pragma once
// Signed distance functions in pixel units (negative inside). Every sprite is drawn from
// these: coverage taken from the distance gives clean anti-aliased edges at any size, and
// the same distance drives strokes, bevels, soft shadows and glows.
#include <algorithm>
#include <cmath>
#include <span>

#include "engine/Math.h"

namespace art::sdf {

using engine::Vector2;

/// Dot product.
inline float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
/// Euclidean length.
inline float Length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

/// Disc of radius `r` around `c`.
inline float Circle(Vector2 p, Vector2 c, float r) { return Length(p - c) - r; }

/// Axis-aligned rectangle centred on `c` with half extents `half` and corner radius `r`.
inline float RoundRect(Vector2 p, Vector2 c, Vector2 half, float r) {
    float qx = std::fabs(p.x - c.x) - half.x + r;
    float qy = std::fabs(p.y - c.y) - half.y + r;
    float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

/// Capsule around the segment a-b with radius `r` (a stroke with round caps).
inline float Segment(Vector2 p, Vector2 a, Vector2 b, float r) {
    Vector2 pa = p - a, ba = b - a;
    float len2 = Dot(ba, ba);
    float h = len2 > 0 ? std::clamp(Dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
    return Length(pa - ba * h) - r;
}

/// Ellipse centred on `c` with radii `rad` (a close approximation, exact on the axes).
inline float Ellipse(Vector2 p, Vector2 c, Vector2 rad) {
    Vector2 q{(p.x - c.x) / rad.x, (p.y - c.y) / rad.y};
    float k0 = Length(q);
    Vector2 q2{q.x / rad.x, q.y / rad.y};
    float k1 = Length(q2);
    return k1 > 1e-6f ? k0 * (k0 - 1.0f) / k1 : -std::min(rad.x, rad.y);
}

/// Any simple polygon (either winding); exact distance, sign by crossing count.
inline float Polygon(Vector2 p, std::span<const Vector2> v) {
    float d = Dot(p - v[0], p - v[0]);
    bool inside = false;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        Vector2 e = v[j] - v[i], w = p - v[i];
        float h = std::clamp(Dot(w, e) / Dot(e, e), 0.0f, 1.0f);
        Vector2 b = w - e * h;
        d = std::min(d, Dot(b, b));
        bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y;
        float cross = e.x * w.y - e.y * w.x;
        if ((c1 && c2 && cross > 0) || (!c1 && !c2 && cross < 0)) inside = !inside;
    }
    return inside ? -std::sqrt(d) : std::sqrt(d);
}

/// Union of two shapes.
inline float Union(float a, float b) { return std::min(a, b); }
/// Intersection of two shapes.
inline float Intersect(float a, float b) { return std::max(a, b); }
/// Shape `a` with shape `b` cut out of it.
inline float Subtract(float a, float b) { return std::max(a, -b); }
/// Union that blends the two shapes together over `k` pixels, for organic joins.
inline float SmoothUnion(float a, float b, float k) {
    float h = std::clamp(0.5f + 0.5f * (b - a) / k, 0.0f, 1.0f);
    return b + (a - b) * h - k * h * (1.0f - h);
}
/// Turns a filled shape into an outline of width `w` centred on its edge.
inline float Outline(float d, float w) { return std::fabs(d) - w * 0.5f; }

/// Rotates `p` by `angle` radians around `c` (rotating a shape the other way).
inline Vector2 Rotate(Vector2 p, Vector2 c, float angle) {
    float s = std::sin(angle), co = std::cos(angle);
    Vector2 q = p - c;
    return {c.x + q.x * co + q.y * s, c.y - q.x * s + q.y * co};
}

}  // namespace art::sdf
