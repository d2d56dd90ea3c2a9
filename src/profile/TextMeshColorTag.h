#pragma once
// A world-space text that takes its colour from the current theme and follows theme changes while enabled.
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/ui/Graphic.h"

namespace Tessel {

class TextMeshColorTag : public engine::Component {
public:
    /// Theme colour tag to apply.
    std::string colorTag;

    TextMeshColorTag() = default;
    /// Copies the tag only: the copy finds its own target and subscribes when it is enabled.
    TextMeshColorTag(const TextMeshColorTag& o) : engine::Component(o), colorTag(o.colorTag) {}

    /// Finds the TextMesh on this object and applies the tag when themes are ready.
    void Awake() override;
    /// Follows both theme events and applies the tag when themes are ready.
    void OnEnable() override;
    /// Stops following the theme.
    void OnDisable() override;
    /// Applies the tag now (does nothing while themes are off).
    void ApplyTag();

private:
    engine::Ref<engine::TextMesh> target_;
    engine::Connections connections_;
};

}  // namespace Tessel
