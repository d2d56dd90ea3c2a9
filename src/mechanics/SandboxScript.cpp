#include "mechanics/SandboxScript.h"

#include <cmath>
#include <limits>

#include "profile/LocalizationManager.h"
#include "profile/UIFeedback.h"
#include "ui/UIController.h"
#include "ui/UIExtentions.h"
#include "utils/InputManager.h"

using namespace Tessel;

std::string SandboxScript::HolesText(int count) {
    std::string text = Localization::LocalizationManager::GetTextWithTag("txtHoles");
    const std::string n = std::to_string(count);
    if (const size_t at = text.find("{0}"); at != std::string::npos) return text.replace(at, 3, n);
    // Before the languages load (or with a file that lacks the tag) the label still says something.
    return "Holes: " + n;
}

void SandboxScript::OnEnable() {
    anim = GetComponent<engine::Animator>();
    if (slider) slider->SetValueWithoutNotify(static_cast<float>(holes));
    if (sliderText) sliderText->text = HolesText(holes);
}

void SandboxScript::SliderValueChanged(float value) {
    // A slider gives what its range allows; anything else (NaN, huge) counts as no holes.
    if (!std::isfinite(value) || value < 0 || value > static_cast<float>(std::numeric_limits<int>::max() / 2))
        holes = 0;
    else
        holes = static_cast<int>(std::trunc(value));
    if (sliderText) sliderText->text = HolesText(holes);
}

void SandboxScript::StartGame() {
    if (!InputManager::canInput(0.25f, true)) return;
    if (UIFeedback* fb = UIFeedback::Instance()) fb->PlayButtonPressEffect();
    if (UIController* ui = UIController::Instance()) ui->LoadGamePlay(choosedGameMode);
    // Only this game gets the new holes.
    holes = 0;
    UIExtentions::Deactivate(gameObject());
}
