#pragma once
// For short-lived interface elements: each time the object is shown it hides itself again
// after `seconds`.
#include "engine/Engine.h"

class HideAfterSrconds : public engine::Component {
public:
    /// Seconds the object stays shown.
    float seconds = 5;

    void OnEnable() override;

private:
    engine::Coroutine HideLater();
};
