#include "ui/RescueGame.h"

#include "core/GamePlayUI.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "profile/AppSettings.h"
#include "profile/CurrencyManager.h"
#include "profile/LocalizationExtentions.h"
#include "profile/ProfileManager.h"
#include "profile/UIFeedback.h"
#include "services/AdsManager.h"
#include "ui/UIController.h"
#include "ui/UIExtentions.h"
#include "utils/InputManager.h"

namespace Tessel {

using namespace engine;

namespace {
/// Seconds the spent-gems flight takes before the game resumes.
constexpr float kRescueDelay = 1.5f;
/// Seconds before the spent gems set off.
constexpr float kFlightDelay = 0.1f;
/// Touch stays closed this long after a rescue, so a hurried tap does not land on the board.
constexpr float kTouchBlockAfterRescue = 1.0f;

bool AcceptPress(const AppServices& services) { return UIExtentions::AcceptPress(services.feedback.get()); }
}  // namespace

int RescueGame::Price() const {
    ProfileManager* profile = services.profile.get();
    auto settings = profile ? profile->GetAppSettings() : nullptr;
    return settings ? settings->rescueGameGemsAmount : AppSettings{}.rescueGameGemsAmount;
}

void RescueGame::Awake() {
    if (txtRescueGemAmount) txtRescueGemAmount->text = std::to_string(Price());
}

void RescueGame::OnEnable() {
    leaving_ = false;
    if (GamePlayUI* session = game.session.get()) session->PauseGame();
    if (UIController* ui = screens.get()) ui->EnableCurrencyBalanceButton();
    if (CurrencyManager* gems = services.currency.get()) lastBalance_ = gems->GetCurrentGemsBalance();
    // Gems bought or won while the offer is up complete a payment that was refused.
    connections_ += CurrencyManager::OnCurrencyUpdated.Subscribe([this](int balance) {
        const bool grew = balance > lastBalance_;
        lastBalance_ = balance;
        if (grew) ReattemptRescueWithGems();
    });
    connections_ += AdsManager::OnRewardedAdRewardedEvent.Subscribe(
        [this](const std::string& tag) { OnRewardedAdRewarded(tag); });
}

void RescueGame::OnDisable() {
    connections_.Clear();
    attemptedRescueWithGems = false;
    if (UIController* ui = screens.get()) ui->DisableCurrencyBalanceButton();
    if (isRescueDone) {
        if (GamePlayUI* session = game.session.get()) session->ResumeGame();
        isRescueDone = false;
    }
}

void RescueGame::SetRescueReason(GameOverReason reason) {
    const char* tag = nullptr;
    switch (reason) {
        case GRID_FILLED: tag = "txtGameOver_gridfull"; break;
        case TIME_OVER: tag = "txtGameOver_timeover"; break;
        case BOMB_BLAST: tag = "txtGameOver_bombexplode"; break;
        default: return;
    }
    if (txtTitle) Localization::LocalizationExtentions::SetTextWithTag(txtTitle.get(), tag);
}

void RescueGame::OnContinueWithGemsButtonPressed() {
    if (paymentPending_ || leaving_ || !AcceptPress(services)) return;
    TryPayWithGems();
}

void RescueGame::ReattemptRescueWithGems() {
    if (attemptedRescueWithGems) TryPayWithGems();
}

void RescueGame::TryPayWithGems() {
    if (paymentPending_ || leaving_) return;
    CurrencyManager* gems = services.currency.get();
    if (!gems) return;
    if (!gems->DeductGems(Price())) {
        // The balance shakes red (the gem keeper's doing); the offer stays.
        attemptedRescueWithGems = true;
        return;
    }
    attemptedRescueWithGems = false;
    paymentPending_ = true;
    if (GamePlayUI* session = game.session.get()) session->OnRescuePaid();
    Vector3 from = gemsIcon ? gemsIcon->position() : transform()->position();
    if (UIController* ui = screens.get()) ui->PlayDeductGemsAnimation(from, kFlightDelay);
    Ref<RescueGame> self(this);
    Invoke("ResumeWithRescue", kRescueDelay, [self] {
        if (self) self->ResumeWithRescue();
    });
}

void RescueGame::ResumeWithRescue() {
    paymentPending_ = false;
    if (!gameObject()->activeSelf()) return;  // the game was ended meanwhile (a test, a drive command)
    leaving_ = true;
    isRescueDone = true;
    if (InputManager* input = InputManager::Instance()) input->DisableTouchForDelay(kTouchBlockAfterRescue);
    if (GamePlayUI* session = game.session.get()) session->OnRescueSuccessful();
    UIExtentions::Deactivate(gameObject());
}

void RescueGame::OnContinueWithWatchVideoButtonPressed() {
    if (paymentPending_ || leaving_ || !AcceptPress(services)) return;
    // The rescue comes when the advert was watched to the end (OnRewardedAdRewarded).
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowRewardedForTag(rescueVideoTag);
}

void RescueGame::OnCloseButtonPressed() {
    if (paymentPending_ || leaving_ || !AcceptPress(services)) return;  // a paid rescue is on its way
    Decline();
}

void RescueGame::Decline() {
    if (paymentPending_ || leaving_) return;
    leaving_ = true;
    isRescueDone = false;
    if (GamePlayUI* session = game.session.get()) session->OnRescueCancelled();
    UIExtentions::Deactivate(gameObject());
}

void RescueGame::OnHomeButtonPressed() {
    if (paymentPending_ || leaving_ || !AcceptPress(services)) return;
    leaving_ = true;
    isRescueDone = false;
    if (GamePlayUI* session = game.session.get()) session->OnRescueLeftForHome();
    if (UIController* ui = screens.get()) ui->OpenHomeScreenFromGameOver();
    UIExtentions::Deactivate(gameObject());
}

void RescueGame::OnRewardedAdRewarded(const std::string& watchVidoTag) {
    // A video finishing after gems already paid (or a second report) rescues nothing more.
    if (watchVidoTag != rescueVideoTag || paymentPending_ || leaving_) return;
    leaving_ = true;
    isRescueDone = true;
    if (GamePlayUI* session = game.session.get()) session->OnRescueSuccessful();
    UIExtentions::Deactivate(gameObject());
}

}  // namespace Tessel
