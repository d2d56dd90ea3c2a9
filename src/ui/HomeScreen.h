#pragma once
// The home screen: the campaign's play button and one button per board size. The 9 × 9
// button hides itself when that mode is switched off in the game settings.
#include "engine/Object.h"
#include "engine/ui/Controls.h"
#include "profile/AppServices.h"

namespace Tessel {

class UIController;

class HomeScreen : public engine::Component {
public:
    /// The screen controller and the player's services, handed by the builder.
    engine::Ref<UIController> screens;
    AppServices services;
    engine::Ref<engine::GameObject> btnClassicMode;
    engine::Ref<engine::GameObject> btnTimeMode;
    engine::Ref<engine::GameObject> btnBlastMode;
    engine::Ref<engine::GameObject> btnAdvanceMode;

    /// Hides the 9 × 9 button when that mode is disabled.
    void Awake() override;

    /// The campaign: analytics "PlayButtonPressed", then the campaign game.
    void OnPlayButtonPressed();
    /// 6 × 6: analytics "PlayButtonPressed", then the game.
    void On6X6ModeButtonPressed();
    void On8X8ModeButtonPressed();
    void On9X9ModeButtonPressed();
    void On12X12ModeButtonPressed();
};

}  // namespace Tessel
