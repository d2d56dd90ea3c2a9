#pragma once
// An unfinished game as the preferences store keeps it: the board row by row, the waiting
// shapes and the pocket, the bombs, the score and the counters. Its stored form is one JSON
// object with exactly these members in this order; the game reads back what it wrote in
// every build, and turns away text it did not write rather than build half a game from it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/BombInfo.h"
#include "core/ShapeInfo.h"

namespace Tessel {

/// A level that reached its target, as its end counted it: what a game reopened on it needs
/// to count it again to the same result (never twice) and go on as the next-level button does.
struct LevelEnd {
    /// The completed level index of the mode played.
    int32_t level = 0;
    /// The campaign's meta level whose stage it passed; -1 for none (beyond the last one).
    int32_t metaLevel = -1;
    /// That meta level's passed stages with this one counted.
    int32_t passedStages = 0;
    /// The highest cell multiplier reached: the stage's recorded multiplier and its rolls.
    int32_t maxMulti = 1;

    bool operator==(const LevelEnd&) const = default;
};

struct ProgressData {
    /// One string per row: each cell's multiplier followed by ";" ("1;1;2;1;1;6;").
    std::vector<std::string> multiplayers;
    /// One string per row: cells joined by ",", each "True"/"False" (free or not), "-", its sprite tag.
    std::vector<std::string> gridData;
    /// One entry per tray container, left to right; (false, "", 0) for an empty one.
    std::vector<ShapeInfo> currentShapesInfo;
    /// The shape in the pocket; (false, "", 0) when it holds none.
    ShapeInfo pocket;
    /// The score keeper's level, at least 1.
    int32_t level = 1;
    /// One entry per bomb, row by row from the top, left to right.
    std::vector<BombInfo> allBombInfo;
    int32_t score = 0;
    int32_t totalLinesCompleted = 0;
    bool rescueDone = false;
    /// The rescue was paid for and not yet given (the game ended in the gems' flight): the
    /// resumed game gets it instead of the offer. Written only when set, so every other saved
    /// game keeps the eleven members.
    bool rescuePaid = false;
    /// Whole seconds left in timed modes, else 0.
    int32_t remainingTimer = 0;
    int32_t totalShapesPlaced = 0;
    /// Set once the level reached its target and its end began: the board is finished and the
    /// level counted. Written only when set, like rescuePaid.
    std::optional<LevelEnd> levelEnd;

    /// The stored text: one JSON object with the eleven members in order.
    std::string ToJson() const;
    /// Reads a stored text. Members are matched by name and an absent (or null) one keeps its
    /// default; text that is not a JSON object, or a member of the wrong kind, is refused:
    /// false with `error` naming the fault, and `out` untouched.
    static bool FromJson(const std::string& text, ProgressData& out, std::string& error);
};

}  // namespace Tessel
