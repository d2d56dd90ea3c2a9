#pragma once
// What a game asks of the screens around it: the tips, the pause, the rescue offer, the
// game-over card and the campaign's level-end banners. The screen controller of the interface
// folder implements it; the game holds it as a handle and never names a screen.
#include "core/GameMode.h"
#include "core/GameOverReason.h"

namespace Tessel {

class IGameScreens {
public:
    /// The two tips of the timed game, once per player.
    virtual void ShowTimeModeTip() = 0;
    /// The tip shown when a game's first bomb appears.
    virtual void ShowBombPlaceTip() = 0;
    /// Opens the pause screen.
    virtual void ShowPause() = 0;
    /// True when there is a rescue offer to open.
    virtual bool HasRescueOffer() const = 0;
    /// Opens the rescue offer for the game ended by `reason`.
    virtual void OfferRescue(GameOverReason reason) = 0;
    /// Opens the game-over card with the game's results.
    virtual void ShowGameOver(GameOverReason reason, int score, int linesCompleted, GameMode mode) = 0;
    /// True while the rescue offer or the game-over card is showing.
    virtual bool EndOfGameShowing() const = 0;
    /// True while anything covers the game (a screen over it, an advert): its clock stands still.
    virtual bool IsGameCovered() const = 0;
    /// The campaign's level is lost: its failed banner replaces the complete one.
    virtual void ShowLevelFailed() = 0;
    /// The campaign's level is complete: its banner shows and the meta screen opens unseen
    /// behind it, off the screen stack.
    virtual void ShowLevelComplete() = 0;
    /// The player went on from the complete banner: it goes and the meta screen shows, on the stack.
    virtual void ShowMetaScreen() = 0;

    virtual ~IGameScreens() = default;
};

}  // namespace Tessel
