#include "mechanics/ProgressBar.h"

#include "profile/LocalizationExtentions.h"
#include "profile/ThemeManagerExtentions.h"

using namespace engine;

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
