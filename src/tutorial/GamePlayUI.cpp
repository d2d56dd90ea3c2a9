/*
 * Runs the guided first game as a small state machine over tutorialStep. StartTutorial fixes the
 * settings, builds the match, gives it to the board and shows step 1. Each OnShapePlaced then
 * schedules TutorialStepCompleted, which moves the counter on and has ShowStep set board, tray and
 * captions from the step table. Once the table has no entry for the counter, Finish hides the
 * board and the tray, opens the pop-up and stores that the tutorial was shown. ContinueGamePlay
 * then leaves for the chosen mode.
 */
#include "tutorial/GamePlayUI.h"

#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "profile/LocalizationManager.h"
#include "profile/LocalizedText.h"
#include "profile/ProfileManager.h"
#include "profile/UIFeedback.h"
#include "services/GAManager.h"
#include "tutorial/BlockShapesController.h"
#include "tutorial/BoardGenerator.h"
#include "tutorial/GamePlay.h"
#include "tutorial/TutorialSteps.h"
#include "ui/UIController.h"
#include "ui/UIExtentions.h"
#include "utils/tween/TSTweenExtentions.h"
#include "utils/InputManager.h"

namespace Tessel::Tutorial {

using namespace engine;
using UITween::TSTweenExtentions;

namespace {
/// Seconds between a placement and the next step.
constexpr float kStepDelay = 1.0f;
constexpr float kCaptionFade = 0.3f;
}  // namespace

void GamePlayUI::Awake() {
    if (!gamePlaySettings) {
        auto loaded = Resources::Load<GamePlaySettings>("GamePlaySettings");
        // Copies the loaded record, so this screen holds its own instance; a missing record gives
        // default settings instead of a null pointer.
        gamePlaySettings = loaded ? std::make_shared<GamePlaySettings>(*loaded) : std::make_shared<GamePlaySettings>();
    }
}

// The leading :: is needed: inside this namespace, plain Tutorial would name the namespace rather
// than the game mode.
void GamePlayUI::Start() { StartTutorial(::Tutorial); }

int GamePlayUI::GetBoardSize() const {
    switch (currentModeSettings.boardSize) {
        case BoardSize_6X6: return 6;
        case BoardSize_8X8: return 8;
        case BoardSize_9X9: return 9;
        case BoardSize_12X12: return 12;
        default: return 9;
    }
}

// Only the value 1 means 4; the 0 set by StartTutorial gives 3, so the 6-cell board splits into 2
// × 2 sub-grids.
int GamePlayUI::GetSubGridSize() const { return currentModeSettings.subGridSize == 1 ? 4 : 3; }

void GamePlayUI::ShowCaption(Text* text, const std::string& tag) {
    if (!text) return;
    text->text = Localization::LocalizationManager::GetTextWithTag(tag);
    // The first game may open before the language file is in: the label follows its tag then,
    // and after any change of language.
    if (auto* follow = text->GetComponent<Localization::LocalizedText>()) follow->SetTag(tag);
    text->color = text->color.WithAlpha(0);
    TSTweenExtentions::SetAlpha(text, 1.0f, kCaptionFade);
}

void GamePlayUI::HideCaption(Text* text) {
    if (text) text->color = text->color.WithAlpha(0);
}

void GamePlayUI::StartTutorial(GameMode gameMode) {
    // A second call changes nothing, so the start event goes out once and a running match is not
    // replaced.
    if (started_) return;
    started_ = true;
    GAManager::NewProgressionEvent(GAProgressionStatus::Start, GAManager::kTutorialProgression);
    currentGameMode = gameMode;
    currentModeSettings = gamePlaySettings ? gamePlaySettings->tutorialModeSettings : GameModeSettings{};
    // The three steps are drawn for this board, whatever the designers stored.
    currentModeSettings.boardSize = BoardSize_6X6;
    currentModeSettings.subGridSize = 0;
    tutorialStep = 1;
    // The game's own rules on the tutorial's board: no rescue, bombs or clock, nothing dealt.
    tessel::rules::MatchRules rules = MatchRulesOf(currentModeSettings);
    rules.allowRescue = false;
    rules.addBombs = false;
    rules.timed = false;
    streams_ = std::make_shared<EngineStreams>();
    match_ = std::make_shared<tessel::rules::Match>(rules, std::vector<tessel::rules::MatchEntry>{}, *streams_);
    // Handed over before the board object is activated and generated, so the match is already
    // there for both.
    if (gamePlay) gamePlay->match = match_;
    if (gamePlay && !gamePlay->gameObject()->activeSelf()) gamePlay->gameObject()->SetActive(true);
    if (gamePlay && gamePlay->boardGenerator) gamePlay->boardGenerator->GenerateBoard();
    ShowStep();
}

void GamePlayUI::OnShapePlaced() {
    OnShapePlacedEvent.Raise();
    // The listeners run first, while tutorialStep still holds the step just played; the counter
    // moves 1 s later.
    Invoke("TutorialStepCompleted", kStepDelay, [this] { TutorialStepCompleted(); });
}

void GamePlayUI::TutorialStepCompleted() {
    if (!TutorialStepAt(tutorialStep)) return;  // finished already: nothing more to show
    tutorialStep += 1;
    // After step 3 the counter is 4: ShowStep still updates board and tray, then Finish hides
    // them.
    ShowStep();
    if (!TutorialStepAt(tutorialStep)) Finish();
}

void GamePlayUI::ShowStep() {
    if (gamePlay && gamePlay->boardGenerator) gamePlay->boardGenerator->UpdateBoardForTutorial(tutorialStep);
    if (gamePlay && gamePlay->blockShapeController) gamePlay->blockShapeController->PrepareShapeContainer(tutorialStep);
    const TutorialStep* step = TutorialStepAt(tutorialStep);
    if (!step) return;  // the end: the captions stay as they were
    // Both are hidden first, so a caption this step does not use cannot stay from the step before.
    HideCaption(txtTutorialText1.get());
    HideCaption(txtTutorialText2.get());
    if (*step->caption1) ShowCaption(txtTutorialText1.get(), step->caption1);
    if (*step->caption2) ShowCaption(txtTutorialText2.get(), step->caption2);
}

void GamePlayUI::Finish() {
    if (gamePlay && gamePlay->boardGenerator) gamePlay->boardGenerator->gameObject()->SetActive(false);
    if (gamePlay && gamePlay->blockShapeController) gamePlay->blockShapeController->gameObject()->SetActive(false);
    if (tutorialCompletePopup) UIExtentions::Activate(tutorialCompletePopup.get(), false);
    GAManager::NewProgressionEvent(GAProgressionStatus::Complete, GAManager::kTutorialProgression);
    Prefs::SetInt(ProfileManager::Keys::tutorialShown, 1);
    Prefs::Save();
}

void GamePlayUI::ContinueGamePlay() {
    if (!InputManager::canInput()) return;
    if (UIFeedback* feedback = UIFeedback::Instance()) feedback->PlayButtonPressEffect();
    UIController* screens = UIController::Instance();
    if (!screens) return;
    // Opens the chosen mode before the tutorial screen closes; with no UIController the method has
    // already returned and the tutorial stays.
    screens->LoadGamePlay(screens->cachedSelectedMode);
    if (screens->gameScreen_Tutorial) UIExtentions::Deactivate(screens->gameScreen_Tutorial.get());
}

}  // namespace Tessel::Tutorial
