#pragma once
// The score keeper. Points come only from cleared lines: each cell scores its multiplier
// times the combo (lines completed at once) times the step (consecutive placements that
// completed lines). The true score is added at once; the number on screen catches up one
// point per score dot arriving at the level display.
#include <cstdint>
#include <vector>

#include "core/GameContext.h"
#include "core/GameMode.h"
#include "core/MatchNumber.h"
#include "engine/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"

class CubesPanel;
class ProgressBar;

namespace Tessel {

class ScoreAnimator;

class ScoreManager : public engine::Component {
public:
    engine::Ref<engine::Text> txtScore;
    engine::Ref<engine::Slider> progressBar;
    engine::Ref<ProgressBar> progressBarScript;
    /// Shows the current stage; the score dots fly to it.
    engine::Ref<engine::Text> textCurrentLevel;
    engine::Ref<engine::Text> textNextLevel;
    engine::Ref<engine::Text> txtBestScore;
    engine::Ref<CubesPanel> cubesPanel;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> levelCompleteScoreText;
    /// Some cell lay in two or more lines of the last scored placement.
    bool crossing = false;
    /// The level the game was saved with.
    int32_t level = 0;
    /// Consecutive placements that completed lines; 0 after one that completed none (the match's).
    MatchNumber<int32_t> stepMultiplier{[](const rules::Match& m) { return static_cast<int32_t>(m.Score().step); },
                                        [](rules::Match& m, int32_t v) { m.EditScore().step = v; }};
    /// Lines completed by the placement being scored; 1 otherwise (the match's).
    MatchNumber<int32_t> comboMultiplier{[](const rules::Match& m) { return static_cast<int32_t>(m.Score().combo); },
                                         [](rules::Match& m, int32_t v) { m.EditScore().combo = v; }};
    /// The true score (the match's).
    MatchNumber<int32_t> Score{[](const rules::Match& m) { return static_cast<int32_t>(m.Score().score); },
                               [](rules::Match& m, int32_t v) { m.EditScore().score = v; }};
    /// The shown score.
    int32_t oldScore = 0;
    /// Counts the resets: a score dot still flying from a cleared board carries the round it
    /// left in and adds nothing to a later one.
    int32_t round = 0;
    /// The level's target at game start.
    int32_t maxScore = 0;
    int32_t blockScore = 0;
    int32_t singleLineBreakScore = 0;
    int32_t multiLineScoreMultiplier = 0;
    engine::Ref<ScoreAnimator> scoreAnimator;
    /// The game the score belongs to, handed by the screen that builds it.
    GameContext context;

    /// Listens for game starts.
    void OnEnable() override;
    /// Stops listening.
    void OnDisable() override;

    /// Target score of the current level: 50 × L + 10 for even L, 50 × L for odd L.
    int neededScore() const;
    /// The target for a level index.
    static int NeededScoreFor(int level);
    /// The true score.
    int GetScore() const { return Score; }
    /// Shows the scoring of the placement the match just decided (its completed lines): each
    /// cell's share for its dots, the raised multipliers, the step and combo texts.
    void AddScore(const std::vector<int>& rows, const std::vector<int>& columns, const std::vector<int>& grids,
                  int clearedBlocks);
    /// Adds points without touching multipliers (bonus clears); the dots show them.
    void AddScore(int score);
    /// A dot arrived: the shown score rises by `add`.
    void SetScore(int add);
    /// The level's end.
    void LevelFinished();
    /// Back to a fresh game.
    void ResetGame();

private:
    void OnGameStarted(GameMode mode);
    void ShowProgress(int shown);
    void Celebrate();
    engine::Connection started_;
    engine::tween::TweenHandle shake_;
};

}  // namespace Tessel
