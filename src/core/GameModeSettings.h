#pragma once
// The rules of one game mode: board and sub-grid size, cell layout, which shapes, and the
// optional timer, bombs, rescue and saving.
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/BlastModeSettings.h"
#include "core/BlockShapeInfo.h"
#include "core/TimeModeSettings.h"
#include "utils/GameMode.h"

struct GameModeSettings {
    /// Cells along the board's edge for `boardSize` (9 for an unknown size).
    int BoardCells() const {
        switch (boardSize) {
            case BoardSize_6X6: return 6;
            case BoardSize_8X8: return 8;
            case BoardSize_9X9: return 9;
            case BoardSize_12X12: return 12;
            default: return 9;
        }
    }
    /// Cells along a sub-grid's edge for the `subGridSize` code.
    int SubGridCells() const { return subGridSize == 0 ? 3 : subGridSize == 1 ? 4 : 9; }

    bool modeEnabled = true;
    BoardSize boardSize = BoardSize_6X6;
    /// Sub-grid edge code: 0 → 3 cells, 1 → 4 cells, anything else → 9 cells.
    int subGridSize = 0;
    /// Edge of one cell, in layout units.
    float blockSize = 0;
    /// Extra gap after every sub-grid.
    float subGridSpace = 0;
    /// Width the board frame adds around the cells.
    float boardGridThickness = 0;
    /// Gap between neighbouring cells.
    float blockSpace = 0;
    bool standardShapeAllowed = true;
    bool advancedShapeAllowed = false;
    bool allowRotation = false;
    bool alwaysKeepFilled = false;
    float shapeInactiveSize = 0.5f;
    float shapeDragPositionOffset = 1.0f;
    bool addTimeLimits = false;
    bool addBombs = false;
    bool allowRescueGame = true;
    bool saveProgress = true;
    TimeModeSettings timeSettings;
    BlastModeSettings blastSettings;
    /// The mode's own weights for catalogue entries, by shape name; an entry not named here
    /// keeps the catalogue's `spawnProbability`.
    std::map<std::string, int> shapeWeights;

    /// The weight a catalogue entry has in this mode: the scene's tray and the rules' match
    /// both deal by it.
    int WeightOf(const BlockShapeInfo& entry) const {
        const auto it = shapeWeights.find(entry.blockShape.name);
        return it == shapeWeights.end() ? entry.spawnProbability : it->second;
    }
};

/// The widest stretch, in layout units, that a board of these lengths can take: 12 cell steps
/// (a cell, a gap and the one unit every step adds), 3 sub-grid gaps and the border, each
/// counted at its full size whatever its sign, so no board or shape of the game reaches further.
/// `largest` names the member that adds the most.
inline double LayoutReach(const GameModeSettings& s, const char*& largest) {
    const std::pair<const char*, double> terms[] = {{"blockSize", 12.0 * std::fabs(s.blockSize)},
                                                    {"blockSpace", 12.0 * std::fabs(s.blockSpace)},
                                                    {"subGridSpace", 3.0 * std::fabs(s.subGridSpace)},
                                                    {"boardGridThickness", std::fabs(s.boardGridThickness)}};
    double reach = 12;
    largest = terms[0].first;
    double most = -1;
    for (const auto& [name, term] : terms) {
        reach += term;
        if (term > most) most = term, largest = name;
    }
    return reach;
}

/// Reads the record; absent members keep their defaults, but the timer and bomb records are
/// required. Lengths that the board cannot be laid out with are refused: see LayoutReach.
inline void from_json(const nlohmann::json& j, GameModeSettings& s) {
    using engine::data::Optional;
    Optional(j, "modeEnabled", s.modeEnabled);
    Optional(j, "boardSize", s.boardSize);
    Optional(j, "subGridSize", s.subGridSize);
    Optional(j, "blockSize", s.blockSize);
    Optional(j, "subGridSpace", s.subGridSpace);
    Optional(j, "boardGridThickness", s.boardGridThickness);
    Optional(j, "blockSpace", s.blockSpace);
    Optional(j, "standardShapeAllowed", s.standardShapeAllowed);
    Optional(j, "advancedShapeAllowed", s.advancedShapeAllowed);
    Optional(j, "allowRotation", s.allowRotation);
    Optional(j, "alwaysKeepFilled", s.alwaysKeepFilled);
    Optional(j, "shapeInactiveSize", s.shapeInactiveSize);
    Optional(j, "shapeDragPositionOffset", s.shapeDragPositionOffset);
    Optional(j, "addTimeLimits", s.addTimeLimits);
    Optional(j, "addBombs", s.addBombs);
    Optional(j, "allowRescueGame", s.allowRescueGame);
    Optional(j, "saveProgress", s.saveProgress);
    engine::data::Required(j, "timeSettings", s.timeSettings);
    engine::data::Required(j, "blastSettings", s.blastSettings);
    // {"Shape_Square3": 4, ...}: a whole weight for each named entry (which catalogue holds it is
    // checked with the catalogues, see GamePlaySettings).
    if (auto w = j.find("shapeWeights"); w != j.end() && !w->is_null()) {
        if (!w->is_object()) throw engine::data::Error("shapeWeights", std::string("must be an object of shape names and weights, not ") + engine::data::KindOf(*w));
        s.shapeWeights.clear();
        for (const auto& [name, weight] : w->items()) {
            try {
                engine::data::Read(weight, s.shapeWeights[name]);
            } catch (const engine::data::Error& e) {
                throw e.Within("shapeWeights." + name);
            }
        }
    }

    // A 32-bit float holds every whole layout unit up to 2^24 and no further: beyond it the one
    // unit each cell step adds is rounded away, neighbouring cells and shape blocks run together,
    // and the sums soon reach infinity, where a cell stands at no position at all. A gap below
    // zero is fine as long as the board stays within that reach.
    constexpr double kWholeUnits = 16777216.0;
    const char* largest = nullptr;
    if (const double reach = LayoutReach(s, largest); !(reach <= kWholeUnits)) {
        char text[160];
        std::snprintf(text, sizeof text, "is too large for the board: its layout would reach %.3g layout units, past the %.0f a board can be laid out in",
                      reach, kWholeUnits);
        throw engine::data::Error(largest, text);
    }
}
