#pragma once
// What the screen that builds a game hands each component of it, so that no component has to
// look another up from afar. The builder fills it before it hands it on; a component keeps its
// own copy (every member is a weak handle, so a torn-down screen reads as none, never dangles).
//
// A folder below core cannot be named here; what core needs of a higher folder (the screens of
// ui, the campaign's variants of mechanics) is an interface core defines, held as a Ref to it:
// `engine::Ref<Interface>` made from the implementing component watches that component's life.
#include "engine/Object.h"

namespace Tessel {

class GamePlayUI;
class GamePlay;
class ScoreManager;
class IGameScreens;
class GameVariant;
class GameProgressTracker;
class IGameTray;

struct GameContext {
    /// The game's session: owns the match, starts and ends games.
    engine::Ref<GamePlayUI> session;
    /// The board on screen.
    engine::Ref<GamePlay> board;
    /// The score on screen.
    engine::Ref<ScoreManager> score;
    /// The screens around the game: tips, pause, rescue offer, game over, level-end banners.
    engine::Ref<IGameScreens> screens;
    /// The variants above core the game calls (sandbox, campaign, badges, bonuses).
    engine::Ref<GameVariant> variant;
    /// The keeper of the game in progress (its saves).
    engine::Ref<GameProgressTracker> saves;
    /// The tray under the board and its pocket.
    engine::Ref<IGameTray> tray;
    // New members go at the end, one a line: what a component is handed, named for what it is.
};

}  // namespace Tessel
