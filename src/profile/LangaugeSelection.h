#pragma once
// The language selection screen: one LanguageButton per usable language, the current one marked.
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "profile/IProfileScreens.h"
#include "profile/UIFeedback.h"

namespace Tessel::Localization {

class LocalizationManager;

class LangaugeSelection : public engine::Component {
public:
    /// Object name of the screen (the screen stack knows it by this name).
    static constexpr const char* kScreenName = "SelectLangauge";

    /// Template of one language button (carries a LanguageButton).
    engine::Template languageButtonTemplate;
    /// Where the buttons go.
    engine::Ref<engine::GameObject> languageListContainer;
    /// The screen controller, handed by the builder of the screen.
    engine::Ref<IProfileScreens> screens;
    /// The press feedback, handed by the builder of the screen.
    engine::Ref<UIFeedback> feedback;
    /// The languages it lists, handed by its builder.
    engine::Ref<LocalizationManager> words;

    /// Builds the list once, the first time the screen opens.
    void Start() override;
    /// Gate, press feedback, closes the screen.
    void OnCloseButtonPressed();
    /// Number of buttons built.
    int ButtonCount() const { return buttonCount_; }

private:
    int buttonCount_ = 0;
};

}  // namespace Tessel::Localization
