#pragma once
// The game's scenes, written as code: every object, its layout and its wiring.
#include <string>
#include <vector>

#include "core/GameContext.h"
#include "profile/AppServices.h"

namespace Tessel {
class BlockShapesController;
class TimeModeProgresssBar;
class UIController;
class UIFeedback;
}

class BonusesScript;
class MetaGameLevelsManager;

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

/// What each part's builder gets: the scene and its interface canvas, the screen controller,
/// what the game screen hands its components (filled by the game screen's builder) and the
/// player's services (made first, before any screen).
struct MainSceneParts {
    engine::Scene& scene;
    engine::GameObject* canvas;
    Tessel::UIController* screens = nullptr;
    Tessel::GameContext game{};
    Tessel::AppServices services{};
    /// The campaign's levels (made with the game screen).
    MetaGameLevelsManager* levels = nullptr;
};

/// The music and the language selection screen.
void BuildWordsAndSound(MainSceneParts& parts);

/// The game screen "GamePlay" (board, score, level, multipliers) and the templates of its cells and score dots.
void BuildGameScreen(MainSceneParts& parts);

/// On the game screen `screen`: the timer bar (returned), the "Bomb" template, the tip bubble
/// and the keeper of unfinished games.
Tessel::TimeModeProgresssBar* BuildTimerAndBombs(MainSceneParts& parts, engine::GameObject* screen);

/// On the game screen `screen`: the shape tray and pocket (the supply is returned), the hint's
/// hand, the rating prompt and the shape templates.
Tessel::BlockShapesController* BuildShapesScreen(MainSceneParts& parts, engine::GameObject* screen);

/// Hands the tray and its checker the game the game screen's builder has put together, and
/// the tray the player's services (the shapes the tray makes are handed both in turn).
void HandTray(Tessel::BlockShapesController& supply, const MainSceneParts& parts);

/// The screens over a running game: pause, rescue, game over, the shared message screen and the in-game message.
void BuildShellScreens(MainSceneParts& parts);

/// The home screen "HomeScreen": the title, Play and the campaign list, the four board sizes, the ways to the mode selection and the board-size window, and the option panel.
void BuildHomeScreen(MainSceneParts& parts);

/// The campaign: the meta screen after a completed level, the level-select list and the level-end banners.
void BuildMetaScreen(MainSceneParts& parts);

/// The advert manager and the full-screen card local adverts play on (built last: it covers everything).
void BuildAdvertCard(MainSceneParts& parts);

/// The tutorial's game screen (board, captions, tray, hand, completion pop-up) and its templates.
void BuildTutorialScreen(MainSceneParts& parts);

/// The session counter, the daily reward screen, the review prompt, the rate-us popup and the theme selection screen.
void BuildComingBack(MainSceneParts& parts);

/// On the game screen `screen`: the bonus bar under the board, the bonus hint and the Rotate frames (the bar's script is returned).
BonusesScript* BuildBonusBar(engine::GameObject* screen);

/// The gem balance button (top right, over every screen) and the "RewardAnimation" template of flying gems.
void BuildGemsBalance(MainSceneParts& parts);

/// The menus over the home screen (settings, mode selection, consent, board-size window) and the analytics and push services.
void BuildMenuScreens(MainSceneParts& parts);

/// The start scene: a camera and the loader that goes on to "Main".
inline constexpr const char* kStartScene = "Start";
void BuildStartScene(engine::Scene& scene);

/// Reads every designer file the game uses; false with `error` naming the file and the member
/// of the first one that is missing or wrong.
bool CheckDesignerData(std::string& error);

}  // namespace tessel::scene
