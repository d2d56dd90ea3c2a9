/*
 * Starts interface tweens between two values the caller supplies, one static method per target
 * kind and property. Each method checks the target, then hands the pointer, a property tag and the
 * unchanged `from`, `to` and `time` to a start template in `detail`, whose result goes back to the
 * caller. Transform properties go through StartTransformTween, where a few shared tweener classes
 * are told apart by the AnimationType; sprites, images, labels and opacity groups go through
 * StartTargetTween with a component class of their own. Nothing is stored here between calls.
 */
#include "utils/tween/TSTweenManager.h"

#include "engine/RectTransform.h"
#include "utils/tween/TSTweenStart.h"

namespace Tessel::UITween {

TSFloatTweener* TSTweenManager::AnchorX(engine::RectTransform* target, float from, float to, float time) {
    // The test comes before the start call, so a missing target starts no tween and yields
    // nullptr. Setters chained on that result would run on a null pointer, so a caller whose
    // target may be absent must test the result before chaining.
    if (detail::Missing(target, "AnchorX")) return nullptr;
    // The tag is all that separates this call from the other float tweens: AnchorY with the
    // AnchorX tag would still compile and drive the wrong axis. Keep the method name, the label
    // given to Missing and the tag in step by hand.
    return detail::StartTransformTween<TSFloatTweener>(target, AnimationType::AnchorX, from, to, time);
}

TSFloatTweener* TSTweenManager::AnchorY(engine::RectTransform* target, float from, float to, float time) {
    if (detail::Missing(target, "AnchorY")) return nullptr;
    return detail::StartTransformTween<TSFloatTweener>(target, AnimationType::AnchorY, from, to, time);
}

// Depth has its own float tween because the Vector2 ends of AnchoredPosition cannot carry a z
// value.
TSFloatTweener* TSTweenManager::AnchorZ(engine::RectTransform* target, float from, float to, float time) {
    if (detail::Missing(target, "AnchorZ")) return nullptr;
    return detail::StartTransformTween<TSFloatTweener>(target, AnimationType::AnchorZ, from, to, time);
}

TSVector2Tweener* TSTweenManager::AnchoredPosition(engine::RectTransform* target, engine::Vector2 from,
                                                   engine::Vector2 to, float time) {
    if (detail::Missing(target, "AnchoredPosition")) return nullptr;
    // The tweener class has to match the type of the ends: Vector2 here, Vector3 for the
    // three-dimensional form below, float for a single axis.
    return detail::StartTransformTween<TSVector2Tweener>(target, AnimationType::AnchoredPosition, from, to, time);
}

TSVector3Tweener* TSTweenManager::AnchoredPosition3D(engine::RectTransform* target, engine::Vector3 from,
                                                     engine::Vector3 to, float time) {
    if (detail::Missing(target, "AnchoredPosition3D")) return nullptr;
    return detail::StartTransformTween<TSVector3Tweener>(target, AnimationType::AnchoredPosition3D, from, to, time);
}

// World and local variants take the same arguments and return the same class, so the compiler
// cannot catch a mix-up; `from` and `to` must be given in the space the method name states.
TSFloatTweener* TSTweenManager::PositionX(engine::Transform* target, float from, float to, float time) {
    if (detail::Missing(target, "PositionX")) return nullptr;
    return detail::StartTransformTween<TSFloatTweener>(target, AnimationType::PositionX, from, to, time);
}

TSFloatTweener* TSTweenManager::LocalPositionX(engine::Transform* target, float from, float to, float time) {
    if (detail::Missing(target, "LocalPositionX")) return nullptr;
    return detail::StartTransformTween<TSFloatTweener>(target, AnimationType::LocalPositionX, from, to, time);
}

TSFloatTweener* TSTweenManager::PositionY(engine::Transform* target, float from, float to, float time) {
    if (detail::Missing(target, "PositionY")) return nullptr;
    return detail::StartTransformTween<TSFloatTweener>(target, AnimationType::PositionY, from, to, time);
}

TSFloatTweener* TSTweenManager::LocalPositionY(engine::Transform* target, float from, float to, float time) {
    if (detail::Missing(target, "LocalPositionY")) return nullptr;
    return detail::StartTransformTween<TSFloatTweener>(target, AnimationType::LocalPositionY, from, to, time);
}

TSFloatTweener* TSTweenManager::PositionZ(engine::Transform* target, float from, float to, float time) {
    if (detail::Missing(target, "PositionZ")) return nullptr;
    return detail::StartTransformTween<TSFloatTweener>(target, AnimationType::PositionZ, from, to, time);
}

TSFloatTweener* TSTweenManager::LocalPositionZ(engine::Transform* target, float from, float to, float time) {
    if (detail::Missing(target, "LocalPositionZ")) return nullptr;
    return detail::StartTransformTween<TSFloatTweener>(target, AnimationType::LocalPositionZ, from, to, time);
}

// One tween carries all three axes, so they share a single duration, delay and ease. Axes that
// need different timing take separate PositionX, PositionY and PositionZ calls.
TSVector3Tweener* TSTweenManager::Position(engine::Transform* target, engine::Vector3 from, engine::Vector3 to,
                                           float time) {
    if (detail::Missing(target, "Position")) return nullptr;
    return detail::StartTransformTween<TSVector3Tweener>(target, AnimationType::Position, from, to, time);
}

TSVector3Tweener* TSTweenManager::LocalPosition(engine::Transform* target, engine::Vector3 from, engine::Vector3 to,
                                                float time) {
    if (detail::Missing(target, "LocalPosition")) return nullptr;
    return detail::StartTransformTween<TSVector3Tweener>(target, AnimationType::LocalPosition, from, to, time);
}

// Angles are passed on as given, with no wrapping or choice of the shorter way round at this
// point: a call with 350 and 10 hands over exactly 350 and 10, not 350 and 370.
TSFloatTweener* TSTweenManager::LocalRotationToX(engine::Transform* target, float from, float to, float time) {
    if (detail::Missing(target, "LocalRotationToX")) return nullptr;
    return detail::StartTransformTween<TSFloatTweener>(target, AnimationType::LocalRotationToX, from, to, time);
}

TSFloatTweener* TSTweenManager::LocalRotationToY(engine::Transform* target, float from, float to, float time) {
    if (detail::Missing(target, "LocalRotationToY")) return nullptr;
    return detail::StartTransformTween<TSFloatTweener>(target, AnimationType::LocalRotationToY, from, to, time);
}

TSFloatTweener* TSTweenManager::LocalRotationToZ(engine::Transform* target, float from, float to, float time) {
    if (detail::Missing(target, "LocalRotationToZ")) return nullptr;
    return detail::StartTransformTween<TSFloatTweener>(target, AnimationType::LocalRotationToZ, from, to, time);
}

// The vectors hold Euler angles in degrees, one per axis, not a quaternion.
TSVector3Tweener* TSTweenManager::LocalRotationTo(engine::Transform* target, engine::Vector3 from, engine::Vector3 to,
                                                  float time) {
    if (detail::Missing(target, "LocalRotationTo")) return nullptr;
    return detail::StartTransformTween<TSVector3Tweener>(target, AnimationType::LocalRotationTo, from, to, time);
}

TSFloatTweener* TSTweenManager::LocalScaleX(engine::Transform* target, float from, float to, float time) {
    if (detail::Missing(target, "LocalScaleX")) return nullptr;
    return detail::StartTransformTween<TSFloatTweener>(target, AnimationType::LocalScaleX, from, to, time);
}

// Differs from the overload above only in the pointer type, which the start template deduces from
// `target`. Both use the same tag, so a change to one belongs in the other too.
TSFloatTweener* TSTweenManager::LocalScaleX(engine::RectTransform* target, float from, float to, float time) {
    if (detail::Missing(target, "LocalScaleX")) return nullptr;
    return detail::StartTransformTween<TSFloatTweener>(target, AnimationType::LocalScaleX, from, to, time);
}

TSFloatTweener* TSTweenManager::LocalScaleY(engine::Transform* target, float from, float to, float time) {
    if (detail::Missing(target, "LocalScaleY")) return nullptr;
    return detail::StartTransformTween<TSFloatTweener>(target, AnimationType::LocalScaleY, from, to, time);
}

TSFloatTweener* TSTweenManager::LocalScaleZ(engine::Transform* target, float from, float to, float time) {
    if (detail::Missing(target, "LocalScaleZ")) return nullptr;
    return detail::StartTransformTween<TSFloatTweener>(target, AnimationType::LocalScaleZ, from, to, time);
}

// For uniform scaling all three components of each end must be filled in: growing from half to
// full size takes (0.5, 0.5, 0.5) and (1, 1, 1).
TSVector3Tweener* TSTweenManager::LocalScale(engine::Transform* target, engine::Vector3 from, engine::Vector3 to,
                                             float time) {
    if (detail::Missing(target, "LocalScale")) return nullptr;
    return detail::StartTransformTween<TSVector3Tweener>(target, AnimationType::LocalScale, from, to, time);
}

// The four SetAlpha overloads reverse the transform scheme: the tag stays Alpha and the component
// class named in the template argument follows the target type. A new target kind therefore needs
// its own class as well as an overload.
TSSpriteAlpha* TSTweenManager::SetAlpha(engine::SpriteRenderer* target, float from, float to, float time) {
    if (detail::Missing(target, "SetAlpha")) return nullptr;
    return detail::StartTargetTween<TSSpriteAlpha>(target, AnimationType::Alpha, from, to, time);
}

// Alpha is not clamped here, so an end of 1.5 is handed on as 1.5.
TSImageAlpha* TSTweenManager::SetAlpha(engine::Image* target, float from, float to, float time) {
    if (detail::Missing(target, "SetAlpha")) return nullptr;
    return detail::StartTargetTween<TSImageAlpha>(target, AnimationType::Alpha, from, to, time);
}

TSTextAlpha* TSTweenManager::SetAlpha(engine::Text* target, float from, float to, float time) {
    if (detail::Missing(target, "SetAlpha")) return nullptr;
    return detail::StartTargetTween<TSTextAlpha>(target, AnimationType::Alpha, from, to, time);
}

// All four overloads give Missing the same label, so the label alone does not tell which kind of
// target was absent.
TSCanvasGroupAlpha* TSTweenManager::SetAlpha(engine::CanvasGroup* target, float from, float to, float time) {
    if (detail::Missing(target, "SetAlpha")) return nullptr;
    return detail::StartTargetTween<TSCanvasGroupAlpha>(target, AnimationType::Alpha, from, to, time);
}

// Both ends are whole colours, not single channels; a fade that should leave the tint alone
// belongs to SetAlpha.
TSSpriteColor* TSTweenManager::SetColor(engine::SpriteRenderer* target, engine::Color from, engine::Color to,
                                        float time) {
    if (detail::Missing(target, "SetColor")) return nullptr;
    return detail::StartTargetTween<TSSpriteColor>(target, AnimationType::Color, from, to, time);
}

TSImageColor* TSTweenManager::SetColor(engine::Image* target, engine::Color from, engine::Color to, float time) {
    if (detail::Missing(target, "SetColor")) return nullptr;
    return detail::StartTargetTween<TSImageColor>(target, AnimationType::Color, from, to, time);
}

TSTextColor* TSTweenManager::SetColor(engine::Text* target, engine::Color from, engine::Color to, float time) {
    if (detail::Missing(target, "SetColor")) return nullptr;
    return detail::StartTargetTween<TSTextColor>(target, AnimationType::Color, from, to, time);
}

// Among these targets only images have this property, hence the single overload. The ends are not
// range-checked here, and `from` may exceed `to`: 1 to 0 describes an emptying image.
TSImageFillAmount* TSTweenManager::FillAmount(engine::Image* target, float from, float to, float time) {
    if (detail::Missing(target, "FillAmount")) return nullptr;
    return detail::StartTargetTween<TSImageFillAmount>(target, AnimationType::FillAmount, from, to, time);
}

}  // namespace Tessel::UITween
