#pragma once
// The settings screen "Settings": the switches, language, support and privacy links, the
// data settings (the consent screen again) and the version.
#include <string>

#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/Object.h"
#include "engine/ui/Graphic.h"
#include "profile/AppServices.h"

namespace Tessel {

class UIController;

class SettingsScreen : public engine::Component {
public:
    /// The screen controller and the player's services, handed by the builder.
    engine::Ref<UIController> screens;
    AppServices services;
    static constexpr const char* kScreenName = "Settings";

    /// The row that reopens the consent screen; shown once consent was asked for.
    engine::Ref<engine::GameObject> dataSettingsOption;
    engine::Ref<engine::GameObject> supportButton;
    engine::Ref<engine::GameObject> vibrationToggleButton;
    engine::Ref<engine::GameObject> selectLanguageButton;
    engine::Ref<engine::Text> txtVersion;

    /// Shows the rows the settings allow and the version.
    void Start() override;
    /// Shows the data-settings row while "ConsentRequired" is set (it may change between openings).
    void OnEnable() override;

    void OnCloseButtonPressed();
    /// Opens the support address after 0.2 s.
    void OnSupportButtonPressed();
    /// Opens the privacy policy after 0.2 s.
    void OnPrivacyPolicyButtonPressed();
    /// Queues and shows the consent screen.
    void OnDataSettingsButtonPressed();
    /// Opens the language selection screen and closes this one.
    void OnSelectLanguageButtonPressed();

    /// Whether the language row is worth showing: localisation on and more than one language enabled.
    static bool LanguageChoiceAvailable(const Localization::LocalizationManager* words);
    /// "Version : " and the version text.
    static std::string VersionText();
    /// The stored "ConsentRequired": 1 once the consent screen was made, else 0.
    static int StoredConsentRequired();

private:
    engine::Coroutine OpenAfterDelay(std::string url);
};

}  // namespace Tessel
