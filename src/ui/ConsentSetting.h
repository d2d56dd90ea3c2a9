#pragma once
// The consent screen "ConsentSetting": what the game keeps and sends, a privacy-policy link,
// and two ways on. Once it has been shown, the settings screen offers it again.
#include <string>

#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/Object.h"
#include "profile/AppServices.h"

namespace Tessel {

class ConsentSetting : public engine::Component {
public:
    /// The player's services, handed by the builder.
    AppServices services;
    static constexpr const char* kScreenName = "ConsentSetting";

    /// Writes "ConsentRequired" = 1.
    void Awake() override;
    /// Opens the privacy policy after 0.2 s.
    void OnPrivacyPolicyButtonPressed();
    /// Closes the screen.
    void OnContinueButtonPressed();
    /// Closes the screen.
    void OnNotNowButtonPressed();

private:
    engine::Coroutine OpenAfterDelay(std::string url);
    void Close();
};

}  // namespace Tessel
