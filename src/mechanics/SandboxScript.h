#pragma once
// The board-size window's shared settings that board generation reads. The window itself
// arrives with the board-size selection work.
#include "engine/Statics.h"

class SandboxScript {
public:
    /// Number of hole cells for the next board; 0 at start.
    static inline engine::Static<int> holes{0};
    /// Whether a hole counts as filled for line completion; false at start.
    static inline engine::Static<bool> asBlock{false};
};
