#pragma once
// Two shine pictures behind the cube that cross-fade back and forth and slowly turn.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Graphic.h"

class CubeShining : public engine::Component {
public:
    engine::Ref<engine::Image> shine1;
    engine::Ref<engine::Image> shine2;
    /// Seconds of one cross-fade.
    float time = 2;

    /// Starts the cross-fade.
    void OnEnable() override;
    /// Stops the cross-fade.
    void OnDisable() override;
    /// Turns both pictures a little every frame.
    void Update() override;

private:
    void FadeTo(bool secondShows);
};
