/*
 * Creates tweens for common properties and offers bulk control over running ones. Each factory
 * checks its target, wraps the property in a getter and a setter, and passes both through a small
 * helper to Register, which binds the tween to its target and gives it to the current
 * TweenManager. The caller receives only a weak handle. Failures are printed and yield an empty
 * handle, never an exception from here. The bulk calls go straight to the manager and answer 0 or
 * false when no runtime exists.
 */
#include "engine/tween/Tween.h"

#include <cstdio>
#include <memory>

#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/tween/SequenceTweener.h"
#include "engine/tween/ShakeTweener.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweener.h"
#include "engine/ui/Graphic.h"

namespace engine::tween {

namespace {

/// Hands a new tween to the manager, bound to `target`; an empty handle without a runtime.
std::weak_ptr<Tweener> Register(std::shared_ptr<Tweener> t, Object* target) {
    TweenManager* m = TweenManager::Current();
    if (!m) {
        std::fprintf(stderr, "tween: no runtime is running; the tween was dropped\n");
        return {};
    }
    // The target is bound before Add, so the manager never receives an unbound tween by mistake of
    // order.
    t->SetTarget(target);
    // Taken before the move below, which leaves `t` empty. Being weak, it lets a handle outlive
    // its tween without keeping it in memory.
    std::weak_ptr<Tweener> weak = t;
    m->Add(std::move(t));
    return weak;
}

// For bad arguments other than a missing target; the empty handle lets the caller's chain compile
// and run on.
TweenHandle Refused(const char* why) {
    std::fprintf(stderr, "tween: %s; nothing was tweened\n", why);
    return {};
}

// True means the caller must return at once, before it builds closures that would dereference the
// null pointer.
bool Missing(const void* target, const char* what) {
    if (target) return false;
    std::fprintf(stderr, "tween: %s of no target; nothing was tweened\n", what);
    return true;
}

template <class T>
TweenHandle Value(Object* target, std::function<T()> get, std::function<void(T)> set, T to, float duration) {
    // The getter is only stored here, not called, so making a tween does not read the property. T
    // cannot be deduced from a lambda through std::function, which is why callers name it
    // explicitly.
    auto tween = std::make_shared<ValueTweener<T>>(std::move(get), std::move(set), to, duration);
    return TweenHandle(Register(std::move(tween), target));
}

// Every shake and punch comes through here as a Vector3 path that is already complete; only the
// property and the path differ between them.
TweenHandle Shake(Object* target, std::function<Vector3()> get, std::function<void(Vector3)> set,
                  std::vector<Vector3> path, float duration, bool snapping) {
    return TweenHandle(
        Register(std::make_shared<ShakeTweener>(std::move(get), std::move(set), std::move(path), duration, snapping),
                 target));
}

// Setters that change one component and keep the others as they are at that moment.
template <class V>
V WithX(V v, float x) {
    v.x = x;
    return v;
}
template <class V>
V WithY(V v, float y) {
    v.y = y;
    return v;
}

}  // namespace

// The closures keep a raw pointer to the transform. Passing the same pointer as the target is what
// ties the tween to the object's life, so the two must always be the same object.
TweenHandle Move(Transform* t, Vector3 to, float duration) {
    if (Missing(t, "a move")) return {};
    return Value<Vector3>(t, [t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); }, to, duration);
}

// The setter reads the position again on every write, so this can run beside MoveY on one
// transform. A Move running at the same time writes all three components and would compete with
// both.
TweenHandle MoveX(Transform* t, float to, float duration) {
    if (Missing(t, "a move")) return {};
    return Value<float>(t, [t] { return t->position().x; }, [t](float x) { t->SetPosition(WithX(t->position(), x)); },
                        to, duration);
}

TweenHandle MoveY(Transform* t, float to, float duration) {
    if (Missing(t, "a move")) return {};
    return Value<float>(t, [t] { return t->position().y; }, [t](float y) { t->SetPosition(WithY(t->position(), y)); },
                        to, duration);
}

