#pragma once
// Puts blocks of one sprite tag on chosen cells exactly as the release of a dragged shape
// does: the cells are previewed, the lines they complete are found, the blocks are placed,
// the lines cleared, the step and combo counters updated, the score added (multipliers
// rising), the line-break sound played and, in timed modes, time added; then the shape-placed
// event is raised. Designers and tests use it to play a board before shapes exist.
#include <string>
#include <vector>

#include "core/XYstruct.h"
#include "engine/Media.h"
#include "rules/Match.h"

namespace Tessel {

namespace rules = ::tessel::rules;

class Block;

class ScriptedPlacement {
public:
    /// What one placement did.
    struct Result {
        /// The match took the placement (every cell was free).
        bool placed = false;
        std::vector<int> rows, columns, grids;
        int linesCompleted = 0;
    };

    /// Places blocks tagged `spriteTag` on `cells`; false with `error` when a cell is off the
    /// board, not free or listed twice, or no game is running (nothing is changed then).
    static bool Place(const std::vector<XYstruct>& cells, const std::string& spriteTag, Result& result,
                      std::string& error);
    /// The placement itself, shared with the release of a dragged shape: blocks showing `sprite`
    /// land on `cells` (free cells of the running game, each once), and the lines they complete
    /// are cleared and scored as the rules decide. Raises no event. With `from`, the cells are
    /// those of the shape the match holds there, and the match takes it off the tray.
    static Result Apply(const std::vector<Block*>& cells, const engine::SpriteRef& sprite, const std::string& spriteTag,
                        const rules::From* from = nullptr);
};

}  // namespace Tessel
