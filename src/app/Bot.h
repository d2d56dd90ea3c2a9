#pragma once
// Chooses a move for the simulator on the rules' board. It never touches the scene: every
// candidate is tried on a copy with the rules of the game.
//   greedy  the placement with the most lines, then the most bombs defused, then the fewest
//           cells left filled, then the fewest free cells walled in;
//   random  any legal placement;
//   smart   tries the waiting shapes (tray and pocket) in every order, keeping the best few
//           boards at each step, and plays the first move of the best sequence; a board is
//           worth its points, less what a careful player fears: bombs closer to going off than
//           the cells their lines still need, free cells walled in, no room left for the
//           common big shapes; nearly full lines count for it;
//   expert  the smart bot's search and judgement, keeping many more boards at each step;
//   novice  a beginner as beginners play: sees a move that clears a line with a chance of
//           its skill and takes it, else puts the biggest piece that fits where it touches
//           the most walls and blocks, by eye (with noise); it never looks further ahead;
//   careful the smart bot, who now and then (the chance of its slip) plays its second
//           thought instead of its best.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rules/Board.h"
#include "rules/Place.h"
#include "rules/Shape.h"

namespace tessel::app {

class Bot {
public:
    enum class Kind { Greedy, Random, Smart, Expert, Novice, Careful };

    /// A waiting shape: where it waits, its cells, and how it now stands.
    struct Shape {
        int slot = 0;
        bool pocket = false;
        rules::Shape cells;
        int turn = 0;
    };
    /// A placement of the shape in `slot` (or the pocket) as it stands, its box's corner on (row, column).
    struct Move {
        int slot = 0;
        bool pocket = false;
        int row = 0, column = 0;
        /// Where the shape's first block lands (the pointer path drags by it).
        int firstRow = 0, firstColumn = 0;
        rules::Bits landing;
    };
    /// What the bot knows besides the board and shapes.
    struct Situation {
        rules::ScoreState score;
        /// Moves until the next bomb comes (0: bombs are off).
        int movesToBomb = 0;
    };

    /// `skill`: the novice's chance of seeing a line to clear, the careful bot's chance of a
    /// weaker move; below 0 it is the kind's default (DefaultSkill). Other kinds ignore it.
    Bot(Kind kind, uint64_t seed, double skill = -1);
    ~Bot();
    Bot(Bot&&) noexcept;
    Bot& operator=(Bot&&) noexcept;

    /// Every legal placement of every shape, in a fixed order (shape, row, column).
    static std::vector<Move> LegalMoves(const rules::Board& board, const std::vector<Shape>& shapes);
    /// The move to play, or none when no shape fits anywhere.
    std::optional<Move> Choose(const rules::Board& board, const std::vector<Shape>& shapes, const Situation& situation);

    /// "greedy", "random", "smart", "expert", "novice[:SKILL]" or "careful[:SLIP]" (a chance
    /// from 0 to 1; without it `skill` is set to -1, the kind's default).
    static bool ParseKind(const std::string& name, Kind& out, double* skill = nullptr);
    /// The names ParseKind takes, for messages.
    static const char* KindNames();
    static const char* Name(Kind kind);
    /// Whether the kind takes a skill, and the one it plays with when none is given.
    static bool TakesSkill(Kind kind) { return kind == Kind::Novice || kind == Kind::Careful; }
    static double DefaultSkill(Kind kind);
    /// The skill a bot of `kind` asked for `skill` plays with: the default below 0, 0 for kinds without one.
    static double SkillFor(Kind kind, double skill) {
        return TakesSkill(kind) ? (skill < 0 ? DefaultSkill(kind) : skill > 1 ? 1.0 : skill) : 0;
    }
    /// The skill this bot plays with (0 for kinds without one).
    double Skill() const { return skill_; }
    /// How good a board is for the player who must go on from it (the smart bot's judgement).
    static double Judge(const rules::Board& board);

private:
    /// The search's nodes, kept from one move to the next so that a search allocates nothing.
    struct Buffers;
    Kind kind_;
    double skill_ = 0;
    uint64_t state_;
    std::unique_ptr<Buffers> buffers_;
    uint64_t Next();
    /// A draw from [0, 1).
    double Uniform();
    std::optional<Move> Novice(const rules::Board& board, const std::vector<Shape>& shapes);
    /// The smart and the expert bot's search, keeping `beam` boards after each placement.
    std::optional<Move> Search(const rules::Board& board, const std::vector<Shape>& shapes, const Situation& situation, size_t beam);
};

}  // namespace tessel::app
