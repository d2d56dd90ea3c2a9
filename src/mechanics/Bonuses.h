#pragma once
// The bonus tools; the value is also the index into every per-bonus list.
#include <cstdint>

enum Bonuses : int32_t {
    Rotate = 0,
    Row = 1,
    Column = 2,
    NumberOfBonuses = 3,
};
