#pragma once
// The owner of the screens: the screen stack (names of the open screens) and the ordered
// queue of pop-ups that must not overlap, the back key, starting a game (tutorial first on
// the very first one), the two ways back to the home screen, the shared message screen, the
// quit confirmation, tips, and the gem balance button with its flights.
#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "core/GameContext.h"
#include "core/IGameScreens.h"
#include "engine/Engine.h"
#include "engine/PrefsHealth.h"
#include "profile/AppServices.h"
#include "profile/IProfileScreens.h"
#include "utils/GameMode.h"
#include "utils/Singleton.h"

namespace Tessel {

class ShapePocket;
class TipView;
class GamePlayUI;

class UIController : public Singleton<UIController>, public IGameScreens, public IProfileScreens {
public:
    /// Names of the open screens, oldest first.
    std::vector<std::string> screenStack;
    /// Queued pop-up screen names ("ConsentSetting", "DailyRewardScreen", "ReviewAppScreen"), first to show first.
    std::vector<std::string> orderedPopupStack;
    /// The mode asked for when the tutorial was forced first; the tutorial starts it when it ends.
    GameMode cachedSelectedMode = Mode_6X6;

    // Screens. Each is a scene object whose name is its identity on the stack; the part of the
    // scene that builds a screen sets its field here.
    engine::Ref<engine::GameObject> homeScreen;            ///< "HomeScreen"
    engine::Ref<engine::GameObject> gameScreen;            ///< "GamePlay" (carries the session controller)
    engine::Ref<engine::GameObject> gameScreen_Tutorial;   ///< the tutorial's game screen
    engine::Ref<engine::GameObject> settingScreen;         ///< "Settings"
    engine::Ref<engine::GameObject> consentScreen;         ///< "ConsentSetting"
    engine::Ref<engine::GameObject> reviewScreen;          ///< "ReviewAppScreen"
    engine::Ref<engine::GameObject> selectModeScreen;      ///< "SelectMode"
    engine::Ref<engine::GameObject> pauseGameScreen;       ///< "PauseGame"
    engine::Ref<engine::GameObject> rescueGameScreen;      ///< "RescueGame"
    engine::Ref<engine::GameObject> selectThemeScreen;     ///< "SelectTheme"
    engine::Ref<engine::GameObject> commonMessageScreen;   ///< "CommonMessageScreen"
    engine::Ref<engine::GameObject> dailyRewardScreen;     ///< "DailyRewardScreen"
    engine::Ref<engine::GameObject> gameOverScreen;        ///< "GameOver"
    engine::Ref<engine::GameObject> lanagueSelectionScreen;///< "SelectLangauge"
    engine::Ref<engine::GameObject> metaGameScreen;        ///< the campaign's meta screen
    engine::Ref<engine::GameObject> panelLevelFailed;
    engine::Ref<engine::GameObject> panelLevelComplete;
    /// The tip bubble; found in the scene on first use when the scene did not set it.
    engine::Ref<TipView> tipView;

    // Other scene references.
    engine::Ref<engine::GameObject> currencyBalanceButton;   ///< the balance button (carries a CanvasGroup)
    engine::Ref<engine::GameObject> balanceGemsIcon;         ///< its gem icon: where gems fly to and from
    engine::Ref<engine::GameObject> RuntimeEffectSpawnParent;///< parent of created effects
    /// The shape pocket beside the tray.
    engine::Ref<ShapePocket> pocket;
    /// The player's services, handed by the scene; the screens this opens get them from here.
    AppServices services;
    /// The game on the game screen, handed by the game screen's builder.
    GameContext game;

    // --- stack and queue ---
    /// Records an opened screen (once).
    void Push(const std::string& screenName);
    /// Forgets a closed screen; a closed pop-up leaves the queue and the next one shows.
    void Pop(const std::string& screenName);
    /// The top screen's name, "" when none is open.
    std::string Peek() const { return screenStack.empty() ? std::string() : screenStack.back(); }
    /// True when the game screen is on top.
    bool IsGamePlay() const;
    /// True while anything covers the game screen: any screen opened over it (a pop-up, a
    /// dialogue, a menu, the end of a game) or an advert playing over everything. The timed
    /// game's clock stands still meanwhile.
    bool IsGameCovered() const override;
    /// Queues the consent screen and shows the queue's head.
    void ShowConsentDialogue();
    /// Queues the daily reward screen and shows the queue's head.
    void ShowDailyRewardsPopup() override;
    /// Queues the review prompt and shows the queue's head.
    void ShowReviewPopup() override;
    /// Queues the review prompt when this session number is one the settings name.
    void CheckForReviewAppPopupOnLauch(int currentSessionCount);
    /// Queues the review prompt when this game-over number is one the settings name.
    void CheckForReviewAppPopupOnGameOver(int currentGameOver);
    /// True while `screenName` is on the pop-up queue (its head is the one showing).
    bool IsPopupQueued(const std::string& screenName) const override;
    /// Shows the pop-up at the head of the queue unless it is already open.
    void ShowDailogFromStack();
    /// Queues a message on the shared message screen for every trouble with the store the
    /// engine reported and the player was not yet told of (each once a run); they show in
    /// turn with the other pop-ups once the language is loaded.
    void ShowStoreNotices();
    /// The language tags of the title and the message that tell the player of `trouble`.
    static std::pair<const char*, const char*> StoreNoticeTags(engine::PrefsTrouble trouble);

