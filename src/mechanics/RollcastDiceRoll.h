#pragma once
// The animated die face: a requested roll spins the die for one to three seconds and then
// settles on a face from m_eyeMin to m_eyeMax.
#include "engine/Engine.h"
#include "engine/Media.h"
#include "engine/Random.h"
#include "engine/Statics.h"
#include "engine/ui/Animator.h"

namespace Rollcast {

enum RollStarte { None = 0, Roll = 1, Stop = 2 };

class DiceRoll : public engine::Component {
public:
    /// The face shown, 1 … 6; −1 before the first result and while rolling.
    int m_pip = -1;
    int m_eyeMin = 1;
    int m_eyeMax = 6;
    RollStarte state = None;
    /// Plays the states "roll" and "to1" … "to6".
    engine::Ref<engine::Animator> anm;
    /// A roll was requested and has not finished.
    bool toRoll = false;
    /// The rattle heard while the die spins; the game's dice sound when the scene leaves it empty.
    engine::AudioClipRef rollSound;
    /// When 1 … 6, the next roll lands on this face (and the value is used up); tests and the
    /// drive fix the die with it.
    static inline engine::Static<int> fixedFace{0};

    /// The face shown (−1 while rolling and before the first result).
    int pip() const { return m_pip; }

    /// Takes the die's own generator, so that rolling leaves the run's other random draws alone.
    void Awake() override;
    /// Starts the roll sequence, which waits for requests while the die is active.
    void OnEnable() override;
    /// Asks for a roll: the face reads −1 until it settles.
    void OnRollButton();
    /// Plays the spinning animation and its rattle (while sound is on).
    void Roll();
    /// Shows face `_pip`.
    void SetPip(int _pip);

private:
    engine::Rng rng_;
    engine::Coroutine Rolling();
    int DrawFace();
};

}  // namespace Rollcast
