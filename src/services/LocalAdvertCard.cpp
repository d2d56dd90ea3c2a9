/*
 * Plays one advert at a time as a countdown. Present stores the reward callback and the length,
 * Update takes real time off it, and running out, WatchToEnd and CloseEarly all end in Finish. The
 * stored callback doubles as the playing flag, so an empty one means the card is idle.
 */
#include "services/LocalAdvertCard.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/ui/Graphic.h"
#include "profile/LocalizationExtentions.h"
#include "profile/UIFeedback.h"
#include "utils/InputManager.h"

LocalAdvertCard* LocalAdvertCard::OnScreen() {
    engine::Scene* scene = engine::Scene::Current();
    return scene ? scene->FindObjectOfType<LocalAdvertCard>(true) : nullptr;
}

void LocalAdvertCard::Present(std::function<void()> earn, float seconds) {
    playing = std::move(earn);
    remaining = std::max(0.0f, seconds);
    duration = remaining;
    // No countdown value is -1, so the label is written even if the last advert stopped on the
    // same second.
    shownSeconds = -1;
    gameObject()->SetAsLastSibling();
    gameObject()->SetActive(true);
    ShowCountdown();
}

void LocalAdvertCard::Update() {
    if (!playing) return;
    remaining -= engine::Time::unscaledDeltaTime;
    if (remaining <= 0) {
        Finish(true);
        return;
    }
    ShowCountdown();
}

void LocalAdvertCard::WatchToEnd() {
    if (playing) Finish(true);
}

void LocalAdvertCard::CloseEarly() {
    if (playing) Finish(false);
}

void LocalAdvertCard::OnCloseButtonPressed() {
    if (!Tessel::InputManager::canInput(0.25f, true)) return;
    if (Tessel::UIFeedback* fb = Tessel::UIFeedback::Instance()) fb->PlayButtonPressEffect();
    CloseEarly();
}

void LocalAdvertCard::Finish(bool watched) {
    // The card is gone before the reward lands, so whatever the reward opens is not hidden by it.
    std::function<void()> earn = std::move(playing);
    // A moved-from function may still hold something, and IsShowing must be false before the
    // reward runs.
    playing = nullptr;
    remaining = 0;
    gameObject()->SetActive(false);
    if (watched && earn) earn();
}

void LocalAdvertCard::ShowCountdown() {
    if (progressFill) {
        // With 5 of 20 seconds left this gives 0.75; a zero length counts as full instead of
        // dividing by zero.
        float done = duration > 0 ? 1.0f - remaining / duration : 1.0f;
        progressFill->SetAnchorMax({std::clamp(done, 0.0f, 1.0f), 1.0f});
    }
    // Rounds up, so 4.2 seconds left reads 5.
    int seconds = static_cast<int>(std::ceil(remaining));
    if (seconds == shownSeconds || !txtCountdown) return;
    shownSeconds = seconds;
    Tessel::Localization::LocalizationExtentions::SetFormattedTextWithTag(txtCountdown.get(), "txtAdvertCountdown",
                                                                         seconds);
}
