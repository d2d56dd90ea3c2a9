#pragma once
// The score pop-ups over the board: "+N", the step and combo texts, and the celebration of a
// crossing. Each plays when its animator's trigger "Animate" is set.
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Graphic.h"

namespace Tessel {

class ScoreAnimator : public engine::Component {
public:
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Text> stepText;
    engine::Ref<engine::Text> comboText;
    engine::Ref<engine::Animator> scoereAnim;
    engine::Ref<engine::Animator> textAnim;
    engine::Ref<engine::Animator> stepAnim;
    engine::Ref<engine::Animator> comboAnim;

    /// Pops up "+score".
    void Animate(int score);
    /// Pops up the step text.
    void AnimateStepText(const std::string& txt);
    /// Pops up the combo text.
    void AnimateComboText(const std::string& txt);
    /// Plays the text's celebration.
    void AnimateText();
    /// Shows `txt` and plays the text's celebration.
    void AnimateText(const std::string& txt);

private:
    static void Trigger(engine::Animator* anim);
};

}  // namespace Tessel
