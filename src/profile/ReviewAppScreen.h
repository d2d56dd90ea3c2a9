#pragma once
// The review prompt: a row of half stars to pick a rating and a submit button. A rating of at
// least the settings' threshold sends the player to the store page and remembers "AppRated".
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Controls.h"
#include "profile/IProfileScreens.h"

namespace Tessel {

class ProfileManager;

class UIFeedback;

class ReviewAppScreen : public engine::Component {
public:
    /// The profile whose settings give the store and the rating that leads to it; handed by its builder.
    engine::Ref<ProfileManager> profile;
    engine::Ref<engine::Button> btnSubmitReview;
    /// The screen controller, handed by the builder of the screen.
    engine::Ref<IProfileScreens> screens;
    /// The press feedback, handed by the builder of the screen.
    engine::Ref<UIFeedback> feedback;
    /// Stars from which submitting goes to the store (from the settings when the screen starts).
    float minRatingToSubmitReview = 4.5f;
    /// The chosen rating in stars, in steps of 0.5.
    float currentRating = 0;
    /// Seconds between the submit press and going to the store.
    static constexpr float kStoreDelay = 0.2f;

    /// Takes the threshold from the settings.
    void Start() override;
    /// Closes the prompt.
    void OnCloseButtonPressed();
    /// Closes the prompt and, shortly after, goes to the store when the rating is high enough.
    void OnSubmitButtonPressed();
    /// Opens the store chosen in the settings when the rating reaches the threshold, and remembers the rating.
    void GoToStore();

    /// The game's own store page: the settings' store address followed by the application identifier.
    static std::string GameStorePageURL();
};

}  // namespace Tessel
