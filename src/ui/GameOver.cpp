#include "ui/GameOver.h"

#include "core/GamePlayUI.h"
#include "profile/LocalizationExtentions.h"
#include "profile/LocalizationManager.h"
#include "profile/ProfileManager.h"
#include "profile/UIFeedback.h"
#include "shapes/InputManager.h"
#include "ui/UIExtentions.h"

namespace Tessel {

void GameOver::OnEnable() {
    gameStarted_ = GamePlayUI::OnGameStartedEvent.Subscribe([this](GameMode) {
        if (gameObject()->activeSelf()) UIExtentions::Deactivate(gameObject());
    });
}

namespace {
const char* ReasonTag(GameOverReason r) {
    switch (r) {
        case TIME_OVER: return "txtGameOver_timeover";
        case BOMB_BLAST: return "txtGameOver_bombexplode";
        default: return "txtGameOver_gridfull";
    }
}
}  // namespace

void GameOver::SetGameData(GameOverReason gameOverReason, int gameScore, int linesCompleted, GameMode mode) {
    reason = gameOverReason;
    score = gameScore;
    totalLinesCompleted = linesCompleted;
    gameMode = mode;
    int best = 0;
    if (ProfileManager* profile = ProfileManager::Instance()) {
        best = profile->GetBestScore(mode);
        if (score > best) {
            profile->SetBestScore(score, mode);
            best = score;
        }
    }
    using Localization::LocalizationExtentions;
    if (txtScore) txtScore->text = LocalizationExtentions::FormatNumber(score);
    if (txtBestScore) txtBestScore->text = LocalizationExtentions::FormatNumber(best);
    if (txtReason) txtReason->text = Localization::LocalizationManager::GetTextWithTag(ReasonTag(reason));
}

void GameOver::OnReplayButtonPressed() {
    if (!InputManager::canInput(0.25f, true)) return;
    if (UIFeedback* fb = UIFeedback::Instance()) fb->PlayButtonPressEffect();
    StartCoroutine(Replay());
}

engine::Coroutine GameOver::Replay() {
    co_await engine::NextFrame();
    UIExtentions::Deactivate(gameObject());
    if (GamePlayUI* ui = GamePlayUI::Existing()) {
        ui->onReplayPressed = true;
        ui->ResetGame();
        ui->StartGamePlay(gameMode);
    }
}

}  // namespace Tessel
