#pragma once
// What the game on the board asks of the variants built above it (the sandbox's holes, the
// campaign's stages, the multiplier panel and level display of the campaign, the cell badges
// and the bonus tools) and what it tells them. The board, the score and the session call
// these through the handle their builder gives them, so core never names a variant.
namespace Tessel {

class Block;
struct LevelEnd;

/// The line an armed bonus tool would clear under the pointer.
enum class LineBonus { None, Row, Column };

class GameVariant {
public:
    // --- The questions -----------------------------------------------------------------------
    /// Hole cells to draw on the next board (the sandbox's count); 0 or less draws none.
    virtual int HolesForNextBoard() const = 0;
    /// Whether a hole counts as filled for line completion (the sandbox's switch).
    virtual bool HolesCountAsFilled() const = 0;
    /// The 1-based stage of the level in play within its meta level; 0 beyond the campaign.
    virtual int CurrentStage() const = 0;
    /// The row or column bonus armed now, if any.
    virtual LineBonus ArmedLineBonus() const = 0;

    // --- The events --------------------------------------------------------------------------
    /// A cell has reached `multiplier` (the multiplier panel keeps the highest).
    virtual void MultiplierReached(int multiplier) = 0;
    /// `cell` shows `multiplier` on its badges.
    virtual void MultiplierShown(Block& cell, int multiplier) = 0;
    /// A press on `cell` ended: an armed row or column bonus clears its line.
    virtual void CellTapped(Block& cell) = 0;
    /// The level's target is reached.
    virtual void LevelFinished() = 0;
    /// Back to a fresh game: the multiplier panel from 1, the level display in play.
    virtual void GameReset() = 0;

    // --- The tray's --------------------------------------------------------------------------
    /// The rotate bonus is armed: a tap on a waiting shape turns it.
    virtual bool RotateBonusArmed() const = 0;
    /// Whether the end of level `level` asks the player to rate the game (the end of the
    /// campaign's first meta level).
    virtual bool AsksForRating(int level) const = 0;
    /// What the end of level `level` counts: the campaign's stage and the highest multiplier.
    virtual LevelEnd CountLevelEnd(int level) const = 0;
    /// Whether the campaign's own level counter moves on past `level`: its meta level has
    /// stages still to pass, or the level lies beyond the campaign's meta levels.
    virtual bool CampaignGoesOnFrom(int level) const = 0;
    /// A shape began to move: an armed row or column bonus is put away.
    virtual void ShapeDragStarted() = 0;
    /// A shape the player had turned was placed: with a bonus armed, one rotate bonus is used up.
    virtual void TurnedShapePlaced() = 0;
    /// Level `level` is lost with `score` points.
    virtual void LevelFailed(int level, int score) = 0;
    /// The end of a level is recorded: the stages passed, the level's highest multiplier and the
    /// die's completed level; the free rolls start over.
    virtual void RecordLevelEnd(const LevelEnd& end) = 0;
    /// The player went on from finished level `level`: the opened pictures are read again and
    /// the completion is reported.
    virtual void LevelLeft(int level) = 0;

protected:
    ~GameVariant() = default;
};

}  // namespace Tessel
