#pragma once
// Writes the save a move is still waiting for before the scene goes (the window closes, the
// program quits, another scene is loaded): the engine tells its subsystems just before the
// scene is taken down, while every cell and shape is still there to be read.
#include "engine/Runtime.h"

namespace Tessel {

class ProgressSaveOnExit : public engine::Subsystem {
public:
    /// Runs a waiting save at once.
    void OnSceneUnloaded() override;
};

}  // namespace Tessel
