#pragma once
// The level progress display of the game screen: the stage circles at both ends of the
// progress slider, the line under it, and the tap prompt shown once the level is complete.
#include "engine/Engine.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"

class ProgressBar : public engine::Component {
public:
    engine::Ref<engine::Text> textCurrentLevel;
    /// Its parent's image is the picture behind the next stage's number.
    engine::Ref<engine::Text> textNextLevel;
    engine::Ref<engine::Text> textUnderline;
    /// The tap prompt.
    engine::Ref<engine::GameObject> click;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::GameObject> scorePanel;
    engine::SpriteRef defaultSprite;
    engine::SpriteRef filledSprite;

    /// The level is complete: the prompt replaces the score panel and the next stage lights up.
    void LevelFinished();
    /// Back to a level in play.
    void Reset();

private:
    engine::Image* NextLevelPicture() const;
};
