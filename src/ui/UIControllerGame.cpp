// The screens the screen controller opens around a running game: the pause, the rescue offer,
// the game-over card and the campaign's level-end banners and meta screen.
#include "ui/GameOver.h"
#include "ui/RescueGame.h"
#include "ui/UIController.h"
#include "ui/UIExtentions.h"

namespace Tessel {

using namespace engine;

namespace {
// An unset reference counts as not showing, and so does a screen that is itself active under an
// inactive parent.
bool Showing(const Ref<GameObject>& screen) { return screen && screen->activeInHierarchy(); }
}  // namespace

void UIController::ShowPause() {
    if (pauseGameScreen) UIExtentions::Activate(pauseGameScreen.get());
}

bool UIController::HasRescueOffer() const { return static_cast<bool>(rescueGameScreen); }

void UIController::OfferRescue(GameOverReason reason) {
    if (!rescueGameScreen) return;
    // The screen is activated before it learns the reason, the reverse of ShowGameOver, which
    // fills its card first and then opens it.
    UIExtentions::Activate(rescueGameScreen.get());
    if (auto* rescue = rescueGameScreen->GetComponent<RescueGame>()) rescue->SetRescueReason(reason);
}

void UIController::ShowGameOver(GameOverReason reason, int score, int linesCompleted, GameMode mode) {
    if (!gameOverScreen) return;
    if (auto* gameOver = gameOverScreen->GetComponent<GameOver>()) gameOver->SetGameData(reason, score, linesCompleted, mode);
    UIExtentions::Activate(gameOverScreen.get());
}

bool UIController::EndOfGameShowing() const { return Showing(rescueGameScreen) || Showing(gameOverScreen); }

void UIController::ShowLevelFailed() {
    if (panelLevelComplete) panelLevelComplete->SetActive(false);
    if (panelLevelFailed) panelLevelFailed->SetActive(true);
}

void UIController::ShowLevelComplete() {
    if (panelLevelFailed) panelLevelFailed->SetActive(false);
    if (panelLevelComplete) panelLevelComplete->SetActive(true);
    if (!metaGameScreen) return;
    // The size goes to zero before activation, so the meta screen is never active at full size
    // behind the banner. Passing false keeps its name off the stack, so Peek still gives the
    // screen that was on top.
    metaGameScreen->transform()->SetLocalScale({0, 0, 0});
    UIExtentions::Activate(metaGameScreen.get(), false);
}

// Nothing here activates the meta screen: it relies on ShowLevelComplete having done so. Front
// place and stack entry, which Activate would normally give together, are therefore set by hand.
void UIController::ShowMetaScreen() {
    if (panelLevelComplete) panelLevelComplete->SetActive(false);
    if (!metaGameScreen) return;
    metaGameScreen->transform()->SetLocalScale({1, 1, 1});
    metaGameScreen->SetAsLastSibling();
    Push(metaGameScreen->name);
}

}  // namespace Tessel
