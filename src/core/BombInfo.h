#pragma once
// One bomb as an unfinished game keeps it: its cell and the moves it has left.
#include <cstdint>

namespace Tessel {

struct BombInfo {
    int32_t rowId = 0;
    int32_t columnId = 0;
    int32_t remainCounter = 0;

    BombInfo() = default;
    /// Copies the three values.
    BombInfo(int32_t _rowId, int32_t _columnId, int32_t _remainCounter)
        : rowId(_rowId), columnId(_columnId), remainCounter(_remainCounter) {}
};

}  // namespace Tessel
