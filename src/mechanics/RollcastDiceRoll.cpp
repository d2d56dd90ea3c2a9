/*
 * Runs the die as one endless coroutine that sleeps until toRoll is set, spins, and settles on a
 * face. OnRollButton only raises the flag; the coroutine draws the face and lowers it again. A pip
 * of -1 tells readers that no result is ready.
 */
#include "mechanics/RollcastDiceRoll.h"

#include "engine/Random.h"
#include "engine/Resources.h"
#include "profile/AudioController.h"

namespace Rollcast {

namespace {
constexpr uint64_t kDiceStream = 0xD1CE;
}

void DiceRoll::Awake() {
    rng_ = engine::Random::MakeGenerator(kDiceStream);
    if (!rollSound) rollSound = engine::Assets::Sound("sfx-dice");
}

void DiceRoll::OnEnable() {
    toRoll = false;
    StartCoroutine(Rolling());
}

engine::Coroutine DiceRoll::Rolling() {
    state = Stop;
    m_pip = -1;
    for (;;) {
        // The face stays up until the next request is noticed.
        co_await engine::Until([this] { return toRoll; });
        state = Stop;
        m_pip = -1;
        Roll();
        state = RollStarte::Roll;
        co_await engine::Seconds(rng_.Range(1.0f, 3.0f));
        SetPip(DrawFace());
        // Cleared only after the face is set, so presses during the spin merge into the running
        // roll.
        toRoll = false;
    }
}

int DiceRoll::DrawFace() {
    const int fixed = fixedFace;
    if (fixed >= 1 && fixed <= 6) {
        fixedFace = 0;
        return fixed;
    }
    // The upper bound is exclusive, hence the + 1: faces 1 to 6 need Range(1, 7).
    return rng_.Range(m_eyeMin, m_eyeMax + 1);
}

void DiceRoll::OnRollButton() {
    m_pip = -1;
    toRoll = true;
}

void DiceRoll::Roll() {
    if (anm) anm->Play("roll");
    if (Tessel::AudioController* audio = Tessel::AudioController::Instance()) audio->PlayClip(rollSound);
}

void DiceRoll::SetPip(int _pip) {
    m_pip = _pip;
    if (anm) anm->Play("to" + std::to_string(_pip));
}

}  // namespace Rollcast
