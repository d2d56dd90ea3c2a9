#pragma once
// The rescue offer after a game has ended: why it ended, the price in gems, and the choices
// to pay, to watch a video, to give up (the game-over screen follows) or to go home.
#include <string>

#include "core/GameContext.h"
#include "core/GameOverReason.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "profile/AppServices.h"

namespace engine {
class RectTransform;
}

namespace Tessel {

class UIController;

class RescueGame : public engine::Component {
public:
    /// The screen controller, the player's services and the game, handed by the builder.
    engine::Ref<UIController> screens;
    AppServices services;
    GameContext game;
    /// Why the game ended.
    engine::Ref<engine::Text> txtTitle;
    /// The gem icon beside the price: where the spent gems fly to.
    engine::Ref<engine::RectTransform> gemsIcon;
    /// The price.
    engine::Ref<engine::Text> txtRescueGemAmount;
    /// The watch-a-video button.
    engine::Ref<engine::Button> BtnRescueWithAds;
    /// The player tried to pay and had too few gems.
    bool attemptedRescueWithGems = false;
    /// The rewarded video that pays for a rescue.
    std::string rescueVideoTag = "RescueGame";
    /// The rescue succeeded: the game resumes when the screen closes.
    bool isRescueDone = false;

    RescueGame() = default;
    /// Copies the scene data only: a copy subscribes for itself when enabled.
    RescueGame(const RescueGame& o)
        : engine::Component(o),
          txtTitle(o.txtTitle),
          gemsIcon(o.gemsIcon),
          txtRescueGemAmount(o.txtRescueGemAmount),
          BtnRescueWithAds(o.BtnRescueWithAds),
          rescueVideoTag(o.rescueVideoTag) {
        screens = o.screens;
        services = o.services;
        game = o.game;
    }

    /// Names the cause on the title (it follows later language changes).
    void SetRescueReason(GameOverReason reason);
    /// Pays the price in gems.
    void OnContinueWithGemsButtonPressed();
    /// Asks for the rescue video.
    void OnContinueWithWatchVideoButtonPressed();
    /// Declines the rescue: the game ends on the game-over screen.
    void OnCloseButtonPressed();
    /// Leaves for the home screen without a game-over screen.
    void OnHomeButtonPressed();
    /// Pays again after a refused payment (the balance has grown since).
    void ReattemptRescueWithGems();
    /// A rewarded video ended: the rescue video rescues the game.
    void OnRewardedAdRewarded(const std::string& watchVidoTag);

    /// True between a successful payment and its rescue: leaving then would waste the gems.
    bool IsPaymentPending() const { return paymentPending_; }
    /// Declines the rescue (the close button and the back key); nothing once the offer is being left.
    void Decline();

    /// Shows the price.
    void Awake() override;
    /// Pauses the game and shows the balance.
    void OnEnable() override;
    /// Hides the balance; resumes the game after a rescue.
    void OnDisable() override;

private:
    engine::Connections connections_;
    int lastBalance_ = 0;
    /// Set between a successful payment and its rescue, so the price is never paid twice.
    bool paymentPending_ = false;
    /// Set once the player has chosen (the screen is closing): a second press would pay or end twice.
    bool leaving_ = false;
    int Price() const;
    void TryPayWithGems();
    void ResumeWithRescue();
};

}  // namespace Tessel
