#pragma once
// The game's scenes, written as code: every object, its layout and its wiring.
#include <string>
#include <vector>

namespace Tessel {
class BlockShapesController;
class TimeModeProgresssBar;
}

namespace engine {
class Runtime;
class Scene;
class GameObject;
}  // namespace engine

namespace tessel::scene {

/// What the command line asked of this run, for the parts of the game that honour it.
struct Launch {
    std::string lang;  ///< language code for this run, "" for the stored or system one
    std::string mode;  ///< a mode to start at once, "" for the home screen
};
Launch& LaunchSettings();

/// Makes the scenes known to the runtime by name ("Main", and the start scene).
void RegisterScenes(engine::Runtime& runtime);

/// Builds the "Main" scene into `scene`.
void BuildMainScene(engine::Scene& scene);

/// What each part's builder gets: the scene and its interface canvas.
struct MainSceneParts {
    engine::Scene& scene;
    engine::GameObject* canvas;
};

/// The localisation, audio, music and feedback managers and the language selection screen.
void BuildWordsAndSound(MainSceneParts& parts);

/// The game screen "GamePlay" (board, score, level, multipliers) and the templates of its cells and score dots.
void BuildGameScreen(MainSceneParts& parts);

/// On the game screen `screen`: the timer bar (returned), the "Bomb" template, the tip bubble
/// and the keeper of unfinished games.
Tessel::TimeModeProgresssBar* BuildTimerAndBombs(MainSceneParts& parts, engine::GameObject* screen);

/// On the game screen `screen`: the shape tray and pocket (the supply is returned), the hint's
/// hand, the rating prompt and the shape templates.
Tessel::BlockShapesController* BuildShapesScreen(MainSceneParts& parts, engine::GameObject* screen);

/// The card shown when a game ends, with its score and a replay button.
void BuildGameOverCard(MainSceneParts& parts);

/// The card shown when a level's target is reached, over everything else.
void BuildLevelCompletePanel(MainSceneParts& parts);

/// Designer resources the game cannot start without.
std::vector<std::string> RequiredResources();

}  // namespace tessel::scene
