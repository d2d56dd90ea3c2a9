/*
 * Starts tweens from a target's present state, so that callers give only the end value and the
 * time. Each creation function checks the target, reads the current value of the property and
 * hands start, end and time to the TSTweenManager function of the same name, whose tween it
 * returns. The Pause and Resume overloads work the other way round: they search the target's
 * object for tweens that animate that target and switch them through SetPaused.
 */
#include "utils/tween/TSTweenExtentions.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "utils/tween/TSTweenManager.h"
#include "utils/tween/TSTweenStart.h"

namespace Tessel::UITween {

// The start is read when this is called, not when motion begins. If x is 10 now and `to` is 50,
// the manager gets 10 and 50 even when a delay is set on the tween afterwards.
TSFloatTweener* TSTweenExtentions::AnchorX(engine::RectTransform* target, float to, float time) {
    // This check has to come before the target is read in the next line. The result is then null,
    // so a caller that chains setters must be sure of its target.
    if (detail::Missing(target, "AnchorX")) return nullptr;
    return TSTweenManager::AnchorX(target, target->anchoredPosition().x, to, time);
}

TSFloatTweener* TSTweenExtentions::AnchorY(engine::RectTransform* target, float to, float time) {
    if (detail::Missing(target, "AnchorY")) return nullptr;
    return TSTweenManager::AnchorY(target, target->anchoredPosition().y, to, time);
}

TSFloatTweener* TSTweenExtentions::AnchorZ(engine::RectTransform* target, float to, float time) {
    if (detail::Missing(target, "AnchorZ")) return nullptr;
    // Depth is taken from the 3D anchored position, since the Vector2 that AnchoredPosition uses
    // has no z.
    return TSTweenManager::AnchorZ(target, target->anchoredPosition3D().z, to, time);
}

TSVector2Tweener* TSTweenExtentions::AnchoredPosition(engine::RectTransform* target, engine::Vector2 to, float time) {
    if (detail::Missing(target, "AnchoredPosition")) return nullptr;
    // Start and end are both two-component values, so the tween leaves the rectangle's depth as it
    // is.
    return TSTweenManager::AnchoredPosition(target, target->anchoredPosition(), to, time);
}

TSVector3Tweener* TSTweenExtentions::AnchoredPosition3D(engine::RectTransform* target, engine::Vector3 to, float time) {
    if (detail::Missing(target, "AnchoredPosition3D")) return nullptr;
    return TSTweenManager::AnchoredPosition3D(target, target->anchoredPosition3D(), to, time);
}

TSFloatTweener* TSTweenExtentions::PositionX(engine::Transform* target, float to, float time) {
    if (detail::Missing(target, "PositionX")) return nullptr;
    // World position: the start must be in the same space as the property being animated, or the
    // first frame would jump. LocalPositionX reads the local one for the same reason.
    return TSTweenManager::PositionX(target, target->position().x, to, time);
}

TSFloatTweener* TSTweenExtentions::LocalPositionX(engine::Transform* target, float to, float time) {
    if (detail::Missing(target, "LocalPositionX")) return nullptr;
    return TSTweenManager::LocalPositionX(target, target->localPosition().x, to, time);
}

TSFloatTweener* TSTweenExtentions::PositionY(engine::Transform* target, float to, float time) {
    if (detail::Missing(target, "PositionY")) return nullptr;
    return TSTweenManager::PositionY(target, target->position().y, to, time);
}

TSFloatTweener* TSTweenExtentions::LocalPositionY(engine::Transform* target, float to, float time) {
    if (detail::Missing(target, "LocalPositionY")) return nullptr;
    return TSTweenManager::LocalPositionY(target, target->localPosition().y, to, time);
}

TSFloatTweener* TSTweenExtentions::PositionZ(engine::Transform* target, float to, float time) {
    if (detail::Missing(target, "PositionZ")) return nullptr;
    return TSTweenManager::PositionZ(target, target->position().z, to, time);
}

TSFloatTweener* TSTweenExtentions::LocalPositionZ(engine::Transform* target, float to, float time) {
    if (detail::Missing(target, "LocalPositionZ")) return nullptr;
    return TSTweenManager::LocalPositionZ(target, target->localPosition().z, to, time);
}

TSVector3Tweener* TSTweenExtentions::Position(engine::Transform* target, engine::Vector3 to, float time) {
    if (detail::Missing(target, "Position")) return nullptr;
    // All three axes are written on each frame of motion, so a change made to any of them
    // elsewhere is overwritten; the single-axis functions leave the other two free.
    return TSTweenManager::Position(target, target->position(), to, time);
}

TSVector3Tweener* TSTweenExtentions::LocalPosition(engine::Transform* target, engine::Vector3 to, float time) {
    if (detail::Missing(target, "LocalPosition")) return nullptr;
    return TSTweenManager::LocalPosition(target, target->localPosition(), to, time);
}

TSFloatTweener* TSTweenExtentions::LocalRotationToX(engine::Transform* target, float to, float time) {
    if (detail::Missing(target, "LocalRotationToX")) return nullptr;
    // Angles are passed on without wrapping. A current angle of 350 with `to` 10 gives the manager
    // 350 and 10, a difference of 340 degrees downwards rather than 20 upwards.
    return TSTweenManager::LocalRotationToX(target, target->localEulerAngles().x, to, time);
}

TSFloatTweener* TSTweenExtentions::LocalRotationToY(engine::Transform* target, float to, float time) {
    if (detail::Missing(target, "LocalRotationToY")) return nullptr;
    return TSTweenManager::LocalRotationToY(target, target->localEulerAngles().y, to, time);
}

TSFloatTweener* TSTweenExtentions::LocalRotationToZ(engine::Transform* target, float to, float time) {
    if (detail::Missing(target, "LocalRotationToZ")) return nullptr;
    return TSTweenManager::LocalRotationToZ(target, target->localEulerAngles().z, to, time);
}

TSVector3Tweener* TSTweenExtentions::LocalRotationTo(engine::Transform* target, engine::Vector3 to, float time) {
    if (detail::Missing(target, "LocalRotationTo")) return nullptr;
    // The three angles are taken as separate numbers, so the wrapping described for
    // LocalRotationToX concerns each axis on its own.
    return TSTweenManager::LocalRotationTo(target, target->localEulerAngles(), to, time);
}

TSFloatTweener* TSTweenExtentions::LocalScaleX(engine::Transform* target, float to, float time) {
    if (detail::Missing(target, "LocalScaleX")) return nullptr;
    return TSTweenManager::LocalScaleX(target, target->localScale().x, to, time);
}

// Same steps as the Transform overload, but the target stays a RectTransform in the call to the
// manager, which selects the manager's function by that type.
TSFloatTweener* TSTweenExtentions::LocalScaleX(engine::RectTransform* target, float to, float time) {
    if (detail::Missing(target, "LocalScaleX")) return nullptr;
    return TSTweenManager::LocalScaleX(target, target->localScale().x, to, time);
}

TSFloatTweener* TSTweenExtentions::LocalScaleY(engine::Transform* target, float to, float time) {
    if (detail::Missing(target, "LocalScaleY")) return nullptr;
    return TSTweenManager::LocalScaleY(target, target->localScale().y, to, time);
}

TSFloatTweener* TSTweenExtentions::LocalScaleZ(engine::Transform* target, float to, float time) {
    if (detail::Missing(target, "LocalScaleZ")) return nullptr;
    return TSTweenManager::LocalScaleZ(target, target->localScale().z, to, time);
}

TSVector3Tweener* TSTweenExtentions::LocalScale(engine::Transform* target, engine::Vector3 to, float time) {
    if (detail::Missing(target, "LocalScale")) return nullptr;
    // Takes a full vector, so a uniform change needs the same number three times, such as (1.2,
    // 1.2, 1.2).
    return TSTweenManager::LocalScale(target, target->localScale(), to, time);
}

TSSpriteAlpha* TSTweenExtentions::SetAlpha(engine::SpriteRenderer* target, float to, float time) {
    if (detail::Missing(target, "SetAlpha")) return nullptr;
    // Only alpha is interpolated, but TSAlphaTween writes a whole colour built from the one it
    // stored at set-up. A colour change made while the fade runs is therefore lost at the next
    // frame.
    return TSTweenManager::SetAlpha(target, target->color.a, to, time);
}

TSImageAlpha* TSTweenExtentions::SetAlpha(engine::Image* target, float to, float time) {
    if (detail::Missing(target, "SetAlpha")) return nullptr;
    // An alpha tween and a colour tween on the same image both write its colour, so when they
    // overlap the later write in a frame wins.
    return TSTweenManager::SetAlpha(target, target->color.a, to, time);
}

TSTextAlpha* TSTweenExtentions::SetAlpha(engine::Text* target, float to, float time) {
    if (detail::Missing(target, "SetAlpha")) return nullptr;
    return TSTweenManager::SetAlpha(target, target->color.a, to, time);
}

TSCanvasGroupAlpha* TSTweenExtentions::SetAlpha(engine::CanvasGroup* target, float to, float time) {
    if (detail::Missing(target, "SetAlpha")) return nullptr;
    // A group has an alpha of its own rather than a colour, so this fade does not disturb any
    // tint.
    return TSTweenManager::SetAlpha(target, target->alpha, to, time);
}

TSSpriteColor* TSTweenExtentions::SetColor(engine::SpriteRenderer* target, engine::Color to, float time) {
    if (detail::Missing(target, "SetColor")) return nullptr;
    // The start includes the present alpha, and so does `to`: a target colour with alpha 1 also
    // fades in a half-transparent sprite.
    return TSTweenManager::SetColor(target, target->color, to, time);
}

TSImageColor* TSTweenExtentions::SetColor(engine::Image* target, engine::Color to, float time) {
    if (detail::Missing(target, "SetColor")) return nullptr;
    return TSTweenManager::SetColor(target, target->color, to, time);
}

TSTextColor* TSTweenExtentions::SetColor(engine::Text* target, engine::Color to, float time) {
    if (detail::Missing(target, "SetColor")) return nullptr;
    return TSTweenManager::SetColor(target, target->color, to, time);
}

TSImageFillAmount* TSTweenExtentions::FillAmount(engine::Image* target, float to, float time) {
    if (detail::Missing(target, "FillAmount")) return nullptr;
    // Writes the fill amount and not the colour, so it can run together with a fade or tint of the
    // same image.
    return TSTweenManager::FillAmount(target, target->fillAmount, to, time);
}

namespace {

/// Pauses or resumes every tween on the target's object that animates the target.
void SetPaused(engine::Component* target, bool paused) {
    if (!target || !target->gameObject()) return;
    // Only the target's own object is searched; tweens on its parents or children keep running.
    for (TSTweenCore* tween : target->gameObject()->GetComponents<TSTweenCore>()) {
        // One object can carry both a move and a fade. Pausing its transform stops the move, while
        // the fade, whose target is the image, goes on.
        if (!tween->Animates(target)) continue;
        // A flag and not a count: one Resume undoes several Pauses. A tween paused during its
        // delay still lets the delay run out, but does not move until it is resumed.
        if (paused)
            tween->Pause();
        else
            tween->Resume();
    }
}

}  // namespace

// Reaches the position, rotation, scale and anchor tweens, which compare the target with their
// stored transform.
void TSTweenExtentions::Pause(engine::Transform* target) { SetPaused(target, true); }
void TSTweenExtentions::Resume(engine::Transform* target) { SetPaused(target, false); }

// Stops the alpha, colour and fill tweens of this image together, as they all have the image
// itself as target.
void TSTweenExtentions::Pause(engine::Image* target) { SetPaused(target, true); }
void TSTweenExtentions::Resume(engine::Image* target) { SetPaused(target, false); }

void TSTweenExtentions::Pause(engine::SpriteRenderer* target) { SetPaused(target, true); }
void TSTweenExtentions::Resume(engine::SpriteRenderer* target) { SetPaused(target, false); }

// Affects the group's own fade only; fades of single images on the same object have other targets.
void TSTweenExtentions::Pause(engine::CanvasGroup* target) { SetPaused(target, true); }
void TSTweenExtentions::Resume(engine::CanvasGroup* target) { SetPaused(target, false); }

}  // namespace Tessel::UITween
