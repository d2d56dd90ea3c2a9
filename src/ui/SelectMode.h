#pragma once
// The mode selection screen "SelectMode": one button per board size and a close button.
#include "engine/Component.h"
#include "profile/AppServices.h"
#include "utils/GameMode.h"

namespace Tessel {

class UIController;

class SelectMode : public engine::Component {
public:
    /// The screen controller and the player's services, handed by the builder.
    engine::Ref<UIController> screens;
    AppServices services;
    static constexpr const char* kScreenName = "SelectMode";

    /// 6 × 6.
    void OnClassicModeButtonPressed();
    /// 8 × 8.
    void OnTimeModeButtonPressed();
    /// 9 × 9.
    void OnBlastModeButtonPressed();
    /// 12 × 12.
    void OnAdvanceModeButtonPressed();
    /// Blocks touches for 0.25 s and closes the screen.
    void OnCloseButtonPressed();

private:
    void StartMode(GameMode mode);
};

}  // namespace Tessel
