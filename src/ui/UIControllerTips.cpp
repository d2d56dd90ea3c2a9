// The tips the screen controller shows during a game: the two of the timed game (once per
// player) and the one that greets a game's first bomb.
#include "engine/Prefs.h"
#include "profile/LocalizationManager.h"
#include "profile/ProfileManager.h"
#include "ui/TipView.h"
#include "ui/UIController.h"
#include "ui/UIExtentions.h"

namespace Tessel {

using namespace engine;

namespace {
// Over the upper middle of the board, clear of the level circles and the level and target
// row it explains, and inside the smallest card that can open over a game, so that a card
// hides it whole rather than leaving an edge of it showing.
constexpr Vector2 kTimeTipPosition{0, 180};
constexpr Vector2 kTimeTipAnchor{0.5f, 0.5f};
constexpr float kTimeTip1Duration = 6;
constexpr float kTimeTip2Delay = 5;
constexpr float kTimeTip2Duration = 7;
constexpr Vector2 kBombTipPosition{0, 520};
constexpr Vector2 kBombTipAnchor{0.5f, 0};
constexpr float kBombTipDuration = 4.5f;
}  // namespace

TipView* UIController::FindTipView() {
    if (!tipView)
        if (Scene* s = Scene::Current()) tipView = s->FindObjectOfType<TipView>(true);
    return tipView.get();
}

void UIController::ShowTipAtPosition(Vector2 tipPosition, Vector2 anchor, const std::string& tipText) {
    TipView* tip = FindTipView();
    if (!tip) return;
    tip->ShowTipAtPosition(tipPosition, anchor, tipText);
    UIExtentions::Activate(tip->gameObject(), false);
}

void UIController::ShowTipAtPosition(Vector2 tipPosition, Vector2 anchor, const std::string& tipText, float duration) {
    TipView* tip = FindTipView();
    if (!tip) return;
    tip->ShowTipAtPosition(tipPosition, anchor, tipText, duration);
    UIExtentions::Activate(tip->gameObject(), false);
}

void UIController::ShowTipWithTextIdAtPosition(Vector2 tipPosition, Vector2 anchor, const std::string& textId) {
    ShowTipAtPosition(tipPosition, anchor, Localization::LocalizationManager::GetTextWithTag(textId));
    if (TipView* tip = FindTipView()) tip->FollowTextTag(textId);
}

void UIController::ShowTipWithTextIdAtPosition(Vector2 tipPosition, Vector2 anchor, const std::string& textId,
                                               float duration) {
    ShowTipAtPosition(tipPosition, anchor, Localization::LocalizationManager::GetTextWithTag(textId), duration);
    if (TipView* tip = FindTipView()) tip->FollowTextTag(textId);
}

void UIController::ShowTimeModeTip() {
    if (Prefs::HasKey(ProfileManager::Keys::timeTip)) return;
    ShowTipWithTextIdAtPosition(kTimeTipPosition, kTimeTipAnchor, "txtTimeTip1", kTimeTip1Duration);
    Ref<UIController> self(this);
    Invoke("ShowTimeModeTip2", kTimeTip2Delay, [self] {
        if (self) self->ShowTimeModeTip2();
    });
}

void UIController::ShowTimeModeTip2() {
    // The pair is told once: the second half comes on time whatever is on the screen by then.
    ShowTipWithTextIdAtPosition(kTimeTipPosition, kTimeTipAnchor, "txtTimeTip2", kTimeTip2Duration);
    Prefs::SetInt(ProfileManager::Keys::timeTip, 1);
}

void UIController::ShowBombPlaceTip() {
    ShowTipWithTextIdAtPosition(kBombTipPosition, kBombTipAnchor, "txtBombTip", kBombTipDuration);
}

}  // namespace Tessel
