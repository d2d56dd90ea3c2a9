#pragma once
// The level progress display of the game screen: the stage circles at both ends of the
// progress slider, the line under it, and the tap prompt shown once the level is complete.
// Tapping it then is the next-level press that lets the level end go on to the meta screen.
#include "core/GameContext.h"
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
    /// The game whose level it shows, handed by the screen that builds it.
    Tessel::GameContext context;

    /// Connects the button to the next-level press.
    void Start() override;
    /// The level is complete: the prompt replaces the score panel and the next stage lights up.
    void LevelFinished();
    /// Back to a level in play.
    void Reset();
    /// The button, live once the level is complete: tells the level end the player goes on.
    void OnButtonPressed();

private:
    engine::Image* NextLevelPicture() const;
    bool wired_ = false;
};
