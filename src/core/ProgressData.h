#pragma once
// An unfinished game: the board row by row, the waiting shapes, the bombs and the score.
// (Its stored JSON form comes with the progress saving.)
#include <string>
#include <vector>

#include "core/BombInfo.h"
#include "core/ShapeInfo.h"

namespace Tessel {

struct ProgressData {
    /// One string per row: each cell's multiplier followed by ";" ("1;1;2;1;1;6;").
    std::vector<std::string> multiplayers;
    /// One string per row: cells joined by ",", each "True"/"False" (free or not), "-", its sprite tag.
    std::vector<std::string> gridData;
    std::vector<ShapeInfo> currentShapesInfo;
    ShapeInfo pocket;
    int level = 1;
    std::vector<BombInfo> allBombInfo;
    int score = 0;
    int totalLinesCompleted = 0;
    bool rescueDone = false;
    int remainingTimer = 0;
    int totalShapesPlaced = 0;
};

}  // namespace Tessel
