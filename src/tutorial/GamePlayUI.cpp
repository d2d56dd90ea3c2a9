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
#include "ui/UIController.h"
#include "ui/UIExtentions.h"
#include "ui/tween/TSTweenExtentions.h"
#include "utils/InputManager.h"

namespace Tessel::Tutorial {

using namespace engine;
using UITween::TSTweenExtentions;

namespace {
/// Seconds between a placement and the next step.
constexpr float kStepDelay = 1.0f;
constexpr float kCaptionFade = 0.3f;
constexpr int kLastStep = 3;
}  // namespace

void GamePlayUI::Awake() {
    if (!gamePlaySettings) {
        auto loaded = Resources::Load<GamePlaySettings>("GamePlaySettings");
        gamePlaySettings = loaded ? std::make_shared<GamePlaySettings>(*loaded) : std::make_shared<GamePlaySettings>();
    }
}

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
    if (started_) return;
    started_ = true;
    GAManager::NewProgressionEvent(GAProgressionStatus::Start, GAManager::kTutorialProgression);
    currentGameMode = gameMode;
    currentModeSettings = gamePlaySettings ? gamePlaySettings->tutorialModeSettings : GameModeSettings{};
    // The three steps are drawn for this board, whatever the designers stored.
    currentModeSettings.boardSize = BoardSize_6X6;
    currentModeSettings.subGridSize = 0;
    tutorialStep = 1;
    HideCaption(txtTutorialText1.get());
    HideCaption(txtTutorialText2.get());
    if (gamePlay && !gamePlay->gameObject()->activeSelf()) gamePlay->gameObject()->SetActive(true);
    if (gamePlay && gamePlay->boardGenerator) {
        gamePlay->boardGenerator->GenerateBoard();
        gamePlay->boardGenerator->UpdateBoardForTutorial(1);
    }
    if (gamePlay && gamePlay->blockShapeController) gamePlay->blockShapeController->PrepareShapeContainer(tutorialStep);
    ShowCaption(txtTutorialText1.get(), "txtTutorial1");
}

void GamePlayUI::OnShapePlaced() {
    OnShapePlacedEvent.Raise();
    Invoke("TutorialStepCompleted", kStepDelay, [this] { TutorialStepCompleted(); });
}

void GamePlayUI::TutorialStepCompleted() {
    if (tutorialStep > kLastStep) return;  // finished already: nothing more to show
    tutorialStep += 1;
    if (gamePlay && gamePlay->boardGenerator) gamePlay->boardGenerator->UpdateBoardForTutorial(tutorialStep);
    if (gamePlay && gamePlay->blockShapeController) gamePlay->blockShapeController->PrepareShapeContainer(tutorialStep);
    if (tutorialStep == 2) {
        HideCaption(txtTutorialText1.get());
        ShowCaption(txtTutorialText1.get(), "txtTutorial3");
        ShowCaption(txtTutorialText2.get(), "txtTutorial3.2");
    } else if (tutorialStep == 3) {
        HideCaption(txtTutorialText1.get());
        HideCaption(txtTutorialText2.get());
        ShowCaption(txtTutorialText1.get(), "txtTutorial2");
    } else {
        Finish();
    }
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
    screens->LoadGamePlay(screens->cachedSelectedMode);
    if (screens->gameScreen_Tutorial) UIExtentions::Deactivate(screens->gameScreen_Tutorial.get());
}

}  // namespace Tessel::Tutorial
