#pragma once
// Shakes and punches: the value travels a path of offsets from where it was when the tween
// started, one straight segment after another, and ends exactly back there.
#include <functional>
#include <vector>

#include "engine/Math.h"
#include "engine/tween/Tweener.h"

namespace engine::tween {

class ShakeTweener final : public Tweener {
public:
    using Getter = std::function<Vector3()>;
    using Setter = std::function<void(Vector3)>;

    /// A path tween of the value behind `getter`/`setter`; `offsets` are the segment ends
    /// after the start, the last one zero.
    ShakeTweener(Getter getter, Setter setter, std::vector<Vector3> offsets, float duration, bool snapping);

    /// Offsets of a shake: about vibrato × duration segments, each to a point at `strength`
    /// (fading towards 0 when `fadeOut`) on the far side of the last one, turned by up to
    /// ±randomness degrees; the last segment comes home. Draws from engine::Random.
    static std::vector<Vector3> ShakePath(float duration, Vector3 strength, int vibrato, float randomness,
                                          bool fadeOut);
    /// Offsets of a punch: out to `punch`, back past the start by `elasticity` of it, and so
    /// on with fading swings, home at the end.
    static std::vector<Vector3> PunchPath(float duration, Vector3 punch, int vibrato, float elasticity);

    /// The path, as offsets from the start value.
    const std::vector<Vector3>& offsets() const { return offsets_; }

protected:
    void Startup() override { start_ = getter_(); }
    void Render(double e, int loop, bool fire) override;

private:
    Getter getter_;
    Setter setter_;
    std::vector<Vector3> offsets_;
    Vector3 start_{};
    bool snapping_ = false;
};

}  // namespace engine::tween
