#include "profile/ThemeToggle.h"

#include "profile/ThemeManager.h"

namespace Tessel {

void ThemeToggle::OnEnable() {
    ThemeManager* manager = themeManager ? themeManager.get() : ThemeManager::Instance();
    // With no manager at all, `dark` is false and the light toggle is checked.
    const bool dark = manager && manager->IsDarkTheme();
    // Without notifying: showing the current state must not switch the theme again.
    if (toggleDark) toggleDark->SetIsOnWithoutNotify(dark);
    if (toggleLight) toggleLight->SetIsOnWithoutNotify(!dark);
}

void ThemeToggle::OnCloned(const engine::CloneMap& map) {
    engine::Repoint(themeManager, map);
    engine::Repoint(toggleLight, map);
    engine::Repoint(toggleDark, map);
}

}  // namespace Tessel
