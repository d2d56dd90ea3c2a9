#pragma once
// Creating interface tweens from an explicit start value; otherwise as TSTweenExtentions.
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

class TSTweenManager {
public:
    /// Tweens x of the anchored position from `from` to `to` over `time` seconds.
    static TSFloatTweener* AnchorX(engine::RectTransform* target, float from, float to, float time);
    /// Tweens y of the anchored position from `from` to `to` over `time` seconds.
    static TSFloatTweener* AnchorY(engine::RectTransform* target, float from, float to, float time);
    /// Tweens z of the three-dimensional anchored position from `from` to `to` over `time` seconds.
    static TSFloatTweener* AnchorZ(engine::RectTransform* target, float from, float to, float time);
    /// Tweens the anchored position from `from` to `to` over `time` seconds.
    static TSVector2Tweener* AnchoredPosition(engine::RectTransform* target, engine::Vector2 from, engine::Vector2 to,
                                              float time);
    /// Tweens the three-dimensional anchored position from `from` to `to` over `time` seconds.
    static TSVector3Tweener* AnchoredPosition3D(engine::RectTransform* target, engine::Vector3 from,
                                                engine::Vector3 to, float time);

    /// Tweens x of the world position from `from` to `to` over `time` seconds.
    static TSFloatTweener* PositionX(engine::Transform* target, float from, float to, float time);
    /// Tweens x of the local position from `from` to `to` over `time` seconds.
    static TSFloatTweener* LocalPositionX(engine::Transform* target, float from, float to, float time);
    /// Tweens y of the world position from `from` to `to` over `time` seconds.
    static TSFloatTweener* PositionY(engine::Transform* target, float from, float to, float time);
    /// Tweens y of the local position from `from` to `to` over `time` seconds.
    static TSFloatTweener* LocalPositionY(engine::Transform* target, float from, float to, float time);
    /// Tweens z of the world position from `from` to `to` over `time` seconds.
    static TSFloatTweener* PositionZ(engine::Transform* target, float from, float to, float time);
    /// Tweens z of the local position from `from` to `to` over `time` seconds.
    static TSFloatTweener* LocalPositionZ(engine::Transform* target, float from, float to, float time);
    /// Tweens the world position from `from` to `to` over `time` seconds.
    static TSVector3Tweener* Position(engine::Transform* target, engine::Vector3 from, engine::Vector3 to, float time);
    /// Tweens the local position from `from` to `to` over `time` seconds.
    static TSVector3Tweener* LocalPosition(engine::Transform* target, engine::Vector3 from, engine::Vector3 to,
                                           float time);

    /// Tweens the local x angle (degrees) from `from` to `to` over `time` seconds.
    static TSFloatTweener* LocalRotationToX(engine::Transform* target, float from, float to, float time);
    /// Tweens the local y angle (degrees) from `from` to `to` over `time` seconds.
    static TSFloatTweener* LocalRotationToY(engine::Transform* target, float from, float to, float time);
    /// Tweens the local angle about the screen axis (degrees) from `from` to `to` over `time` seconds.
    static TSFloatTweener* LocalRotationToZ(engine::Transform* target, float from, float to, float time);
    /// Tweens all three local Euler angles (degrees) from `from` to `to` over `time` seconds.
    static TSVector3Tweener* LocalRotationTo(engine::Transform* target, engine::Vector3 from, engine::Vector3 to,
                                             float time);

    /// Tweens x of the local scale from `from` to `to` over `time` seconds.
    static TSFloatTweener* LocalScaleX(engine::Transform* target, float from, float to, float time);
    /// Tweens x of an interface element's local scale from `from` to `to` over `time` seconds.
    static TSFloatTweener* LocalScaleX(engine::RectTransform* target, float from, float to, float time);
    /// Tweens y of the local scale from `from` to `to` over `time` seconds.
    static TSFloatTweener* LocalScaleY(engine::Transform* target, float from, float to, float time);
    /// Tweens z of the local scale from `from` to `to` over `time` seconds.
    static TSFloatTweener* LocalScaleZ(engine::Transform* target, float from, float to, float time);
    /// Tweens the local scale from `from` to `to` over `time` seconds.
    static TSVector3Tweener* LocalScale(engine::Transform* target, engine::Vector3 from, engine::Vector3 to,
                                        float time);

    /// Tweens a sprite's alpha from `from` to `to` over `time` seconds.
    static TSSpriteAlpha* SetAlpha(engine::SpriteRenderer* target, float from, float to, float time);
    /// Tweens an image's alpha from `from` to `to` over `time` seconds.
    static TSImageAlpha* SetAlpha(engine::Image* target, float from, float to, float time);
    /// Tweens a label's alpha from `from` to `to` over `time` seconds.
    static TSTextAlpha* SetAlpha(engine::Text* target, float from, float to, float time);
    /// Tweens an opacity group's alpha from `from` to `to` over `time` seconds.
    static TSCanvasGroupAlpha* SetAlpha(engine::CanvasGroup* target, float from, float to, float time);
    /// Tweens a sprite's whole colour from `from` to `to` over `time` seconds.
    static TSSpriteColor* SetColor(engine::SpriteRenderer* target, engine::Color from, engine::Color to, float time);
    /// Tweens an image's whole colour from `from` to `to` over `time` seconds.
    static TSImageColor* SetColor(engine::Image* target, engine::Color from, engine::Color to, float time);
    /// Tweens a label's whole colour from `from` to `to` over `time` seconds.
    static TSTextColor* SetColor(engine::Text* target, engine::Color from, engine::Color to, float time);
    /// Tweens an image's fill amount from `from` to `to` over `time` seconds.
    static TSImageFillAmount* FillAmount(engine::Image* target, float from, float to, float time);
};

}  // namespace Tessel::UITween
