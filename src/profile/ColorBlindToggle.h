#pragma once
// The settings row's switch for the colour-blind aid: put it on an object with a Toggle; it
// shows the stored state and stores every change the player makes.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/ui/Controls.h"

namespace Tessel {

class ColorBlindToggle : public engine::Component {
public:
    /// The switch; the Toggle on this object when left empty.
    engine::Ref<engine::Toggle> toggle;

    ColorBlindToggle() = default;
    /// A copy (a copied settings row) listens on its own once enabled.
    ColorBlindToggle(const ColorBlindToggle& o) : Component(o), toggle(o.toggle) {}

    /// Listens to the switch once.
    void Awake() override;
    /// Shows the stored state and follows changes made elsewhere.
    void OnEnable() override;
    void OnDisable() override;
    /// Points the switch at its copy when the row is copied.
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Connection changed_;
    engine::Toggle* Switch() const;
};

}  // namespace Tessel
