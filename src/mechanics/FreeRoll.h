#pragma once
// The button that offers one extra roll for watching an advert, at most twice per completed level.
#include "engine/Engine.h"

class FreeRoll : public engine::Component {
public:
    /// The advert button.
    engine::Ref<engine::GameObject> button;
    /// Adverts a completed level offers: the button shows while fewer have been opened.
    static constexpr int kMostTries = 2;
    /// Adverts opened since the last completed level.
    int tries = 0;
    /// The stored tries (0 when none, or when more than a level offers are stored).
    static int StoredTries();

    /// Reads the stored tries.
    void OnEnable() override;
    /// Stores the tries.
    void OnDisable() override;
    /// The advert button: shows the roll advert and counts the try, whether or not it is watched to the end.
    void AdsOpened();
    /// A completed level: the tries start again from 0.
    static void ResetTries();
};
