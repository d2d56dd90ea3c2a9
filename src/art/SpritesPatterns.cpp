// The colour-blind aid's overlays: one quiet pattern per block colour, drawn over a block so
// that no two colours tell apart by hue alone. Each is a dark, translucent ink with a faint
// light edge, so it reads on the pale blocks of the light themes and the rich ones of the dark.
#include <cmath>
#include <string>
#include <vector>

#include "art/Painters.h"
#include "art/Sdf.h"

namespace art {

namespace {

constexpr int kSize = 128;
/// The patterns stay inside the block's face (its bevel and rounded corners stay clean).
constexpr float kInset = 18;
constexpr float kFaceRadius = 14;
constexpr Color kInk{0.05f, 0.05f, 0.1f, 0.34f};
constexpr Color kEdge{1, 1, 1, 0.22f};

float Face(Vector2 p) {
    const float half = kSize / 2.0f - kInset;
    return sdf::RoundRect(p, {kSize / 2.0f, kSize / 2.0f}, {half, half}, kFaceRadius);
}

/// Inks `shape` within the face, with its light edge one pixel up and left.
template <class Shape>
void Ink(Canvas& cv, Shape shape) {
    cv.Fill([&](Vector2 p) { return sdf::Intersect(shape(p + Vector2{1.2f, 1.2f}), Face(p)); }, kEdge);
    cv.Fill([&](Vector2 p) { return sdf::Intersect(shape(p), Face(p)); }, kInk);
}

/// Distance to the nearest of parallel lines `pitch` apart, across direction `n` (unit).
float Lines(Vector2 p, Vector2 n, float pitch, float width) {
    const float t = p.x * n.x + p.y * n.y;
    const float m = t - pitch * std::round(t / pitch);
    return std::fabs(m) - width / 2;
}

void Stripes(Canvas& cv) {
    const float k = 0.70710678f;
    Ink(cv, [&](Vector2 p) { return Lines(p, {k, -k}, 22, 6); });
}

void Dots(Canvas& cv) {
    Ink(cv, [](Vector2 p) {
        const float pitch = 23, r = 5.5f;
        const Vector2 c{kSize / 2.0f + pitch * std::round((p.x - kSize / 2.0f) / pitch),
                        kSize / 2.0f + pitch * std::round((p.y - kSize / 2.0f) / pitch)};
        return sdf::Circle(p, c, r);
    });
}

void CrossHatch(Canvas& cv) {
    const float k = 0.70710678f;
    Ink(cv, [&](Vector2 p) { return sdf::Union(Lines(p, {k, k}, 20, 3.2f), Lines(p, {k, -k}, 20, 3.2f)); });
}

void Rings(Canvas& cv) {
    const Vector2 c{kSize / 2.0f, kSize / 2.0f};
    Ink(cv, [&](Vector2 p) {
        const float d = sdf::Length(p - c);
        if (d > 42) return d - 42;
        const float m = d - 14 * std::round(d / 14);
        return std::fabs(m) - 2.6f;
    });
}

void Chevrons(Canvas& cv) {
    Ink(cv, [](Vector2 p) {
        // A V every 24 pixels down the face.
        const float x = std::fabs(p.x - kSize / 2.0f) * 0.8f;
        const float t = p.y - x;
        const float m = t - 24 * std::round(t / 24);
        return std::fabs(m) * 0.78f - 2.8f;
    });
}

void Grid(Canvas& cv) {
    Ink(cv, [](Vector2 p) {
        const Vector2 q = p - Vector2{kSize / 2.0f + 9, kSize / 2.0f + 9};
        return sdf::Union(Lines(q, {1, 0}, 18, 3), Lines(q, {0, 1}, 18, 3));
    });
}

void Diamonds(Canvas& cv) {
    Ink(cv, [](Vector2 p) {
        const float pitch = 30;
        const Vector2 q = p - Vector2{kSize / 2.0f, kSize / 2.0f};
        const Vector2 c{pitch * std::round(q.x / pitch), pitch * std::round(q.y / pitch)};
        const Vector2 d = q - c;
        return (std::fabs(d.x) + std::fabs(d.y)) * 0.7071f - 6.5f;
    });
}

void Bars(Canvas& cv) {
    Ink(cv, [](Vector2 p) { return Lines(p - Vector2{0, kSize / 2.0f}, {0, 1}, 20, 6); });
}

}  // namespace

const std::vector<std::string>& PatternSpriteNames() {
    static const std::vector<std::string> names{"pattern-stripes",  "pattern-dots",     "pattern-crosshatch",
                                                "pattern-rings",    "pattern-chevrons", "pattern-grid",
                                                "pattern-diamonds", "pattern-bars"};
    return names;
}

void AddPatternSprites(SpriteMap& out) {
    using Painter = void (*)(Canvas&);
    const Painter painters[] = {Stripes, Dots, CrossHatch, Rings, Chevrons, Grid, Diamonds, Bars};
    const auto& names = PatternSpriteNames();
    for (size_t i = 0; i < names.size(); ++i) {
        Canvas cv(kSize, kSize);
        painters[i](cv);
        Put(out, names[i], cv);
    }
}

}  // namespace art
