/*
 * Shows the current theme on a pair of toggles and, after a copy, moves its references over to the
 * copied objects.
 */
#include "profile/ThemeToggle.h"

#include "profile/ThemeManager.h"

namespace Tessel {

namespace {

template <class T>
void Repoint(engine::Ref<T>& ref, const engine::CloneMap& map) {
    // A reference to something outside the copied set is kept, so a shared manager stays shared.
    if (!ref) return;
    if (auto it = map.find(ref.get()); it != map.end()) ref = dynamic_cast<T*>(it->second);
}

}  // namespace

void ThemeToggle::OnEnable() {
    ThemeManager* manager = themeManager ? themeManager.get() : ThemeManager::Instance();
    // With no manager at all, `dark` is false and the light toggle is checked.
    const bool dark = manager && manager->IsDarkTheme();
    // Without notifying: showing the current state must not switch the theme again.
    if (toggleDark) toggleDark->SetIsOnWithoutNotify(dark);
    if (toggleLight) toggleLight->SetIsOnWithoutNotify(!dark);
}

void ThemeToggle::OnCloned(const engine::CloneMap& map) {
    Repoint(themeManager, map);
    Repoint(toggleLight, map);
    Repoint(toggleDark, map);
}

}  // namespace Tessel
