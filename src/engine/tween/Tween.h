#pragma once
// The tweening library: animations of positions, scales, rotations, colours and fill amounts,
// shakes and punches, and sequences of them. Each creation function binds the tween to its
// target (the tween dies silently once the target is destroyed), starts it with the
// manager's next update and returns its handle.
//
//   tween::LocalMove(shape->transform(), {0, 0, 0}, 0.25f);          // the default ease, OutQuad
//   tween::Fade(image, 0, 0.3f).SetDelay(0.1f).OnComplete([this] { Hide(); });
//   tween::ShakePosition(transform(), 1, 10).OnComplete([] { GamePlay::ResetAllBocks(); });
//
// A tween reads its start value when its delay is over; a tween made during a frame starts
// on the manager's update in that frame, its time counted from then.
#include <functional>
#include <string>

#include "engine/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Object;
class Transform;
class RectTransform;
class Image;
class Text;
class SpriteRenderer;
class CanvasGroup;
}  // namespace engine

namespace engine::tween {

// Positions.
/// World position.
TweenHandle Move(Transform* target, Vector3 to, float duration);
TweenHandle MoveX(Transform* target, float to, float duration);
TweenHandle MoveY(Transform* target, float to, float duration);
TweenHandle LocalMove(Transform* target, Vector3 to, float duration);
TweenHandle LocalMoveX(Transform* target, float to, float duration);
TweenHandle LocalMoveY(Transform* target, float to, float duration);
/// Anchored position of an interface element.
TweenHandle AnchorPos(RectTransform* target, Vector2 to, float duration);
TweenHandle AnchorPosX(RectTransform* target, float to, float duration);
TweenHandle AnchorPosY(RectTransform* target, float to, float duration);

// Scales and rotations (Euler angles in degrees, interpolated as they are).
TweenHandle Scale(Transform* target, Vector3 to, float duration);
/// The same scale on all three axes.
TweenHandle Scale(Transform* target, float to, float duration);
TweenHandle ScaleX(Transform* target, float to, float duration);
TweenHandle ScaleY(Transform* target, float to, float duration);
/// Local x and y angles and the world angle about the screen axis.
TweenHandle Rotate(Transform* target, Vector3 eulerTo, float duration);
TweenHandle LocalRotate(Transform* target, Vector3 eulerTo, float duration);

// Colours (Fade changes the alpha alone).
TweenHandle Fade(Image* target, float alpha, float duration);
TweenHandle Fade(Text* target, float alpha, float duration);
TweenHandle Fade(SpriteRenderer* target, float alpha, float duration);
TweenHandle Fade(CanvasGroup* target, float alpha, float duration);
TweenHandle Color(Image* target, engine::Color to, float duration);
TweenHandle Color(Text* target, engine::Color to, float duration);
TweenHandle Color(SpriteRenderer* target, engine::Color to, float duration);
TweenHandle FillAmount(Image* target, float to, float duration);

// Shakes: vibrato segments a second, each to a random point at `strength` across from the
// last, turned by up to ±randomness degrees, fading out unless told not to; the target ends
// where it started. A float strength shakes in the x–y plane (rotation: about the screen axis).
TweenHandle ShakePosition(Transform* target, float duration, float strength = 1, int vibrato = 10,
                          float randomness = 90, bool snapping = false, bool fadeOut = true);
TweenHandle ShakePosition(Transform* target, float duration, Vector3 strength, int vibrato = 10,
                          float randomness = 90, bool snapping = false, bool fadeOut = true);
TweenHandle ShakeAnchorPos(RectTransform* target, float duration, float strength = 100, int vibrato = 10,
                           float randomness = 90, bool snapping = false, bool fadeOut = true);
TweenHandle ShakeAnchorPos(RectTransform* target, float duration, Vector2 strength, int vibrato = 10,
                           float randomness = 90, bool snapping = false, bool fadeOut = true);
TweenHandle ShakeScale(Transform* target, float duration, float strength = 1, int vibrato = 10,
                       float randomness = 90, bool fadeOut = true);
TweenHandle ShakeScale(Transform* target, float duration, Vector3 strength, int vibrato = 10,
                       float randomness = 90, bool fadeOut = true);
TweenHandle ShakeRotation(Transform* target, float duration, float strength = 90, int vibrato = 10,
                          float randomness = 90, bool fadeOut = true);
TweenHandle ShakeRotation(Transform* target, float duration, Vector3 strength, int vibrato = 10,
                          float randomness = 90, bool fadeOut = true);

// Punches: out towards `punch` and back, swinging past the start by `elasticity` (0 to 1).
TweenHandle PunchScale(Transform* target, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
TweenHandle PunchPosition(Transform* target, Vector3 punch, float duration, int vibrato = 10,
                          float elasticity = 1, bool snapping = false);
TweenHandle PunchRotation(Transform* target, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);

// Any value. `target` is the object whose life the tween follows: the getter and setter must
// only touch what lives as long as it (null binds the tween to nothing).
TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration,
               Object* target);
TweenHandle To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 to, float duration,
               Object* target);
TweenHandle To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 to, float duration,
               Object* target);
TweenHandle To(std::function<engine::Color()> getter, std::function<void(engine::Color)> setter, engine::Color to,
               float duration, Object* target);
/// A number from `from` to `to`, handed to `setter` on every update.
TweenHandle Float(Object* owner, float from, float to, float duration, std::function<void(float)> setter);

/// An empty sequence bound to `target`, playing from the manager's next update.
Sequence NewSequence(Object* target);

// The running tweens.
/// Kills the tweens bound to `target` (a GameObject also stands for its components); returns how many.
int Kill(const Object* target, bool complete = false);
/// Kills the tweens with this id; returns how many.
int Kill(const std::string& id, bool complete = false);
/// Kills every tween; returns how many.
int KillAll(bool complete = false);
/// Pauses the tweens bound to `target`; returns how many.
int Pause(const Object* target);
/// Plays the paused tweens bound to `target`; returns how many.
int Play(const Object* target);
/// Whether a live tween is bound to `target`.
bool IsTweening(const Object* target);

}  // namespace engine::tween
