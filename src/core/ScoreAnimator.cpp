/*
 * Sets the wording of a pop-up, then fires its animator through Trigger, so the new text is in
 * place before the animation is asked for. Label and animator are checked separately: if one is
 * missing, the other still works.
 */
#include "core/ScoreAnimator.h"

#include <fmt/format.h>

#include "engine/GameObject.h"

namespace Tessel {

void ScoreAnimator::Trigger(engine::Animator* anim) {
    if (!anim) return;
    // The pop-up's object may rest hidden between pop-ups.
    if (!anim->gameObject()->activeSelf()) anim->gameObject()->SetActive(true);
    anim->SetTrigger("Animate");
}

void ScoreAnimator::Animate(int score) {
    if (text) text->text = fmt::format("+{}", score);
    Trigger(scoereAnim.get());
}

void ScoreAnimator::AnimateStepText(const std::string& txt) {
    if (stepText) stepText->text = txt;
    Trigger(stepAnim.get());
}

void ScoreAnimator::AnimateComboText(const std::string& txt) {
    if (comboText) comboText->text = txt;
    Trigger(comboAnim.get());
}

void ScoreAnimator::AnimateText() { Trigger(textAnim.get()); }

// Writes to the same label as Animate, so each replaces the other's words.
void ScoreAnimator::AnimateText(const std::string& txt) {
    if (text) text->text = txt;
    Trigger(textAnim.get());
}

}  // namespace Tessel
