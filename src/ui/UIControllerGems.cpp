// The screen controller's share of the gems: the balance button's fades and the gem flights
// between a place on screen and that button.
#include "core/GamePlayUI.h"
#include "engine/Engine.h"
#include "engine/ui/Graphic.h"
#include "ui/RewardAddAnimation.h"
#include "ui/UIController.h"
#include "utils/tween/TSTweenExtentions.h"

namespace Tessel {

using namespace engine;

namespace {

constexpr float kBalanceFadeTime = 0.3f;
const Template kRewardAnimation{"RewardAnimation"};

bool IsOpen(const Ref<GameObject>& screen) { return screen && screen->activeInHierarchy(); }

/// The home screen is in front: open, with no game (or tutorial) over it.
bool HomeInFront(const UIController& ui) {
    if (!IsOpen(ui.homeScreen) || IsOpen(ui.gameScreen_Tutorial)) return false;
    if (IsOpen(ui.gameScreen)) return false;
    GamePlayUI* session = ui.game.session.get();
    return !session || !session->gameObject()->activeInHierarchy();
}

/// Fades the balance button's opacity group to `alpha`, replacing a fade still running so
/// that a quick hide-then-show never ends on the older target.
void FadeBalance(GameObject* button, float alpha) {
    CanvasGroup* group = button ? button->GetComponent<CanvasGroup>() : nullptr;
    if (!group) return;
    for (auto* fade : button->GetComponents<UITween::TSCanvasGroupAlpha>()) {
        fade->SetEnabled(false);
        engine::Destroy(fade);
    }
    UITween::TSTweenExtentions::SetAlpha(group, alpha, kBalanceFadeTime);
}

/// A new flight of gems placed at world `from`, or null when the scene cannot make one.
RewardAddAnimation* NewFlight(GameObject* parent, Vector3 from) {
    Scene* scene = Scene::Current();
    if (!scene || !parent || !scene->HasTemplate(kRewardAnimation.name)) return nullptr;
    GameObject* go = scene->Instantiate(kRewardAnimation, parent);
    if (!go) return nullptr;
    go->transform()->SetPosition(from);
    go->transform()->SetLocalScale(Vector3::one());
    return go->GetComponent<RewardAddAnimation>();
}

}  // namespace

void UIController::EnableCurrencyBalanceButton() { FadeBalance(currencyBalanceButton.get(), 1); }

void UIController::DisableCurrencyBalanceButton() {
    GameObject* button = currencyBalanceButton.get();
    if (!button || !button->activeInHierarchy()) return;
    // These screens still show prices, so the balance stays beside them; and the home screen
    // always shows it, whatever pop-up or menu was closed over it.
    if (IsOpen(selectThemeScreen) || IsOpen(rescueGameScreen) || IsOpen(gameOverScreen)) return;
    if (HomeInFront(*this)) return;
    FadeBalance(button, 0);
}

void UIController::DisableCurrencyBalanceButtonAfter(float delay) {
    Invoke("DisableCurrencyBalanceButton", delay, [self = Ref<UIController>(this)] {
        if (self) self->DisableCurrencyBalanceButton();
    });
}

void UIController::KeepBalanceOver(GameObject* screen) {
    if (!screen) return;
    for (GameObject* layer : {currencyBalanceButton.get(), RuntimeEffectSpawnParent.get()})
        if (layer && layer->parent() == screen->parent() && layer->GetSiblingIndex() < screen->GetSiblingIndex())
            layer->SetSiblingIndex(screen->GetSiblingIndex());
}

void UIController::PlayAddGemsAnimationAtPosition(Vector3 position, float delay) {
    if (!balanceGemsIcon) return;
    if (RewardAddAnimation* flight = NewFlight(RuntimeEffectSpawnParent.get(), position))
        flight->PlayGemsBalanceUpdateAnimation(balanceGemsIcon->transform()->position(), delay);
}

void UIController::PlayDeductGemsAnimation(Vector3 position, float delay) {
    if (!balanceGemsIcon) return;
    if (RewardAddAnimation* flight = NewFlight(RuntimeEffectSpawnParent.get(), balanceGemsIcon->transform()->position()))
        flight->PlayGemsBalanceUpdateAnimation(position, delay);
}

}  // namespace Tessel
