#pragma once
// A gem balance read-out. It counts to a new balance in ten steps (with a soft chord on each)
// and shakes red when a payment is refused. Several may exist; an inactive one ignores the
// changes and shows the true balance when it is next enabled.
#include "engine/Engine.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Graphic.h"

namespace Tessel {

class AudioController;
class CurrencyManager;

class CurrencyDisplay : public engine::Component {
public:
    /// The balance it shows and the chord it counts to; handed by its builder.
    engine::Ref<CurrencyManager> currency;
    engine::Ref<AudioController> audio;
    /// The text that shows the balance.
    engine::Ref<engine::Text> txtGemsBalance;
    /// The value shown now.
    int lastBalance = 0;
    /// True while the "not enough" shake runs.
    bool onShake = false;

    /// Seconds before the count starts.
    static constexpr float kCountDelay = 0.75f;
    /// Steps of the count.
    static constexpr int kCountSteps = 10;
    /// Seconds between two steps.
    static constexpr float kStepTime = 0.05f;
    /// Volume of the chord played on each step (quiet channel).
    static constexpr float kChordVolume = 0.15f;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Connection updated_;
    engine::Connection refused_;
    engine::CoroutineHandle counting_;
    engine::tween::TweenHandle shake_;
    engine::Vector3 restPosition_;
    engine::Color restColor_ = engine::Color::white();

    void Refresh();
    void Show(int value);
    void OnCurrencyUpdated(int newBalance);
    void OnNotEnoughtCurrency();
    void EndShake();
    engine::Coroutine CountTo(int newBalance);
};

}  // namespace Tessel
