#pragma once
// The theme selection screen: one ThemeButton per theme of the catalogue, built once when the
// screen is first shown; the gem balance stays visible while it is open.
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "profile/AppServices.h"
#include "profile/IProfileScreens.h"

namespace Tessel {

class ThemeButton;
class UIFeedback;

class SelectTheme : public engine::Component {
public:
    /// Name of the scene template each theme's button is made from.
    std::string themeButtonTemplate = "ThemeButton";
    /// Where the buttons go.
    engine::Ref<engine::GameObject> listContainer;
    /// The screen controller, handed by the builder of the screen.
    engine::Ref<IProfileScreens> screens;
    /// The press feedback, handed by the builder of the screen.
    engine::Ref<UIFeedback> feedback;
    /// The themes it lists and what its buttons use (the gems, the words), handed by its builder.
    AppServices services;
    /// The buttons made, in catalogue order.
    std::vector<engine::Ref<ThemeButton>> themeButtons;

    /// Builds the buttons (once).
    void Awake() override;
    /// Shows the balance.
    void OnEnable() override;
    /// Hides the balance shortly after.
    void OnDisable() override;
    /// Keeps the balance (and the gems flying to it) over the screen while it is open.
    void LateUpdate() override;
    /// Closes the screen.
    void OnCloseButtonPressed();

private:
    void BuildButtons();
};

}  // namespace Tessel
