#pragma once
// A press animation on a button: the "Press" trigger of the object's animator (when it has
// one) and the button press effect, on every click. No input gate.
#include "engine/Object.h"
#include "engine/ui/Controls.h"

namespace Tessel {

class UIFeedback;

class ButtonAnimation : public engine::Component {
public:
    /// The press feedback, handed by the builder.
    engine::Ref<UIFeedback> feedback;
    /// Cleared when the object has no animator.
    bool doAnimate = true;
    engine::Ref<engine::Button> button;

    /// Finds the button; no animator means no animation.
    void Awake() override;
    /// Attaches the click handler.
    void Start() override;
    /// Fires "Press" when animating, then plays the press effect.
    void OnClick();

private:
    bool attached_ = false;
};

}  // namespace Tessel
