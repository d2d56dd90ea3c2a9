#pragma once
// Creating interface tweens from the current value: each adds the tween component to the
// target's object, starts it (after the end of this frame) and returns it for chaining.
//
//   TSTweenExtentions::AnchorX(rt, 0, 0.5f)->SetDelay(0.3f)->SetEase(Ease::EaseOut);
#include "engine/Math.h"
#include "utils/tween/TSCanvasGroupAlpha.h"
#include "utils/tween/TSFloatTweener.h"
#include "utils/tween/TSImageAlpha.h"
#include "utils/tween/TSImageColor.h"
#include "utils/tween/TSImageFillAmount.h"
#include "utils/tween/TSSpriteAlpha.h"
#include "utils/tween/TSSpriteColor.h"
#include "utils/tween/TSTextAlpha.h"
#include "utils/tween/TSTextColor.h"
#include "utils/tween/TSVector2Tweener.h"
#include "utils/tween/TSVector3Tweener.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace Tessel::UITween {

class TSTweenExtentions {
public:
    /// Tweens x of the anchored position to `to` from the current value over `time` seconds.
    static TSFloatTweener* AnchorX(engine::RectTransform* target, float to, float time);
    /// Tweens y of the anchored position to `to` from the current value over `time` seconds.
    static TSFloatTweener* AnchorY(engine::RectTransform* target, float to, float time);
    /// Tweens z of the three-dimensional anchored position to `to` from the current value over `time` seconds.
    static TSFloatTweener* AnchorZ(engine::RectTransform* target, float to, float time);
    /// Tweens the anchored position to `to` from the current value over `time` seconds.
    static TSVector2Tweener* AnchoredPosition(engine::RectTransform* target, engine::Vector2 to, float time);
    /// Tweens the three-dimensional anchored position to `to` from the current value over `time` seconds.
    static TSVector3Tweener* AnchoredPosition3D(engine::RectTransform* target, engine::Vector3 to, float time);

    /// Tweens x of the world position to `to` from the current value over `time` seconds.
    static TSFloatTweener* PositionX(engine::Transform* target, float to, float time);
    /// Tweens x of the local position to `to` from the current value over `time` seconds.
    static TSFloatTweener* LocalPositionX(engine::Transform* target, float to, float time);
    /// Tweens y of the world position to `to` from the current value over `time` seconds.
    static TSFloatTweener* PositionY(engine::Transform* target, float to, float time);
    /// Tweens y of the local position to `to` from the current value over `time` seconds.
    static TSFloatTweener* LocalPositionY(engine::Transform* target, float to, float time);
    /// Tweens z of the world position to `to` from the current value over `time` seconds.
    static TSFloatTweener* PositionZ(engine::Transform* target, float to, float time);
    /// Tweens z of the local position to `to` from the current value over `time` seconds.
    static TSFloatTweener* LocalPositionZ(engine::Transform* target, float to, float time);
    /// Tweens the world position to `to` from the current value over `time` seconds.
    static TSVector3Tweener* Position(engine::Transform* target, engine::Vector3 to, float time);
    /// Tweens the local position to `to` from the current value over `time` seconds.
    static TSVector3Tweener* LocalPosition(engine::Transform* target, engine::Vector3 to, float time);

    /// Tweens the local x angle (degrees) to `to` from the current value over `time` seconds.
    static TSFloatTweener* LocalRotationToX(engine::Transform* target, float to, float time);
    /// Tweens the local y angle (degrees) to `to` from the current value over `time` seconds.
    static TSFloatTweener* LocalRotationToY(engine::Transform* target, float to, float time);
    /// Tweens the local angle about the screen axis (degrees) to `to` from the current value over `time` seconds.
    static TSFloatTweener* LocalRotationToZ(engine::Transform* target, float to, float time);
    /// Tweens all three local Euler angles (degrees) to `to` from the current value over `time` seconds.
    static TSVector3Tweener* LocalRotationTo(engine::Transform* target, engine::Vector3 to, float time);

    /// Tweens x of the local scale to `to` from the current value over `time` seconds.
    static TSFloatTweener* LocalScaleX(engine::Transform* target, float to, float time);
    /// Tweens x of an interface element's local scale to `to` from the current value over `time` seconds.
    static TSFloatTweener* LocalScaleX(engine::RectTransform* target, float to, float time);
    /// Tweens y of the local scale to `to` from the current value over `time` seconds.
    static TSFloatTweener* LocalScaleY(engine::Transform* target, float to, float time);
    /// Tweens z of the local scale to `to` from the current value over `time` seconds.
    static TSFloatTweener* LocalScaleZ(engine::Transform* target, float to, float time);
    /// Tweens the local scale to `to` from the current value over `time` seconds.
    static TSVector3Tweener* LocalScale(engine::Transform* target, engine::Vector3 to, float time);

    /// Tweens a sprite's alpha to `to` from the current value over `time` seconds.
    static TSSpriteAlpha* SetAlpha(engine::SpriteRenderer* target, float to, float time);
    /// Tweens an image's alpha to `to` from the current value over `time` seconds.
    static TSImageAlpha* SetAlpha(engine::Image* target, float to, float time);
    /// Tweens a label's alpha to `to` from the current value over `time` seconds.
    static TSTextAlpha* SetAlpha(engine::Text* target, float to, float time);
    /// Tweens an opacity group's alpha to `to` from the current value over `time` seconds.
    static TSCanvasGroupAlpha* SetAlpha(engine::CanvasGroup* target, float to, float time);
    /// Tweens a sprite's whole colour to `to` from the current value over `time` seconds.
    static TSSpriteColor* SetColor(engine::SpriteRenderer* target, engine::Color to, float time);
    /// Tweens an image's whole colour to `to` from the current value over `time` seconds.
    static TSImageColor* SetColor(engine::Image* target, engine::Color to, float time);
    /// Tweens a label's whole colour to `to` from the current value over `time` seconds.
    static TSTextColor* SetColor(engine::Text* target, engine::Color to, float time);
    /// Tweens an image's fill amount to `to` from the current value over `time` seconds.
    static TSImageFillAmount* FillAmount(engine::Image* target, float to, float time);

    /// Pauses every tween of the transform.
    static void Pause(engine::Transform* target);
    /// Resumes every tween of the transform.
    static void Resume(engine::Transform* target);
    /// Pauses every tween of the image (alpha, colour, fill amount).
    static void Pause(engine::Image* target);
    /// Resumes every tween of the image (alpha, colour, fill amount).
    static void Resume(engine::Image* target);
    /// Pauses every tween of the sprite.
    static void Pause(engine::SpriteRenderer* target);
    /// Resumes every tween of the sprite.
    static void Resume(engine::SpriteRenderer* target);
    /// Pauses every tween of the opacity group.
    static void Pause(engine::CanvasGroup* target);
    /// Resumes every tween of the opacity group.
    static void Resume(engine::CanvasGroup* target);
};

}  // namespace Tessel::UITween
