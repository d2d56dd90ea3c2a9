#include "ui/UIController.h"

#include "core/GamePlaySettings.h"
#include "core/GamePlayUI.h"
#include "engine/Input.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "profile/LocalizationManager.h"
#include "profile/ProfileManager.h"
#include "profile/SessionManager.h"
#include "services/AdsManager.h"
#include "ui/CommonDialogueInfo.h"
#include "ui/RescueGame.h"
#include "ui/UIExtentions.h"
#include "utils/InputManager.h"

namespace Tessel {

using namespace engine;

namespace {
/// The pause before the game steps aside after the player confirmed quitting.
constexpr double kQuitDelay = 0.5;
/// The pause between clearing a game and leaving its screen for the home screen.
constexpr double kHomeDelay = 0.1;

GamePlayUI* Session(UIController& ui) { return ui.game.session.get(); }

GameObject* GameScreenObject(UIController& ui) {
    if (ui.gameScreen) return ui.gameScreen.get();
    GamePlayUI* session = Session(ui);
    return session ? session->gameObject() : nullptr;
}

Coroutine HomeFromGameOver(Ref<UIController> self) {
    if (GamePlayUI* session = Session(*self)) session->ResetGame();
    co_await Seconds(kHomeDelay);
    if (!self) co_return;
    UIExtentions::Deactivate(GameScreenObject(*self));
    UIExtentions::Deactivate(self->gameOverScreen.get());
    UIExtentions::Activate(self->homeScreen.get());
}

Coroutine HomeFromPause(Ref<UIController> self) {
    if (GamePlayUI* session = Session(*self)) session->ResetGame();
    co_await Seconds(kHomeDelay);
    if (!self) co_return;
    UIExtentions::Deactivate(GameScreenObject(*self));
    // The meta screen goes at once and quietly: it never was on the stack.
    if (self->metaGameScreen) self->metaGameScreen->SetActive(false);
    UIExtentions::Deactivate(self->pauseGameScreen.get());
    UIExtentions::Activate(self->homeScreen.get());
}

Coroutine QuitLater() {
    // Real time: a paused game still lets the player leave.
    co_await RealSeconds(kQuitDelay);
    if (Runtime* rt = Runtime::Current()) rt->platform().MoveToBackground();
}
}  // namespace

// --- stack and queue ---------------------------------------------------------------------------

void UIController::Push(const std::string& screenName) {
    if (std::find(screenStack.begin(), screenStack.end(), screenName) != screenStack.end()) return;
    screenStack.push_back(screenName);
}

void UIController::Pop(const std::string& screenName) {
    auto it = std::find(screenStack.begin(), screenStack.end(), screenName);
    if (it == screenStack.end()) return;
    screenStack.erase(it);
    if (!StoreNoticeClosed(screenName)) return;
    // Closing a queued pop-up makes way for the next one; other screens leave the queue alone.
    auto queued = std::find(orderedPopupStack.begin(), orderedPopupStack.end(), screenName);
    if (queued == orderedPopupStack.end()) return;
    orderedPopupStack.erase(queued);
    if (!orderedPopupStack.empty()) ShowDailogFromStack();
}

bool UIController::IsGamePlay() const { return Peek() == "GamePlay"; }

// Whatever opens over the game goes on the stack, so the stack's top says it for every screen,
// those to come included; the advert card alone plays over the stack without joining it.
bool UIController::IsGameCovered() const { return !IsGamePlay() || AdvertShowing(); }

bool UIController::AdvertShowing() {
    AdsManager* ads = AdsManager::Existing();
    return ads && ads->IsShowing();
}

void UIController::ShowConsentDialogue() {
    orderedPopupStack.push_back("ConsentSetting");
    ShowDailogFromStack();
}

void UIController::ShowDailyRewardsPopup() {
    orderedPopupStack.push_back("DailyRewardScreen");
    ShowDailogFromStack();
}

void UIController::ShowReviewPopup() {
    orderedPopupStack.push_back("ReviewAppScreen");
    ShowDailogFromStack();
}

void UIController::CheckForReviewAppPopupOnLauch(int currentSessionCount) {
    ProfileManager* profile = services.profile.get();
    if (!profile) return;
    const auto settings = profile->GetAppSettings();
    if (SessionManager::ShouldShowReviewPopup(settings->showReviewPopupOnLaunch, settings->neverShowReviewPopupIfRated,
                                              profile->appLaunchReviewSessions, currentSessionCount)) ShowReviewPopup();
}

void UIController::CheckForReviewAppPopupOnGameOver(int currentGameOver) {
    ProfileManager* profile = services.profile.get();
    if (!profile) return;
    const auto settings = profile->GetAppSettings();
    if (SessionManager::ShouldShowReviewPopup(settings->showReviewPopupOnGameOver, settings->neverShowReviewPopupIfRated,
                                              profile->gameOverReviewSessions, currentGameOver)) ShowReviewPopup();
}

bool UIController::IsPopupQueued(const std::string& screenName) const {
    return std::find(orderedPopupStack.begin(), orderedPopupStack.end(), screenName) != orderedPopupStack.end();
}

GameObject* UIController::PopupScreen(const std::string& name) const {
    if (name == "ConsentSetting") return consentScreen.get();
    if (name == "DailyRewardScreen") return dailyRewardScreen.get();
    if (name == "ReviewAppScreen") return reviewScreen.get();
    if (name == "CommonMessageScreen") return commonMessageScreen.get();
    return nullptr;
}

bool UIController::TutorialComesFirst() const {
    if (Prefs::HasKey(ProfileManager::Keys::tutorialShown) || !gameScreen_Tutorial) return false;
    auto settings = Resources::Load<GamePlaySettings>("GamePlaySettings");
    return settings && settings->tutorialModeSettings.modeEnabled;
}

void UIController::ShowDailogFromStack() {
    // One pop-up at a time: the head of the queue shows at once, and stays the head until it
    // closes; a head this controller does not know holds the queue.
    if (orderedPopupStack.empty()) return;
    GameObject* screen = PopupScreen(orderedPopupStack.front());
    if (!screen || screen->activeSelf()) return;
    // The shared message screen has no words of its own: a queued one is a store notice.
    if (screen == commonMessageScreen.get()) ShowFirstStoreNotice();
    else UIExtentions::Activate(screen);
}

// --- flows -------------------------------------------------------------------------------------

void UIController::LoadGamePlay(GameMode gameMode) {
    if (!Prefs::HasKey(ProfileManager::Keys::tutorialShown)) {
        // Until the tutorial's screen is in the scene, the first game goes ahead as if the
        // tutorial were switched off.
        if (TutorialComesFirst()) {
            cachedSelectedMode = gameMode;
            UIExtentions::Deactivate(homeScreen.get());
            UIExtentions::Activate(gameScreen_Tutorial.get());
            return;
        }
        Prefs::SetInt(ProfileManager::Keys::tutorialShown, 1);
    }
    GamePlayUI* session = Session(*this);
    if (!session) return;
    UIExtentions::Deactivate(homeScreen.get());
    UIExtentions::Activate(session->gameObject());
    session->StartGamePlay(gameMode);
}

void UIController::OpenHomeScreenFromGameOver() { StartCoroutine(HomeFromGameOver(Ref<UIController>(this))); }

void UIController::OpenHomeScreenFromPauseGame() { StartCoroutine(HomeFromPause(Ref<UIController>(this))); }

void UIController::ShowMessage(const std::string& title, const std::string& message) {
    CommonDialogueInfo()
        .SetTitle(title)
        .SetMessage(message)
        .SetMessageType(CommonDialogueMessageType::Info)
        .SetOnConfirmButtonClickListener([self = Ref<UIController>(this)] {
            if (self) UIExtentions::Deactivate(self->commonMessageScreen.get());
        })
        .Show(*this);
}

void UIController::Close(GameObject* screen) { UIExtentions::Deactivate(screen); }

void UIController::QuitGamePopup() {
    using Localization::LocalizationManager;
    auto close = [self = Ref<UIController>(this)] {
        if (self) UIExtentions::Deactivate(self->commonMessageScreen.get());
    };
    CommonDialogueInfo()
        .SetTitle(LocalizationManager::GetTextWithTag("txtQuitTitle"))
        .SetMessage(LocalizationManager::GetTextWithTag("txtQuitConfirm"))
        .SetMessageType(CommonDialogueMessageType::Confirmation)
        .SetPositiveButtomText(LocalizationManager::GetTextWithTag("txtNo"))
        .SetNegativeButtonText(LocalizationManager::GetTextWithTag("txtYes"))
        .SetOnPositiveButtonClickListener(close)
        .SetOnNegativeButtonClickListener([close, self = Ref<UIController>(this)] {
            if (self) self->QuitGame();
            close();
        })
        .Show(*this);
}

void UIController::QuitGame() { StartCoroutine(QuitLater()); }

void UIController::ClearCache() {
    // Whatever a component still holds stays alive through its own handle; the rest goes.
    Resources::ClearCache();
}

// --- back key ----------------------------------------------------------------------------------

void UIController::HandleBackKey() {
    // A showing advert covers the screens and has its own close button: the back key does nothing.
    if (AdvertShowing()) return;
    const std::string top = Peek();
    auto close = [](const Ref<GameObject>& screen) { UIExtentions::Deactivate(screen.get()); };
    if (top == "HomeScreen") {
        QuitGamePopup();
    } else if (top == "PauseGame") {
        close(pauseGameScreen);
    } else if (top == "RescueGame") {
        // The offer declines itself, and refuses while a paid rescue is on its way.
        if (auto* rescue = rescueGameScreen ? rescueGameScreen->GetComponent<RescueGame>() : nullptr) {
            rescue->Decline();
            return;
        }
        if (GamePlayUI* session = Session(*this)) session->OnRescueCancelled();
        close(rescueGameScreen);
    } else if (top == "Settings") {
        close(settingScreen);
    } else if (top == "SelectMode") {
        close(selectModeScreen);
    } else if (top == "SelectLangauge") {
        close(lanagueSelectionScreen);
    } else if (top == "ReviewAppScreen") {
        close(reviewScreen);
    } else if (top == "CommonMessageScreen") {
        close(commonMessageScreen);
    }
    // "GamePlay" and every other name: the back key does nothing there.
}

// --- lifecycle ---------------------------------------------------------------------------------

void UIController::Awake() { Time::targetFrameRate = 60; }

void UIController::Start() {
    // A game already started before the first frame (a driven run's first command) stays in
    // front; opening the home screen over it would take its touches.
    if (GamePlayUI* session = Session(*this))
        if (session->gameObject()->activeInHierarchy()) return;
    UIExtentions::Activate(homeScreen.get());
}

void UIController::OnEnable() {
    // Session updates feed the launch review rule.
    sessionUpdated_ = SessionManager::OnSessionUpdatedEvent.Subscribe(
        [this](const SessionInfo& info) { CheckForReviewAppPopupOnLauch(info.currentSessionCount); });
}

void UIController::OnDisable() { sessionUpdated_.Disconnect(); }

void UIController::Update() {
    ShowStoreNotices();
    if (!Input::backKeyDown()) return;
    if (!InputManager::canInput(0.25f, true)) return;
    if (screenStack.empty()) return;
    HandleBackKey();
}

}  // namespace Tessel
