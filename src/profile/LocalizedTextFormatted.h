#pragma once
// A scene text that shows its tag's text formatted with one or two values ("Day {0}") in the
// current language, and follows every change.
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/ui/Graphic.h"
#include "profile/LocalizedLanguage.h"

namespace Tessel::Localization {

class LocalizedTextFormatted : public engine::Component {
public:
    std::string txtTag;
    std::string formattedValue1;
    std::string formattedValue2;

    LocalizedTextFormatted() = default;
    /// Copies the tag and values only: the copy finds its own label and subscribes when enabled.
    LocalizedTextFormatted(const LocalizedTextFormatted& o)
        : engine::Component(o), txtTag(o.txtTag), formattedValue1(o.formattedValue1), formattedValue2(o.formattedValue2) {}

    /// Finds the label on this object; switches off without a tag.
    void Awake() override;
    /// Follows both language events and applies the tag.
    void OnEnable() override;
    /// Stops following.
    void OnDisable() override;
    /// Shows the tag's text formatted with the two values.
    void Apply();
    /// Changes the values and shows the text.
    void SetValues(const std::string& value1, const std::string& value2 = "");

private:
    void OnInitialized(const LocalizedLanguage& lang, bool supported);

    engine::Ref<engine::Text> text_;
    engine::Ref<engine::TextMesh> textMesh_;
    engine::Connections connections_;
};

}  // namespace Tessel::Localization
