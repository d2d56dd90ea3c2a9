#pragma once
// The light/dark switch pair of the option panel: shows which of the two is current.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Controls.h"

namespace Tessel {

class ThemeManager;

class ThemeToggle : public engine::Component {
public:
    /// The manager to ask; the scene's single instance when left empty.
    engine::Ref<ThemeManager> themeManager;
    engine::Ref<engine::Toggle> toggleLight;
    engine::Ref<engine::Toggle> toggleDark;

    /// Checks the dark toggle under "Theme-0" and the light one under any other theme.
    void OnEnable() override;
    /// Points the toggles at their copies when the panel is copied.
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Tessel