    // --- flows ---
    /// Starts a game of `gameMode` (the tutorial first when it was never shown and is enabled).
    void LoadGamePlay(GameMode gameMode);
    /// After a game over: reset the game, then the home screen.
    void OpenHomeScreenFromGameOver();
    /// From the pause screen: reset the game, then the home screen.
    void OpenHomeScreenFromPauseGame();
    /// An information dialogue whose button closes it.
    void ShowMessage(const std::string& title, const std::string& message);
    /// Closes `screen` (UIExtentions::Deactivate).
    void Close(engine::GameObject* screen) override;
    /// The quit confirmation.
    void QuitGamePopup();
    /// Sends the application to the background after 0.5 s (it keeps running).
    void QuitGame();
    /// Frees resources nothing references.
    void ClearCache();

    // --- gems on screen ---
    /// Fades the balance button in.
    void EnableCurrencyBalanceButton() override;
    /// Fades the balance button out unless a screen that shows prices is open.
    void DisableCurrencyBalanceButton();
    /// The same after `delay` seconds (one fade waits at a time, under its method's name).
    void DisableCurrencyBalanceButtonAfter(float delay) override;
    /// Keeps the balance button and the flying gems in front of `screen` when it opened over them.
    void KeepBalanceOver(engine::GameObject* screen) override;
    /// Gems fly from world `position` into the balance button after `delay` seconds.
    void PlayAddGemsAnimationAtPosition(engine::Vector3 position, float delay) override;
    /// Gems fly from the balance button to world `position` after `delay` seconds.
    void PlayDeductGemsAnimation(engine::Vector3 position, float delay) override;

    // --- tips ---
    /// Shows `tipText` in the tip bubble at `tipPosition` from `anchor`, until something hides it.
    void ShowTipAtPosition(engine::Vector2 tipPosition, engine::Vector2 anchor, const std::string& tipText);
    /// The same, hidden again after `duration` seconds.
    void ShowTipAtPosition(engine::Vector2 tipPosition, engine::Vector2 anchor, const std::string& tipText, float duration);
    /// Shows the localised text of `textId` in the tip bubble.
    void ShowTipWithTextIdAtPosition(engine::Vector2 tipPosition, engine::Vector2 anchor, const std::string& textId);
    /// The same, hidden again after `duration` seconds.
    void ShowTipWithTextIdAtPosition(engine::Vector2 tipPosition, engine::Vector2 anchor, const std::string& textId,
                                     float duration);
    /// The two tips of the timed game, once per player (the key "timeTip" remembers them).
    void ShowTimeModeTip() override;
    /// The tip shown when a game's first bomb appears.
    void ShowBombPlaceTip() override;

    // --- the screens around a game ---
    /// Opens the pause screen.
    void ShowPause() override;
    /// True when the scene has a rescue screen.
    bool HasRescueOffer() const override;
    /// Opens the rescue screen, telling it why the game ended.
    void OfferRescue(GameOverReason reason) override;
    /// Hands the game's results to the game-over screen and opens it.
    void ShowGameOver(GameOverReason reason, int score, int linesCompleted, GameMode mode) override;
    /// True while the rescue or the game-over screen is showing.
    bool EndOfGameShowing() const override;
    /// The complete banner goes and the failed one shows.
    void ShowLevelFailed() override;
    /// The failed banner goes, the complete one shows, and the meta screen opens at no size,
    /// off the stack, until the player goes on.
    void ShowLevelComplete() override;
    /// The complete banner goes; the meta screen takes its size, comes to the front and joins the stack.
    void ShowMetaScreen() override;

    // --- lifecycle ---
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    /// Store troubles waiting on the queue (as "CommonMessageScreen"), the first one shown first.
    std::deque<engine::PrefsTrouble> storeNotices_;
    /// The message screen now shows the first of storeNotices_ (not a dialogue of its own).
    bool storeNoticeShowing_ = false;

    engine::Connection sessionUpdated_;
    engine::GameObject* PopupScreen(const std::string& name) const;
    static bool AdvertShowing();
    void ShowFirstStoreNotice();
    bool StoreNoticeClosed(const std::string& screenName);
    bool TutorialComesFirst() const;
    void ShowTimeModeTip2();
    TipView* FindTipView();
    void HandleBackKey();
};

}  // namespace Tessel
