/*
 * Two tweens run side by side towards opposite alphas, and the end of the second starts the next
 * pair in reverse, so the fade loops until OnDisable kills both. The turning is separate and runs
 * from Update.
 */
#include "mechanics/CubeShining.h"

#include "engine/Transform.h"
#include "engine/tween/Tween.h"

using namespace engine;

namespace {
/// Degrees turned per frame (a fixed amount, not scaled by frame time).
constexpr float kTurnPerFrame = -0.5f;

void Turn(Image* img) {
    if (!img) return;
    Vector3 e = img->transform()->localEulerAngles();
    e.z += kTurnPerFrame;
    // Keeps the angle from growing without end: -359.5 becomes -360 and is stored as 0.
    if (e.z <= -360) e.z += 360;
    img->transform()->SetLocalEulerAngles(e);
}
}  // namespace

void CubeShining::OnEnable() { FadeTo(true); }

void CubeShining::OnDisable() {
    if (shine1) tween::Kill(shine1.get());
    if (shine2) tween::Kill(shine2.get());
}

void CubeShining::FadeTo(bool secondShows) {
    if (!shine1 || !shine2) return;
    tween::Fade(shine1.get(), secondShows ? 0.0f : 1.0f, time);
    // The callback can outlive the component or its enabled state, so both are tested before the
    // next fade.
    Ref<CubeShining> self(this);
    tween::Fade(shine2.get(), secondShows ? 1.0f : 0.0f, time).OnComplete([self, secondShows] {
        if (self && self->isActiveAndEnabled()) self->FadeTo(!secondShows);
    });
}

void CubeShining::Update() {
    Turn(shine1.get());
    Turn(shine2.get());
}
