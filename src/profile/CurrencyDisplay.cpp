/*
 * Shows the gem balance in a text, driven by the currency manager's two static events. A changed
 * balance starts a coroutine that counts up or down to it; a refused payment tints the text red
 * and shakes it until EndShake puts it back. The subscriptions last from Start to OnDestroy, so
 * both handlers check for themselves that the object is active.
 */
#include "profile/CurrencyDisplay.h"

#include "engine/tween/Tween.h"
#include "profile/AudioController.h"
#include "profile/CurrencyManager.h"
#include "profile/LocalizationExtentions.h"

namespace Tessel {

using namespace engine;

namespace {
constexpr float kShakeTime = 1.0f;
constexpr float kShakeStrength = 10;
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 90;
constexpr Color kRefusedColor{1, 0, 0, 1};
}  // namespace

void CurrencyDisplay::Start() {
    Ref<CurrencyDisplay> self(this);
    updated_ = CurrencyManager::OnCurrencyUpdated.Subscribe([self](int balance) {
        if (self) self->OnCurrencyUpdated(balance);
    });
    refused_ = CurrencyManager::OnNotEnoughtCurrency.Subscribe([self] {
        if (self) self->OnNotEnoughtCurrency();
    });
}

void CurrencyDisplay::OnEnable() { Refresh(); }

void CurrencyDisplay::OnDisable() {
    // The count stops with the object; the next enable shows the true balance.
    counting_ = {};
    EndShake();
}

void CurrencyDisplay::OnDestroy() {
    updated_.Disconnect();
    refused_.Disconnect();
}

void CurrencyDisplay::Refresh() {
    Show(currency ? currency->GetCurrentGemsBalance() : 0);
}

void CurrencyDisplay::Show(int value) {
    lastBalance = value;
    if (Text* text = txtGemsBalance.get()) text->text = Localization::LocalizationExtentions::FormatNumber(value);
}

void CurrencyDisplay::OnCurrencyUpdated(int newBalance) {
    if (!isActiveAndEnabled()) return;
    // A second change while counting carries on from what is on screen, so the read-out never
    // jumps back and always ends on the newest balance.
    if (counting_) StopCoroutine(counting_);
    counting_ = StartCoroutine(CountTo(newBalance));
}

Coroutine CurrencyDisplay::CountTo(int newBalance) {
    const int64_t difference = int64_t(newBalance) - lastBalance;
    // From 100 to 137 the step is 3, so the loop ends on 130; a change of fewer than ten gems
    // gives step 0 and the old value stays until the end.
    const int step = static_cast<int>(difference / kCountSteps);  // truncated toward zero
    // Show moves lastBalance along with each step, which is what lets a replacing count start from
    // the number on screen.
    int shown = lastBalance;
    co_await Seconds(kCountDelay);
    for (int i = 0; i < kCountSteps; ++i) {
        shown += step;
        Show(shown);
        if (audio) audio->PlayClipLow(audio->addGemsSoundChord, kChordVolume);
        co_await Seconds(kStepTime);
    }
    // Makes up the remainder the truncated step left out, 130 to 137 in the case above.
    Show(newBalance);
    counting_ = {};
}

void CurrencyDisplay::OnNotEnoughtCurrency() {
    // A second refusal during a shake must not get past here: it would save the red colour and a
    // displaced position as the resting ones.
    if (!isActiveAndEnabled() || onShake) return;
    Text* text = txtGemsBalance.get();
    if (!text) return;
    onShake = true;
    restColor_ = text->color;
    restPosition_ = text->transform()->localPosition();
    text->color = kRefusedColor;
    Ref<CurrencyDisplay> self(this);
    shake_ = tween::ShakePosition(text->transform(), kShakeTime, kShakeStrength, kShakeVibrato, kShakeRandomness, false,
                                  true)
                 .OnComplete([self] {
                     if (self) self->EndShake();
                 });
}

// Reached when the shake completes and when the object is disabled; the flag lets only the first
// call after a shake starts restore the text.
void CurrencyDisplay::EndShake() {
    if (!onShake) return;
    onShake = false;
    shake_.Kill();
    if (Text* text = txtGemsBalance.get()) {
        text->color = restColor_;
        text->transform()->SetLocalPosition(restPosition_);
    }
}

}  // namespace Tessel
