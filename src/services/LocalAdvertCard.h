#pragma once
// The full-screen card a local advert plays on: a title, a countdown and a close button.
// The countdown runs in real time, so a paused game does not stop it.
#include <functional>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class RectTransform;
class Text;
}

class LocalAdvertCard : public engine::Component {
public:
    /// The label that counts the seconds down.
    engine::Ref<engine::Text> txtCountdown;
    /// The bar that fills as the advert plays (its right anchor moves from 0 to 1).
    engine::Ref<engine::RectTransform> progressFill;

    /// The scene's advert card, or null when the scene has none.
    static LocalAdvertCard* OnScreen();

    /// Shows the card playing an advert for `seconds`; `earn` runs when it is watched to its end
    /// (it holds the advert, so the advert lives as long as it plays).
    void Present(std::function<void()> earn, float seconds);
    /// Whether an advert is playing on the card.
    bool IsShowing() const { return playing != nullptr; }
    /// Seconds left of the advert playing (0 when none).
    float Remaining() const { return playing ? remaining : 0.0f; }
    /// Runs the countdown to its end at once: the reward is earned and the card closes.
    void WatchToEnd();
    /// Closes the card before the end: no reward.
    void CloseEarly();
    /// The close button: closes early through the touch gate.
    void OnCloseButtonPressed();

    void Update() override;

private:
    void Finish(bool watched);
    void ShowCountdown();

    std::function<void()> playing;
    float remaining = 0;
    float duration = 0;
    int shownSeconds = -1;
};
