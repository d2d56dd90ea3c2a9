#include "ui/GameOver.h"

#include <algorithm>
#include <limits>

#include "core/GamePlayUI.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "profile/CurrencyManager.h"
#include "profile/LocalizationExtentions.h"
#include "profile/ProfileManager.h"
#include "profile/SessionManager.h"
#include "profile/UIFeedback.h"
#include "ui/UIController.h"
#include "ui/UIExtentions.h"
#include "utils/InputManager.h"

namespace Tessel {

using namespace engine;

namespace {
/// Seconds between the screen opening and the reward reaching the balance.
constexpr float kRewardDelay = 1.0f;
/// Seconds the screen waits, touch closed, before the review prompt may show.
constexpr float kReviewDelay = 2.0f;
/// Touch stays closed this long after continue.
constexpr float kContinueTouchBlock = 1.0f;

bool AcceptPress(const AppServices& services) { return UIExtentions::AcceptPress(services.feedback.get()); }
}  // namespace

void GameOver::SetGameData(GameOverReason, int score, int _totalLinesCompleted, GameMode gameMode) {
    totalLinesCompleted = _totalLinesCompleted;
    using Localization::LocalizationExtentions;
    if (txtScore) txtScore->text = LocalizationExtentions::FormatNumber(score);
    int best = 0;
    if (ProfileManager* profile = services.profile.get()) {
        best = profile->GetBestScore(gameMode);
        if (score > best) {
            best = score;
            profile->SetBestScore(score, gameMode);
        }
    }
    if (txtBestScore) txtBestScore->text = LocalizationExtentions::FormatNumber(best);
    ProgressGameReward();
    CountGameOver();
}

void GameOver::ProgressGameReward() {
    // The flight of an earlier reward never carries over to this one.
    if (rewardAnimation) rewardAnimation->SetActive(false);
    GamePlayUI* session = game.session.get();
    if (session) session->Settings();  // a game screen never opened has not loaded them yet
    if (!session || !session->rewardOnGameOver()) {
        if (rewardPanel) rewardPanel->SetActive(false);
        rewardAmount = 0;
        return;
    }
    if (rewardPanel && !rewardPanel->activeSelf()) {
        rewardPanel->SetActive(true);
        if (gemImage) gemImage->SetActive(true);
    }
    // A reward per line from the settings times many lines stays a number a balance can take
    // (a float past the 32-bit range has no integer value at all).
    const double perLine = session->rewardPerLine() * static_cast<float>(totalLinesCompleted);
    rewardAmount = session->giveFixedReward()
                       ? session->fixedRewardAmount()
                       : static_cast<int32_t>(std::clamp(perLine, double(std::numeric_limits<int32_t>::min()),
                                                         double(std::numeric_limits<int32_t>::max())));
    if (txtReward) txtReward->text = std::to_string(rewardAmount);
    if (rewardAmount < 1) return;
    const int amount = rewardAmount;
    Ref<GameOver> self(this);
    // A delayed call, not a sequence: the screen is still closed when the result arrives.
    Invoke("CreditReward", kRewardDelay, [self, amount, currency = services.currency] {
        if (CurrencyManager* gems = currency.get()) gems->AddGems(amount);
        // Left already: the gems are the player's all the same, but nothing flies on a closed screen.
        if (self && self->rewardAnimation && self->gameObject()->activeSelf()) self->rewardAnimation->SetActive(true);
    });
}

int GameOver::StoredGameOverCount() {
    return ProfileManager::ReadStoredInt(ProfileManager::Keys::gameOverId, ProfileManager::kCount).value_or(0);
}

void GameOver::CountGameOver() {
    gameOverId = StoredGameOverCount() + 1;
    Prefs::SetInt(ProfileManager::Keys::gameOverId, gameOverId);
    ProfileManager* profile = services.profile.get();
    if (!profile) return;
    const auto& review = profile->gameOverReviewSessions;
    if (std::find(review.begin(), review.end(), gameOverId) == review.end()) return;
    if (InputManager* input = InputManager::Instance()) input->DisableTouchForDelay(kReviewDelay);
    const int id = gameOverId;
    Invoke("ReviewOnGameOver", kReviewDelay, [id, controller = screens] {
        // The review rule on game over.
        if (controller) controller->CheckForReviewAppPopupOnGameOver(id);
    });
}

void GameOver::OnContinueButtonPressed() {
    if (!InputManager::canInput(0.25f, true)) return;
    if (InputManager* input = InputManager::Instance()) input->DisableTouchForDelay(kContinueTouchBlock);
    if (UIFeedback* feedback = services.feedback.get()) feedback->PlayButtonPressEffect();
}

void GameOver::OnHomeButtonPressed() {
    if (!AcceptPress(services)) return;
    if (UIController* ui = screens.get()) ui->OpenHomeScreenFromGameOver();
}

void GameOver::OnReplayButtonPressed() {
    if (!InputManager::canInput(0.25f, true)) return;
    if (GamePlayUI* session = game.session.get()) session->onReplayPressed = true;
    if (UIFeedback* feedback = services.feedback.get()) feedback->PlayButtonPressEffect();
    StartCoroutine(Replay());
}

Coroutine GameOver::Replay() {
    if (GamePlayUI* session = game.session.get()) {
        session->ResetGame();
        session->StartGamePlay(session->currentGameMode);
    }
    UIExtentions::Deactivate(gameObject());
    co_await NextFrame();
}

void GameOver::OnDisable() {
    if (rewardAnimation) rewardAnimation->SetActive(false);
    if (UIController* ui = screens.get()) ui->DisableCurrencyBalanceButton();
}

}  // namespace Tessel
