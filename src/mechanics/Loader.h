#pragma once
// The start scene's one job: load the scene "Main", which holds every manager of the game.
#include <string>

#include "engine/Component.h"

class Loader : public engine::Component {
public:
    static constexpr const char* kMainScene = "Main";

    /// Asks for "Main"; it replaces the start scene at the end of this frame.
    void Start() override;
};
