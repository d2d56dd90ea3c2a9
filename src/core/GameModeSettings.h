#pragma once
// The rules of one game mode: board and sub-grid size, cell layout, which shapes, and the
// optional timer, bombs, rescue and saving.
#include <nlohmann/json.hpp>

#include "core/BlastModeSettings.h"
#include "core/GameMode.h"
#include "core/TimeModeSettings.h"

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
};

/// Reads the record; absent members keep their defaults.
inline void from_json(const nlohmann::json& j, GameModeSettings& s) {
    s.modeEnabled = j.value("modeEnabled", s.modeEnabled);
    s.boardSize = static_cast<BoardSize>(j.value("boardSize", static_cast<int>(s.boardSize)));
    s.subGridSize = j.value("subGridSize", s.subGridSize);
    s.blockSize = j.value("blockSize", s.blockSize);
    s.subGridSpace = j.value("subGridSpace", s.subGridSpace);
    s.boardGridThickness = j.value("boardGridThickness", s.boardGridThickness);
    s.blockSpace = j.value("blockSpace", s.blockSpace);
    s.standardShapeAllowed = j.value("standardShapeAllowed", s.standardShapeAllowed);
    s.advancedShapeAllowed = j.value("advancedShapeAllowed", s.advancedShapeAllowed);
    s.allowRotation = j.value("allowRotation", s.allowRotation);
    s.alwaysKeepFilled = j.value("alwaysKeepFilled", s.alwaysKeepFilled);
    s.shapeInactiveSize = j.value("shapeInactiveSize", s.shapeInactiveSize);
    s.shapeDragPositionOffset = j.value("shapeDragPositionOffset", s.shapeDragPositionOffset);
    s.addTimeLimits = j.value("addTimeLimits", s.addTimeLimits);
    s.addBombs = j.value("addBombs", s.addBombs);
    s.allowRescueGame = j.value("allowRescueGame", s.allowRescueGame);
    s.saveProgress = j.value("saveProgress", s.saveProgress);
    if (auto it = j.find("timeSettings"); it != j.end()) s.timeSettings = it->get<TimeModeSettings>();
    if (auto it = j.find("blastSettings"); it != j.end()) s.blastSettings = it->get<BlastModeSettings>();
}
