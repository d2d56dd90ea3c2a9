/*
 * Switches the level display between a level in play and a level complete, and passes one tap per
 * completed level on to the board's shape controller. LevelFinished and Reset mirror each other,
 * so whatever one changes the other has to put back. The button's interactable flag links them to
 * the press: LevelFinished raises it, Reset and an accepted press lower it.
 */
#include "mechanics/ProgressBar.h"

#include "core/GamePlay.h"
#include "profile/LocalizationExtentions.h"
#include "profile/ThemeManagerExtentions.h"
#include "profile/UIFeedback.h"
#include "shapes/BlockShapesController.h"
#include "utils/InputManager.h"

using namespace engine;

// Null when the label is unset, has no parent or the parent carries no Image; both callers then
// leave the picture alone.
Image* ProgressBar::NextLevelPicture() const {
    if (!textNextLevel || !textNextLevel->gameObject()->parent()) return nullptr;
    return textNextLevel->gameObject()->parent()->GetComponent<Image>();
}

void ProgressBar::LevelFinished() {
    if (scorePanel) scorePanel->SetActive(false);
    if (click) click->SetActive(true);
    if (button) button->interactable = true;
    if (textUnderline) Tessel::Localization::LocalizationExtentions::SetTextWithTag(textUnderline.get(), "txtUnderPB2");
    if (Image* picture = NextLevelPicture()) {
        picture->sprite = filledSprite;
        picture->color = Color::white();
    }
}

void ProgressBar::Reset() {
    if (scorePanel) scorePanel->SetActive(true);
    if (click) click->SetActive(false);
    if (button) button->interactable = false;
    if (textUnderline) Tessel::Localization::LocalizationExtentions::SetTextWithTag(textUnderline.get(), "txtUnderPB1");
    if (Image* picture = NextLevelPicture()) {
        picture->sprite = defaultSprite;
        Tessel::ThemeManagerExtentions::SetColorWithThemeId(picture, "Subtract");
    }
}

void ProgressBar::Start() {
    // A repeated Start must not add a second listener, or one tap would run the handler twice.
    // Without a button wired_ stays false, so a later Start can still connect.
    if (wired_ || !button) return;
    wired_ = true;
    button->onClick.AddListener([self = Ref<ProgressBar>(this)] {
        if (self) self->OnButtonPressed();
    });
}

void ProgressBar::OnButtonPressed() {
    if (!button || !button->interactable) return;
    if (!Tessel::InputManager::canInput(0.25f, true)) return;
    if (Tessel::UIFeedback* fb = Tessel::UIFeedback::Instance()) fb->PlayButtonPressEffect();
    // One press is enough: the button stays dead until the next level is finished.
    button->interactable = false;
    Tessel::GamePlay* gp = context.board.get();
    if (gp && gp->blockShapeController) gp->blockShapeController->Pressed();
}