// Works in the parent's space: the tween keeps its meaning while the parent moves, whereas Move
// aims at a fixed world position.
TweenHandle LocalMove(Transform* t, Vector3 to, float duration) {
    if (Missing(t, "a move")) return {};
    return Value<Vector3>(t, [t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, to,
                          duration);
}

TweenHandle LocalMoveX(Transform* t, float to, float duration) {
    if (Missing(t, "a move")) return {};
    return Value<float>(t, [t] { return t->localPosition().x; },
                        [t](float x) { t->SetLocalPosition(WithX(t->localPosition(), x)); }, to, duration);
}

TweenHandle LocalMoveY(Transform* t, float to, float duration) {
    if (Missing(t, "a move")) return {};
    return Value<float>(t, [t] { return t->localPosition().y; },
                        [t](float y) { t->SetLocalPosition(WithY(t->localPosition(), y)); }, to, duration);
}

// Reads and writes the anchored position, not the local position, so the goal is in the units of
// the rect's anchoring.
TweenHandle AnchorPos(RectTransform* t, Vector2 to, float duration) {
    if (Missing(t, "an anchored move")) return {};
    return Value<Vector2>(t, [t] { return t->anchoredPosition(); }, [t](Vector2 v) { t->SetAnchoredPosition(v); }, to,
                          duration);
}

// Keeps the current y on each write, so a separate tween can drive y meanwhile.
TweenHandle AnchorPosX(RectTransform* t, float to, float duration) {
    if (Missing(t, "an anchored move")) return {};
    return Value<float>(t, [t] { return t->anchoredPosition().x; },
                        [t](float x) { t->SetAnchoredPosition(WithX(t->anchoredPosition(), x)); }, to, duration);
}

TweenHandle AnchorPosY(RectTransform* t, float to, float duration) {
    if (Missing(t, "an anchored move")) return {};
    return Value<float>(t, [t] { return t->anchoredPosition().y; },
                        [t](float y) { t->SetAnchoredPosition(WithY(t->anchoredPosition(), y)); }, to, duration);
}

// The goal is the absolute local scale, not a factor on the present one: from 2, a goal of 3 ends
// at 3 and not at 6.
TweenHandle Scale(Transform* t, Vector3 to, float duration) {
    if (Missing(t, "a scale")) return {};
    return Value<Vector3>(t, [t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, to, duration);
}

// Sets z as well, unlike the single-number ShakeScale, which leaves z still. The null check is
// made by the overload it calls.
TweenHandle Scale(Transform* t, float to, float duration) { return Scale(t, Vector3{to, to, to}, duration); }

// Leaves y and z to other tweens, which allows squash and stretch with ScaleX and ScaleY at once.
TweenHandle ScaleX(Transform* t, float to, float duration) {
    if (Missing(t, "a scale")) return {};
    return Value<float>(t, [t] { return t->localScale().x; },
                        [t](float x) { t->SetLocalScale(WithX(t->localScale(), x)); }, to, duration);
}

TweenHandle ScaleY(Transform* t, float to, float duration) {
    if (Missing(t, "a scale")) return {};
    return Value<float>(t, [t] { return t->localScale().y; },
                        [t](float y) { t->SetLocalScale(WithY(t->localScale(), y)); }, to, duration);
}

// Mixed spaces: x and y are local Euler angles, while z is the rotation in the world. A goal of z
// = 90 therefore means 90 in the world however the parent is turned; LocalRotate is the one that
// is local on all axes.
TweenHandle Rotate(Transform* t, Vector3 to, float duration) {
    if (Missing(t, "a rotation")) return {};
    auto get = [t] {
        const Vector3 e = t->localEulerAngles();
        // Must deliver the same mix of spaces that the setter takes, or the tween would start with
        // a jump in z.
        return Vector3{e.x, e.y, t->worldRotationZ()};
    };
    auto set = [t](Vector3 v) {
        // The local angles can only be set as a triple, so the current local z is passed back
        // unchanged; the world z of this step follows in the next call.
        t->SetLocalEulerAngles({v.x, v.y, t->localEulerAngles().z});
        t->SetWorldRotationZ(v.z);
    };
    return Value<Vector3>(t, get, set, to, duration);
}

// Uses the same Vector3 tweener as a position, and nothing here tells it that the components are
// angles.
TweenHandle LocalRotate(Transform* t, Vector3 to, float duration) {
    if (Missing(t, "a rotation")) return {};
    return Value<Vector3>(t, [t] { return t->localEulerAngles(); }, [t](Vector3 v) { t->SetLocalEulerAngles(v); }, to,
                          duration);
}

namespace {
// One body for every class with a public `color` member. It writes only the alpha channel, so red,
// green and blue may be changed by others while the fade runs.
template <class G>
TweenHandle FadeColor(G* g, float alpha, float duration) {
    if (Missing(g, "a fade")) return {};
    return Value<float>(g, [g] { return g->color.a; }, [g](float a) { g->color.a = a; }, alpha, duration);
}
// Writes all four channels, alpha included. A fade running on the same object therefore competes
// with it, and the later write in a frame wins. The type is spelled engine::Color because plain
// Color names the functions of this namespace.
template <class G>
TweenHandle TweenColor(G* g, engine::Color to, float duration) {
    if (Missing(g, "a colour tween")) return {};
    return Value<engine::Color>(g, [g] { return g->color; }, [g](engine::Color c) { g->color = c; }, to, duration);
}
}  // namespace

TweenHandle Fade(Image* target, float alpha, float duration) { return FadeColor(target, alpha, duration); }
TweenHandle Fade(Text* target, float alpha, float duration) { return FadeColor(target, alpha, duration); }
TweenHandle Fade(SpriteRenderer* target, float alpha, float duration) { return FadeColor(target, alpha, duration); }

// Drives the group's own alpha and leaves the colours of the graphics in it untouched.
TweenHandle Fade(CanvasGroup* g, float alpha, float duration) {
    if (Missing(g, "a fade")) return {};
    return Value<float>(g, [g] { return g->alpha; }, [g](float a) { g->alpha = a; }, alpha, duration);
}

TweenHandle Color(Image* target, engine::Color to, float duration) { return TweenColor(target, to, duration); }
TweenHandle Color(Text* target, engine::Color to, float duration) { return TweenColor(target, to, duration); }
TweenHandle Color(SpriteRenderer* target, engine::Color to, float duration) { return TweenColor(target, to, duration); }

// The goal is passed on as given, with no clamping here.
TweenHandle FillAmount(Image* g, float to, float duration) {
    if (Missing(g, "a fill")) return {};
    return Value<float>(g, [g] { return g->fillAmount; }, [g](float v) { g->fillAmount = v; }, to, duration);
}

// A single strength moves x and y only. The zero in z also selects the two-axis walk, so
// directions turn within the plane.
TweenHandle ShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness, bool snapping,
                          bool fadeOut) {
    return ShakePosition(t, duration, Vector3{strength, strength, 0}, vibrato, randomness, snapping, fadeOut);
}

// The offsets apply to the local position, so the shake rides along with a moving parent. The path
// is drawn during this call, which means two shakes with equal arguments still take different
// paths.
TweenHandle ShakePosition(Transform* t, float duration, Vector3 strength, int vibrato, float randomness, bool snapping,
                          bool fadeOut) {
    if (Missing(t, "a shake")) return {};
    return Shake(t, [t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); },
                 ShakeTweener::ShakePath(duration, strength, vibrato, randomness, fadeOut), duration, snapping);
}

