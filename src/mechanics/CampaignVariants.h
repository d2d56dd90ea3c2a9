#pragma once
// The variants of this folder as the game on the board sees them: the sandbox's holes, the
// campaign's stage, the multiplier panel, the level progress display, the cell badges and the
// bonus tools, each reached through what the game screen's builder hands it.
#include "core/GameContext.h"
#include "core/GameVariant.h"
#include "engine/Engine.h"

class MetaGameLevelsManager;

namespace Tessel {

class CampaignVariants : public engine::Component, public GameVariant {
public:
    /// The game this answers for: its score keeper holds the multiplier panel and the level
    /// display, its board the bonus tools.
    GameContext context;
    /// The campaign's meta levels, which number the stage in play.
    engine::Ref<MetaGameLevelsManager> levels;

    int HolesForNextBoard() const override;
    bool HolesCountAsFilled() const override;
    int CurrentStage() const override;
    LineBonus ArmedLineBonus() const override;
    void MultiplierReached(int multiplier) override;
    void MultiplierShown(Block& cell, int multiplier) override;
    void CellTapped(Block& cell) override;
    void LevelFinished() override;
    void GameReset() override;
    bool RotateBonusArmed() const override;
    bool AsksForRating(int level) const override;
    LevelEnd CountLevelEnd(int level) const override;
    bool CampaignGoesOnFrom(int level) const override;
    void ShapeDragStarted() override;
    void TurnedShapePlaced() override;
    void LevelFailed(int level, int score) override;
    void RecordLevelEnd(const LevelEnd& end) override;
    void LevelLeft(int level) override;
};

}  // namespace Tessel
