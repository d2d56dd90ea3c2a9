/*
 * Gives a button its press feedback: Awake finds the parts, Start hooks the click, and OnClick
 * plays animation and effect.
 */
#include "ui/ButtonAnimation.h"

#include "engine/ui/Animator.h"
#include "profile/UIFeedback.h"

namespace Tessel {

void ButtonAnimation::Awake() {
    if (!button) button = GetComponent<engine::Button>();
    if (!GetComponent<engine::Animator>()) doAnimate = false;
}

void ButtonAnimation::Start() {
    // The flag keeps a repeated Start from adding a second listener, which would double the
    // feedback.
    if (!button || attached_) return;
    attached_ = true;
    button->onClick.AddListener([self = engine::Ref<ButtonAnimation>(this)] {
        if (self) self->OnClick();
    });
}

void ButtonAnimation::OnClick() {
    if (doAnimate)
        if (auto* anim = GetComponent<engine::Animator>()) anim->SetTrigger("Press");
    if (UIFeedback* fb = feedback.get()) fb->PlayButtonPressEffect();
}

}  // namespace Tessel
