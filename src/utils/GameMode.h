#pragma once
// The game modes and board sizes. The member names of GameMode are also text: they end
// preference keys such as "bestScore_Mode_9X9", so they must never be renamed.
#include <cstdint>
#include <string>

enum GameMode : int32_t {
    Tutorial = 0,
    Mode_6X6 = 1,
    Mode_8X8 = 2,
    Mode_9X9 = 3,
    Mode_12X12 = 4,
    MetaGame = 5,
};

enum BoardSize : int32_t {
    BoardSize_6X6 = 0,
    BoardSize_8X8 = 1,
    BoardSize_9X9 = 2,
    BoardSize_12X12 = 3,
};

/// The member name of a mode ("Mode_9X9"); a value outside the enumeration gives its decimal text.
inline std::string GameModeName(GameMode mode) {
    switch (mode) {
        case Tutorial: return "Tutorial";
        case Mode_6X6: return "Mode_6X6";
        case Mode_8X8: return "Mode_8X8";
        case Mode_9X9: return "Mode_9X9";
        case Mode_12X12: return "Mode_12X12";
        case MetaGame: return "MetaGame";
    }
    return std::to_string(static_cast<int32_t>(mode));
}

/// Reads a mode from its member name; false when the text names none.
inline bool ParseGameMode(const std::string& name, GameMode& out) {
    for (int32_t m = Tutorial; m <= MetaGame; ++m) {
        if (GameModeName(static_cast<GameMode>(m)) == name) {
            out = static_cast<GameMode>(m);
            return true;
        }
    }
    return false;
}