// Passes a two-component strength on, and the overload below checks the target.
TweenHandle ShakeAnchorPos(RectTransform* t, float duration, float strength, int vibrato, float randomness,
                           bool snapping, bool fadeOut) {
    return ShakeAnchorPos(t, duration, Vector2{strength, strength}, vibrato, randomness, snapping, fadeOut);
}

TweenHandle ShakeAnchorPos(RectTransform* t, float duration, Vector2 strength, int vibrato, float randomness,
                           bool snapping, bool fadeOut) {
    // The shake tweener works in Vector3 alone, so the anchored position is widened on reading and
    // cut back to x and y on writing.
    if (Missing(t, "a shake")) return {};
    return Shake(t, [t] { return Vector3(t->anchoredPosition()); },
                 [t](Vector3 v) { t->SetAnchoredPosition(v.xy()); },
                 ShakeTweener::ShakePath(duration, Vector3(strength), vibrato, randomness, fadeOut), duration,
                 snapping);
}

// Shakes width and height by the same strength but not by the same offset, since each direction
// splits it differently between x and y.
TweenHandle ShakeScale(Transform* t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    return ShakeScale(t, duration, Vector3{strength, strength, 0}, vibrato, randomness, fadeOut);
}

TweenHandle ShakeScale(Transform* t, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    if (Missing(t, "a shake")) return {};
    // Snapping is always off for scales: offsets are usually below one, and a strength of 0.3
    // would round to no movement at all.
    return Shake(t, [t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); },
                 ShakeTweener::ShakePath(duration, strength, vibrato, randomness, fadeOut), duration, false);
}

// Only z has strength, so the path just alternates in sign and randomness changes nothing.
// Strength 10 with vibrato 10 over 0.5 s and a fade swings by 10, 7.5, 5 and 2.5 degrees on
// alternating sides, then returns.
TweenHandle ShakeRotation(Transform* t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    return ShakeRotation(t, duration, Vector3{0, 0, strength}, vibrato, randomness, fadeOut);
}

