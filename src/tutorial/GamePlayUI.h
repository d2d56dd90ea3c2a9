#pragma once
// The tutorial screen's controller: the guided first game of three placements on a fixed
// 6 × 6 board (two columns, then two rows, then a 3 × 3 square), its captions, the drag hint
// and the completion pop-up whose continue button starts the mode the player had chosen.
//
// Its start and its end are progression events of "Tutorial", sent through GAManager as every
// screen of the game sends its own.
#include <cstdint>
#include <memory>

#include "core/GameModeSettings.h"
#include "core/GamePlaySettings.h"
#include "core/MatchSetup.h"
#include "engine/Engine.h"
#include "engine/ui/Graphic.h"
#include "utils/GameMode.h"
#include "utils/Singleton.h"

namespace Tessel::Tutorial {

class GamePlay;

class GamePlayUI : public Singleton<GamePlayUI> {
public:
    /// Raised after each placement; the tutorial shape supply listens while active.
    static inline engine::Event<> OnShapePlacedEvent;

    engine::Ref<GamePlay> gamePlay;
    /// The designers' tutorialModeSettings, forced to a 6 × 6 board with 3 × 3 sub-grids.
    GameModeSettings currentModeSettings;
    GameMode currentGameMode = ::Tutorial;
    /// Loaded from "GamePlaySettings" when the scene gave none.
    std::shared_ptr<GamePlaySettings> gamePlaySettings;
    /// The hand that shows how to drag a shape.
    engine::Ref<engine::GameObject> shapeDragHandImage;
    engine::Ref<engine::Text> txtTutorialText1;
    engine::Ref<engine::Text> txtTutorialText2;
    engine::Ref<engine::GameObject> tutorialCompletePopup;
    /// The current step, 1 to 3, then 4 once finished.
    int32_t tutorialStep = 1;

    /// Loads the settings record unless the scene gave one.
    void Awake() override;
    /// The tutorial begins when its screen first opens.
    void Start() override;

    /// Step 1: the board, its first gap, the shapes and the first caption.
    void StartTutorial(GameMode gameMode);
    /// Goes on to the next step (1 s after each placement).
    void TutorialStepCompleted();
    /// Announces a placement and schedules the next step.
    void OnShapePlaced();
    /// The pop-up's continue button: starts the remembered mode and leaves the tutorial.
    void ContinueGamePlay();
    /// Cells per board edge (6 for the tutorial).
    int GetBoardSize() const;
    /// Cells per sub-grid edge (3 for the tutorial).
    int GetSubGridSize() const;
    /// The tutorial's game as the rules hold it: its board decides lines, clears and multipliers.
    std::shared_ptr<tessel::rules::Match> match() const { return match_; }

private:
    void ShowCaption(engine::Text* text, const std::string& tag);
    static void HideCaption(engine::Text* text);
    /// The board, the tray and the captions of the current step (past the last one, the board and
    /// the tray only: the captions stay).
    void ShowStep();
    void Finish();
    bool started_ = false;
    std::shared_ptr<EngineStreams> streams_;
    std::shared_ptr<tessel::rules::Match> match_;
};

}  // namespace Tessel::Tutorial
