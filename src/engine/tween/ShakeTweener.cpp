/*
 * Builds and plays paths of offsets around a starting value. The static builders work out all
 * segment ends beforehand, with a zero as the last one, and the tweener interpolates between them
 * by eased progress. Each frame writes the start value plus the current offset as an absolute
 * value, so other changes made to the same value meanwhile are overwritten. Random numbers are
 * drawn only while a shake path is built, so a looping shake repeats the same path.
 */
#include "engine/tween/ShakeTweener.h"

#include <algorithm>
#include <cmath>

#include "engine/Random.h"

namespace engine::tween {

namespace {

// At least two, one segment out and one home; this also keeps the n - 1 used as a divisor by the
// path builders above zero. Vibrato 10 over 0.5 s gives 5, over 0.1 s it gives 1, raised to 2.
int SegmentCount(float duration, int vibrato) {
    return std::max(2, static_cast<int>(std::lround(static_cast<double>(vibrato) * duration)));
}

/// Which of the three axes the strength moves.
std::vector<int> ActiveAxes(Vector3 s) {
    std::vector<int> axes;
    if (s.x != 0) axes.push_back(0);
    if (s.y != 0) axes.push_back(1);
    if (s.z != 0) axes.push_back(2);
    return axes;
}

float& Axis(Vector3& v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }

Vector3 Normalised(Vector3 v) {
    const float m = v.Magnitude();
    // A vector too short to have a direction becomes the x axis, which avoids a division by almost
    // zero.
    return m > 1e-6f ? v / m : Vector3{1, 0, 0};
}

float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Uniform over the sphere: equal slices of z cover equal areas, so z and the turn around it can be
// drawn independently. The max keeps rounding from putting a negative number under the root.
Vector3 RandomUnit() {
    const float z = Random::Range(-1.0f, 1.0f);
    const float phi = Random::Range(0.0f, 2 * kPi);
    const float r = std::sqrt(std::max(0.0f, 1 - z * z));
    return {r * std::cos(phi), r * std::sin(phi), z};
}

/// Unit directions of successive shake segments: each on the far side of the previous one,
/// turned by a random angle within ±randomness (in the plane of two axes, or in space).
class DirectionWalk {
public:
    DirectionWalk(std::vector<int> axes, float randomness) : axes_(std::move(axes)), randomness_(randomness) {}

    // The number of moving axes selects the method; with none the result is the zero vector. A
    // single axis only flips its sign, so randomness has no effect there.
    Vector3 Next() {
        Vector3 d{};
        if (axes_.size() == 1) {
            sign_ = first_ ? (Random::value() < 0.5f ? -1.0f : 1.0f) : -sign_;
            Axis(d, axes_[0]) = sign_;
        } else if (axes_.size() == 2) {
            // In degrees and never wrapped, as sine and cosine repeat anyway. After 30 with
            // randomness 90, the next angle lies between -240 and -60.
            angle_ = first_ ? Random::Range(0.0f, 360.0f) : angle_ - 180 + Random::Range(-randomness_, randomness_);
            Axis(d, axes_[0]) = std::cos(angle_ * kDeg2Rad);
            Axis(d, axes_[1]) = std::sin(angle_ * kDeg2Rad);
        } else if (axes_.size() == 3) {
            dir_ = first_ ? RandomUnit() : Turn(-dir_);
            d = dir_;
        }
        first_ = false;
        return d;
    }

private:
    Vector3 Turn(Vector3 from) const {
        // A random axis across `from`, and a random angle towards it.
        Vector3 across = RandomUnit();
        // Removes the part along `from`, which must have unit length for this to leave a
        // perpendicular vector.
        across = across - from * Dot(across, from);
        across = Normalised(across);
        const float a = Random::Range(-randomness_, randomness_) * kDeg2Rad;
        return Normalised(from * std::cos(a) + across * std::sin(a));
    }

    std::vector<int> axes_;
    float randomness_;
    bool first_ = true;
    float sign_ = 1;
    float angle_ = 0;
    Vector3 dir_{};
};

}  // namespace

ShakeTweener::ShakeTweener(Getter getter, Setter setter, std::vector<Vector3> offsets, float duration, bool snapping)
    : Tweener(duration), getter_(std::move(getter)), setter_(std::move(setter)), offsets_(std::move(offsets)),
      snapping_(snapping) {
    // Render reads the last offset and subtracts 1 from the size, so the path may not be empty.
    if (offsets_.empty()) offsets_.push_back({});
    ease_ = Ease::Linear;  // evenly paced segments
}

std::vector<Vector3> ShakeTweener::ShakePath(float duration, Vector3 strength, int vibrato, float randomness,
                                             bool fadeOut) {
    const int n = SegmentCount(duration, vibrato);
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    DirectionWalk walk(ActiveAxes(strength), randomness);
    std::vector<Vector3> path;
    path.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n - 1; ++i) {
        // Five segments give fades of 1, 0.75, 0.5 and 0.25, and then the zero that is added after
        // the loop.
        const float fade = fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(n - 1) : 1;
        path.push_back(walk.Next().Scale(strength) * fade);
    }
    path.push_back({});
    return path;
}

std::vector<Vector3> ShakeTweener::PunchPath(float duration, Vector3 punch, int vibrato, float elasticity) {
    const int n = SegmentCount(duration, vibrato);
    elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    std::vector<Vector3> path;
    path.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n - 1; ++i) {
        const float fade = 1 - static_cast<float>(i) / static_cast<float>(n - 1);
        // Even segments swing out and odd ones swing back. Punch 10 with elasticity 0.5 and five
        // segments gives 10, -3.75, 5, -1.25, 0; elasticity 0 only returns to the start between
        // swings.
        path.push_back(punch * (fade * (i % 2 == 0 ? 1.0f : -elasticity)));
    }
    path.push_back({});
    return path;
}

void ShakeTweener::Render(double e, int, bool) {
    const double n = static_cast<double>(offsets_.size());
    const double at = std::clamp(e, 0.0, 1.0) * n;
    // Progress 1 would index one past the end, so it stays in the last segment with f = 1. With
    // five segments, progress 0.5 gives 2.5: halfway between the ends of the second and third.
    const size_t seg = std::min(static_cast<size_t>(at), offsets_.size() - 1);
    const float f = static_cast<float>(at - static_cast<double>(seg));
    const Vector3 from = seg == 0 ? Vector3{} : offsets_[seg - 1];
    Vector3 offset = f >= 1.0f ? offsets_[seg] : Vector3::Lerp(from, offsets_[seg], f);
    if (e >= 1.0) offset = offsets_.back();
    // Rounds the offset and not the sum, so a fractional start value keeps its fraction.
    if (snapping_) offset = {std::round(offset.x), std::round(offset.y), std::round(offset.z)};
    setter_(start_ + offset);
}

}  // namespace engine::tween
