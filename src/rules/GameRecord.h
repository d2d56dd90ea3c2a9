#pragma once
// A game kept as what it was started from and what the player did: a fresh match of the same
// rules and catalogue, its streams seeded alike, plays it again move for move. The match keeps
// the record of the game it plays; each of its operations adds its step.
#include <cstdint>
#include <vector>

#include "rules/Bits.h"

namespace tessel::rules {


/// One thing the player (or the game on the player's behalf) did to the match.
struct Step {
    enum class Kind : uint8_t {
        Place,     ///< the shape at `from` put down with its box's corner on (row, column)
        Refill,    ///< the tray refilled (only a refill that changed it)
        Park,      ///< tray slot `from.slot`'s shape into the pocket
        Turn,      ///< the shape at `from` turned by `count` clockwise quarter turns
        Ticks,     ///< `count` seconds of the clock
        Rescue,    ///< the rescue for the causes `count` (bit 1 << reason each)
        Bonus,     ///< a row or column bonus: `cells` cleared, `scored` earning their multipliers
        Cells,     ///< blocks put on `cells`, whatever shape they make
        ParkMove,  ///< a move that put nothing on the board
        Bomb,      ///< a bomb brought by hand, not by a move
    };
    Kind kind = Kind::Place;
    bool pocket = false;
    int8_t slot = 0;
    int8_t row = 0, column = 0;
    int32_t count = 0;
    Bits cells{}, scored{};

    bool operator==(const Step&) const = default;
};

/// Draws so far of each kind; they number the next stream.
struct Draws {
    uint64_t shuffles = 0, deals = 0, bombs = 0;
    bool operator==(const Draws&) const = default;
};

struct GameRecord {
    /// The designer data the game was dealt and scored by (Fingerprint).
    uint32_t fingerprint = 0;
    /// The board's side and the tray's slots.
    int boardSize = 0, traySlots = 0;
    /// The game's level, and the holes its board started with.
    int level = 0;
    Bits holes;
    /// Draws and moves of the run before the game began: a game goes on from the last one's.
    Draws draws;
    int shapesBefore = 0;
    /// False for a game resumed from a save: its start is not known, so it cannot be played again.
    bool fromStart = false;
    std::vector<Step> steps;

    bool operator==(const GameRecord&) const = default;
    /// Placements and parks: the moves the game counts.
    int Moves() const;
};

}  // namespace tessel::rules
