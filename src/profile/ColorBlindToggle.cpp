/*
 * Ties a Toggle to the stored colour-blind switch in both directions: the player's changes go to
 * SetEnabled, and its change event comes back to the Toggle without notifying, so the two cannot
 * set each other off in a loop.
 */
#include "profile/ColorBlindToggle.h"

#include "engine/GameObject.h"
#include "profile/ColorBlindPatterns.h"

namespace Tessel {

engine::Toggle* ColorBlindToggle::Switch() const { return toggle ? toggle.get() : GetComponent<engine::Toggle>(); }

void ColorBlindToggle::Awake() {
    engine::Toggle* t = Switch();
    if (!t) return;
    engine::Ref<ColorBlindToggle> self(this);
    t->onValueChanged.AddListener([self](bool on) {
        // This listener is not removed on disable, so it checks that the component still exists
        // and is active.
        if (self && self->isActiveAndEnabled()) ColorBlindPatterns::SetEnabled(on);
    });
}

void ColorBlindToggle::OnEnable() {
    // Without notifying: showing the stored state must not store it again.
    if (engine::Toggle* t = Switch()) t->SetIsOnWithoutNotify(ColorBlindPatterns::IsEnabled());
    changed_ = ColorBlindPatterns::OnColorBlindPatternsChanged.Subscribe([this](bool on) {
        if (engine::Toggle* t = Switch()) t->SetIsOnWithoutNotify(on);
    });
}

void ColorBlindToggle::OnDisable() { changed_.Disconnect(); }

void ColorBlindToggle::OnCloned(const engine::CloneMap& map) {
    if (!toggle) return;
    // A toggle outside the copied objects is not in the map and stays the shared original.
    if (auto it = map.find(toggle.get()); it != map.end()) toggle = dynamic_cast<engine::Toggle*>(it->second);
}

}  // namespace Tessel
