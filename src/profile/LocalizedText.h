#pragma once
// A scene text that shows its tag's text in the current language and follows every change.
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/ui/Graphic.h"
#include "profile/LocalizedLanguage.h"

namespace Tessel::Localization {

class LocalizedText : public engine::Component {
public:
    /// The tag whose text this label shows; empty switches the component off.
    std::string txtTag;

    LocalizedText() = default;
    /// Copies the tag only: the copy finds its own label and subscribes when enabled.
    LocalizedText(const LocalizedText& o) : engine::Component(o), txtTag(o.txtTag) {}

    /// Finds the label on this object (interface or world-space); switches off without a tag.
    void Awake() override;
    /// Follows both language events and applies the tag.
    void OnEnable() override;
    /// Stops following.
    void OnDisable() override;
    /// Shows the tag's text once a language file is loaded; until then the designed text stays.
    void Apply();
    /// Changes the tag and shows its text.
    void SetTag(const std::string& tag);

private:
    void OnInitialized(const LocalizedLanguage& lang, bool supported);

    engine::Ref<engine::Text> text_;
    engine::Ref<engine::TextMesh> textMesh_;
    engine::Connections connections_;
};

}  // namespace Tessel::Localization
