#pragma once
// What every localized scene text does alike: find its label (interface or world-space),
// switch off without a tag, follow both language events while enabled and apply on each.
// How it applies (plain or formatted) is each text's own.
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/ui/Graphic.h"
#include "profile/LocalizedLanguage.h"

namespace Tessel::Localization {

class LocalizedLabel : public engine::Component {
public:
    /// The tag whose text this label shows; empty switches the component off.
    std::string txtTag;

    LocalizedLabel() = default;
    /// Copies the tag only: the copy finds its own label and subscribes when enabled.
    LocalizedLabel(const LocalizedLabel& o) : engine::Component(o), txtTag(o.txtTag) {}

    /// Finds the label on this object (interface or world-space); switches off without a tag.
    void Awake() override;
    /// Follows both language events and applies the tag.
    void OnEnable() override;
    /// Stops following.
    void OnDisable() override;
    /// Shows the tag's text on the label.
    virtual void Apply() = 0;

protected:
    engine::Ref<engine::Text> text_;
    engine::Ref<engine::TextMesh> textMesh_;

private:
    void OnInitialized(const LocalizedLanguage& lang, bool supported);

    engine::Connections connections_;
};

}  // namespace Tessel::Localization
