#pragma once
// The script of the guided first game, one entry a step: which part of the board the step
// opens and pre-fills (all of it but the gap the player is to fill), how the frame marks it,
// the captions it shows and how the tray deals for it. The board, the tray and the controller
// read their step here; nothing else about a step is written anywhere.
#include <vector>

namespace Tessel::Tutorial {

struct TutorialStep {
    /// The part of the board the step opens.
    enum class Area { MiddleColumns, MiddleRows, FirstSubGrid };
    Area area = Area::MiddleColumns;
    /// Lines of the area: the middle lines counted around the board's middle; for the sub-grid,
    /// its rows, of which the last `gapRows` stay free.
    int lines = 2;
    int gapRows = 0;

    /// The frame: this many cells across (plus its margin); along the whole board when
    /// `spansBoard`, else as wide as it is across; centred on the cell (`centreRow`,
    /// `centreColumn`), or on the board when that is -1; turned by `degrees` about the screen axis.
    int frameCells = 2;
    bool spansBoard = true;
    int centreRow = -1, centreColumn = -1;
    float degrees = 0;

    /// Localisation tags of the two captions; an empty tag leaves that caption hidden.
    const char* caption1 = "";
    const char* caption2 = "";

    /// The tray starts dealing the tutorial's list of shapes, and the hand shows how to drag.
    bool dealsList = false;
    /// Dealt shapes keep their template's turn (else they stand upright).
    bool keepsTemplateTurn = false;
};

/// The steps in their order; the step after the last one ends the tutorial.
inline const std::vector<TutorialStep>& TutorialSteps() {
    using Area = TutorialStep::Area;
    static const std::vector<TutorialStep> steps = {
        // Two middle columns, the 2 × 2 square between the two middle rows left free.
        {Area::MiddleColumns, 2, 0, 2, true, -1, -1, 0, "txtTutorial1", "", true, true},
        // The same across the rows: the band turned a quarter.
        {Area::MiddleRows, 2, 0, 2, true, -1, -1, 90, "txtTutorial3", "txtTutorial3.2", false, false},
        // The top-left square but for its last row, a line of three.
        {Area::FirstSubGrid, 3, 1, 3, false, 1, 1, 0, "txtTutorial2", "", false, false},
    };
    return steps;
}

/// Step `step` (from 1), or none once the steps are over.
inline const TutorialStep* TutorialStepAt(int step) {
    const std::vector<TutorialStep>& steps = TutorialSteps();
    return step >= 1 && step <= static_cast<int>(steps.size()) ? &steps[static_cast<size_t>(step - 1)] : nullptr;
}

}  // namespace Tessel::Tutorial
