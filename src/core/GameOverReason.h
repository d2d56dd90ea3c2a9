#pragma once
// Why a game ended (or is about to, unless it is rescued).
#include <cstdint>

namespace Tessel {

enum GameOverReason : int32_t {
    GRID_FILLED = 0,  ///< no waiting shape fits anywhere
    TIME_OVER = 1,    ///< the timer reached zero
    BOMB_BLAST = 2,   ///< a bomb's countdown reached zero
};

}  // namespace Tessel
