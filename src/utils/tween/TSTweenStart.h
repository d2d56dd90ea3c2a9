#pragma once
// How the creation functions set a tween up: add the component to the target's object,
// fill it in and start it.
#include <cstdio>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "utils/tween/AnimationType.h"

namespace Tessel::UITween::detail {

/// Reports a creation without a target; true when `target` is missing.
inline bool Missing(const void* target, const char* what) {
    if (target) return false;
    std::fprintf(stderr, "UITween: %s has no target; nothing was tweened\n", what);
    return true;
}

/// A transform tween of `t` from `from` to `to`, started.
template <class Tween, class Value>
Tween* StartTransformTween(engine::Transform* t, AnimationType type, Value from, Value to, float time) {
    auto* tween = t->gameObject()->template AddComponent<Tween>();
    tween->thisTransform = t;
    tween->animationType = type;
    tween->SetValues(from, to);
    tween->duration = time;
    tween->Play();
    return tween;
}

/// A stand-alone tween of `target` (an image, a sprite, a label, an opacity group), started.
template <class Tween, class Target, class Value>
Tween* StartTargetTween(Target* target, AnimationType type, Value from, Value to, float time) {
    auto* tween = target->gameObject()->template AddComponent<Tween>();
    tween->SetTarget(target);
    tween->animationType = type;
    tween->SetValues(from, to);
    tween->duration = time;
    tween->Play();
    return tween;
}

}  // namespace Tessel::UITween::detail
