#pragma once
// The stage circles and progress slider of the meta screen, and the record of the highest
// multiplier reached at each level index (a completed stage's rolls come from it).
#include <vector>

#include "engine/Engine.h"
#include "engine/Media.h"
#include "engine/Statics.h"
#include "engine/ui/Controls.h"

class MetaGameLevelsManager;

class StageScript : public engine::Component {
public:
    /// The stage circles; child 0 of a circle is its multiplier picture, child 1 its number label.
    std::vector<engine::Ref<engine::GameObject>> list;
    /// Holds the circles in a grid layout.
    engine::Ref<engine::GameObject> parentTransform;
    /// Multiplier pictures, index multiplier − 1.
    std::vector<engine::SpriteRef> sprites;
    /// Share of passed stages.
    engine::Ref<engine::Slider> slider;
    engine::SpriteRef defaultCircle;
    engine::SpriteRef activatedCircle;
    /// The campaign's meta levels, handed by the screen that builds the circles.
    engine::Ref<MetaGameLevelsManager> levels;
    /// Highest multiplier reached per level index; starts empty.
    static inline engine::Static<std::vector<int>> allMulties{};

    /// Shows the current meta level's circles and marks the passed ones.
    void OnEnable() override;
    /// Hides every circle.
    void OnDisable() override;

    /// Marks the passed stages of the current meta level and sets the slider.
    void SelectCompletedStages();
    /// Reads "Multies" into allMulties when it exists (unreadable: empty).
    static void LoadData();
    /// Records the highest multiplier of the level just completed and stores "Multies".
    static void OnLevelCompleted();
    /// Records `maxMulti` as the highest multiplier of level index `level` and stores "Multies"
    /// (the same record again changes nothing).
    static void RecordMulti(int level, int maxMulti);
    /// The highest cell multiplier reached in the game on the board (1 without a cubes panel).
    static int CurrentMaxMulti();
    /// Horizontal spacing of the circles for a meta level of `stageAmount` stages.
    static float SpacingFor(int stageAmount) { return 350.0f - 50.0f * static_cast<float>(stageAmount); }
};
