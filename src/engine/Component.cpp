/*
 * Connects a component to its object and scene: lookups go through the object, timed work goes to
 * the scene's scheduler with this component as owner, and SetEnabled drives the lifecycle
 * callbacks. Without an object, lookups give null or an empty name and scheduling calls do
 * nothing.
 */
#include "engine/Component.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace engine {

Component::~Component() {
    if (gameObject_ && gameObject_->scene()) gameObject_->scene()->ForgetComponent(this);
}

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

RectTransform* Component::rectTransform() const { return gameObject_ ? gameObject_->rectTransform() : nullptr; }

const std::string& Component::name() const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string none;
    return gameObject_ ? gameObject_->name : none;
}

bool Component::isActiveAndEnabled() const { return enableCalled_ && IsAlive(); }

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    if (!gameObject_ || !gameObject_->activeInHierarchy() || gameObject_->destroyPending()) return;
    Scene* s = gameObject_->scene();
    // While the scene is building, only the flag changes and no callback runs from here.
    if (s && s->building()) return;
    if (value) {
        if (!awoken_) {
            awoken_ = true;
            Awake();
        }
        // Checked again because Awake may have disabled this component, deactivated its object or
        // already led to OnEnable.
        if (enabled_ && !enableCalled_ && gameObject_->activeInHierarchy()) {
            enableCalled_ = true;
            OnEnable();
            // OnEnable can destroy the component, so only a live one is reported to the scene.
            if (s && IsAlive()) s->NoteEnabled(this);
        }
    } else if (enableCalled_) {
        // Cleared before the callback, so isActiveAndEnabled is already false inside OnDisable.
        enableCalled_ = false;
        OnDisable();
    }
}

CoroutineHandle Component::StartCoroutine(Coroutine routine) {
    if (!gameObject_ || !gameObject_->activeInHierarchy() || !IsAlive()) return {};
    return gameObject_->scene()->scheduler().Start(this, std::move(routine));
}

void Component::StopCoroutine(CoroutineHandle h) {
    if (gameObject_) gameObject_->scene()->scheduler().Stop(h);
}

void Component::StopAllCoroutines() {
    if (gameObject_) gameObject_->scene()->scheduler().StopAll(this);
}

void Component::Invoke(const std::string& name, float delay, std::function<void()> fn) {
    // The -1 stands where InvokeRepeating passes its rate and makes this a single call.
    if (gameObject_) gameObject_->scene()->scheduler().Invoke(this, name, delay, -1, std::move(fn));
}

void Component::InvokeRepeating(const std::string& name, float delay, float rate, std::function<void()> fn) {
    if (gameObject_) gameObject_->scene()->scheduler().Invoke(this, name, delay, rate, std::move(fn));
}

void Component::CancelInvoke(const std::string& name) {
    if (gameObject_) gameObject_->scene()->scheduler().CancelInvoke(this, name);
}

void Component::CancelInvoke() {
    if (gameObject_) gameObject_->scene()->scheduler().CancelAllInvokes(this);
}

bool Component::IsInvoking(const std::string& name) const {
    return gameObject_ && gameObject_->scene()->scheduler().IsInvoking(this, name);
}

}  // namespace engine
