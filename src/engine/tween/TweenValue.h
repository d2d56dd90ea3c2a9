#pragma once
// The arithmetic a value tween needs, for every kind of value it animates.
#include "engine/Math.h"

namespace engine::tween::detail {

/// Sum, for every kind of value.
inline float Add(float a, float b) { return a + b; }
inline Vector2 Add(Vector2 a, Vector2 b) { return a + b; }
inline Vector3 Add(Vector3 a, Vector3 b) { return a + b; }
inline engine::Color Add(engine::Color a, engine::Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

/// Difference, for every kind of value.
inline float Sub(float a, float b) { return a - b; }
inline Vector2 Sub(Vector2 a, Vector2 b) { return a - b; }
inline Vector3 Sub(Vector3 a, Vector3 b) { return a - b; }
inline engine::Color Sub(engine::Color a, engine::Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }

/// Product with a number, for every kind of value.
inline float Mul(float a, float s) { return a * s; }
inline Vector2 Mul(Vector2 a, float s) { return a * s; }
inline Vector3 Mul(Vector3 a, float s) { return a * s; }
inline engine::Color Mul(engine::Color a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }

/// a + (b − a)·t, unclamped (eases may overshoot), and exactly b at t = 1 so a finished
/// tween lands on its end value to the bit.
template <class T>
T Lerp(T a, T b, float t) {
    if (t == 1.0f) return b;
    return Add(a, Mul(Sub(b, a), t));
}

}  // namespace engine::tween::detail
