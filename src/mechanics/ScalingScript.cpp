/*
 * Loops a two-part scale tween on its own transform while enabled; OnDisable kills the tween
 * before resetting the scale, so no later tween step can overwrite the reset.
 */
#include "mechanics/ScalingScript.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tween.h"

using namespace engine;

void ScalingScript::OnEnable() {
    Transform* t = transform();
    pulse_ = tween::NewSequence(t)
                 .Append(tween::Scale(t, Vector3{kPeakScale, kPeakScale, 1}, kHalfPeriod))
                 .Append(tween::Scale(t, Vector3{1, 1, 1}, kHalfPeriod))
                 .SetLoops(-1);
}

void ScalingScript::OnDisable() {
    pulse_.Kill();
    pulse_ = {};
    if (Transform* t = transform()) t->SetLocalScale(Vector3::one());
}