// With strength on several axes the walk treats the Euler angles as a point in space and moves
// that point about; it does not compose rotations.
TweenHandle ShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    if (Missing(t, "a shake")) return {};
    return Shake(t, [t] { return t->localEulerAngles(); }, [t](Vector3 v) { t->SetLocalEulerAngles(v); },
                 ShakeTweener::ShakePath(duration, strength, vibrato, randomness, fadeOut), duration, false);
}

// The punch is added to the scale and does not multiply it. From scale 1, a punch of 0.2 with
// elasticity 1 and five segments passes 1.2, 0.85, 1.1 and 0.95 before it is back at 1.
TweenHandle PunchScale(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    if (Missing(t, "a punch")) return {};
    return Shake(t, [t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); },
                 ShakeTweener::PunchPath(duration, punch, vibrato, elasticity), duration, false);
}

// No random numbers are involved, so equal arguments always give the same path. Snapping rounds
// the offsets to whole units, which can flatten the last small swings to nothing.
TweenHandle PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity, bool snapping) {
    if (Missing(t, "a punch")) return {};
    return Shake(t, [t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); },
                 ShakeTweener::PunchPath(duration, punch, vibrato, elasticity), duration, snapping);
}

// Offsets are added to the local Euler angles from the tween's start, and the last one is zero, so
// the object ends at the angles it had then.
TweenHandle PunchRotation(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    if (Missing(t, "a punch")) return {};
    return Shake(t, [t] { return t->localEulerAngles(); }, [t](Vector3 v) { t->SetLocalEulerAngles(v); },
                 ShakeTweener::PunchPath(duration, punch, vibrato, elasticity), duration, false);
}

// An empty std::function would throw when called, so both are checked now instead of in the middle
// of an update. The target may be null here, unlike in the property tweens; such a tween cannot be
// reached by the calls below that take a target. Whatever the functions capture must live as long
// as the tween.
TweenHandle To(std::function<float()> get, std::function<void(float)> set, float to, float duration, Object* target) {
    if (!get || !set) return Refused("a value tween needs a getter and a setter");
    return Value<float>(target, std::move(get), std::move(set), to, duration);
}

TweenHandle To(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 to, float duration,
               Object* target) {
    if (!get || !set) return Refused("a value tween needs a getter and a setter");
    return Value<Vector2>(target, std::move(get), std::move(set), to, duration);
}

TweenHandle To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 to, float duration,
               Object* target) {
    if (!get || !set) return Refused("a value tween needs a getter and a setter");
    return Value<Vector3>(target, std::move(get), std::move(set), to, duration);
}

TweenHandle To(std::function<engine::Color()> get, std::function<void(engine::Color)> set, engine::Color to,
               float duration, Object* target) {
    if (!get || !set) return Refused("a value tween needs a getter and a setter");
    return Value<engine::Color>(target, std::move(get), std::move(set), to, duration);
}

// The getter returns the captured `from`, so the start does not depend on when it is read. The
// setter is the only output: nothing else stores the current number.
TweenHandle Float(Object* owner, float from, float to, float duration, std::function<void(float)> setter) {
    if (!setter) return Refused("a number tween needs a setter");
    return Value<float>(owner, [from] { return from; }, std::move(setter), to, duration);
}

// Registered like any other tween and empty at first; the caller fills it through the handle.
// Without a runtime the handle is empty, and the building calls on it then do nothing.
Sequence NewSequence(Object* target) { return Sequence(Register(std::make_shared<SequenceTweener>(), target)); }

int Kill(const Object* target, bool complete) {
    TweenManager* m = TweenManager::Current();
    // The condition covers both tests, so a null target yields 0 and never reaches the manager,
    // where it could be taken for tweens bound to nothing.
    return m && target ? m->Kill(target, complete) : 0;
}

int Kill(const std::string& id, bool complete) {
    TweenManager* m = TweenManager::Current();
    // The id is handed on as it is, the empty string included.
    return m ? m->Kill(id, complete) : 0;
}

int KillAll(bool complete) {
    TweenManager* m = TweenManager::Current();
    // Needs no target, so it also covers tweens that were made without one.
    return m ? m->KillAll(complete) : 0;
}

int Pause(const Object* target) {
    TweenManager* m = TweenManager::Current();
    // Unlike creating a tween, the bulk calls print nothing without a runtime, so they can be used
    // during shutdown without noise.
    return m && target ? m->Pause(target) : 0;
}

int Play(const Object* target) {
    TweenManager* m = TweenManager::Current();
    return m && target ? m->Play(target) : 0;
}

bool IsTweening(const Object* target) {
    TweenManager* m = TweenManager::Current();
    // False for a null target too, even if tweens without a target are running.
    return m && target && m->IsTweening(target);
}

}  // namespace engine::tween
