#pragma once
// A whole game on the rules alone: the board with its multipliers, holes and bombs, the score
// state, the tray and the pocket, the count of moves, the deal and bomb streams, the clock and
// the single rescue, with the game's own operations. Each operation returns a plain outcome;
// whoever shows the game animates it, and nothing else decides a move.
//
// A move runs as the game runs it: Place (or Park) at the release, Refill a moment later, Check
// after that. Callers that do not animate call the three in a row.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "rules/Board.h"
#include "rules/Fits.h"
#include "rules/GameRecord.h"
#include "rules/Place.h"
#include "rules/RandomSource.h"
#include "rules/Shape.h"
#include "rules/ShapeBag.h"

namespace tessel::rules {

/// Why a game ends; the numbers are the game's own reasons.
enum class Ending : int8_t { None = -1, GridFilled = 0, TimeOver = 1, BombBlast = 2 };

/// The rules of one mode, as plain numbers.
struct MatchRules {
    int boardSize = 9;
    int subGrid = 3;
    int traySlots = 3;
    bool allowRotation = false;
    /// After a placement the waiting shapes close up to the left and the last slot is refilled.
    bool alwaysKeepFilled = false;
    bool allowRescue = true;
    /// Holes count as filled when lines are tested.
    bool holesCountAsFilled = false;
    bool addBombs = false;
    /// A bomb comes every this many moves, counting down from `bombCounter`.
    int bombEvery = 5;
    int bombCounter = 9;
    bool timed = false;
    /// Seconds on a new clock (and its most), and seconds a cleared line adds.
    float initialTime = 60;
    float secondsPerLine = 10;
};

/// A catalogue entry the match can deal: its cells and its weight (0 or less: never dealt).
struct MatchEntry {
    MatchEntry(Shape shape_ = {}, int weight_ = 0, std::string name_ = {})
        : shape(std::move(shape_)), weight(weight_), name(std::move(name_)) {}
    Shape shape;
    int weight = 0;
    /// The template whoever shows the game makes the shape from.
    std::string name;
};

/// Where the match's draws come from. Every draw (a shuffle of the bag, a dealt shape's turn,
/// a bomb's cell) takes a fresh generator of a stream of its own, numbered from the kind's base
/// by the draws of that kind so far: the same seed then deals the same game wherever it is played.
class MatchStreams {
public:
    virtual ~MatchStreams() = default;
    /// A generator for stream `stream`, valid until the next call.
    virtual RandomSource& Open(uint64_t stream) = 0;
};
constexpr uint64_t kShuffleStreams = 0x5a4e'0000'0000ull;
constexpr uint64_t kTurnStreams = 0x7475'0000'0000ull;
constexpr uint64_t kBombStreams = 0xB0B0'0000ULL;

/// A waiting shape: its catalogue entry (-1: none) and its clockwise quarter turns.
struct Held {
    int entry = -1;
    int turn = 0;
    bool Empty() const { return entry < 0; }
};

/// Where a waiting shape is: a tray slot, or the pocket.
struct From {
    bool pocket = false;
    int slot = 0;
};

/// What a placement did, the move it counted included.
struct MoveOutcome {
    bool placed = false;
    /// The cells the blocks landed on.
    Bits landing;
    PlaceOutcome place;
    /// Each cell's share of the points, at its bit index.
    std::array<int32_t, Bits::kSize> cellPoints{};
    /// Bombs counted down; those that reached 0 (they end the game at the check).
    Bits bombsCounted, bombsOff;
    /// The cell a new bomb came to, or -1.
    int bombPlaced = -1;
};

/// What a refill did to the tray.
struct RefillOutcome {
    /// For each slot, the slot its shape came from when the tray closed up (else itself).
    std::array<int, 8> cameFrom{};
    /// The slots dealt a new shape.
    std::array<bool, 8> dealt{};
    bool any = false;
};

/// What the check after a move found.
struct CheckOutcome {
    /// Bit i: tray slot i's shape fits; the pocket's is `pocketFits`.
    uint32_t slotsFit = 0;
    bool pocketFits = false;
    MoveCheck moves;
    /// The slot whose shape fits nowhere when the way into the pocket should be shown, else -1.
    int hintSlot = -1;
    bool levelComplete = false;
    Ending ending = Ending::None;
};

/// What a rescue did.
struct RescueOutcome {
    bool given = false;
    /// The middle rows and columns it cleared (none unless linesCleared).
    std::vector<int> middleLines;
    /// Lines cleared in the middle (both ways), bombs taken away, seconds added.
    int linesCleared = 0;
    Bits cleared, bombsRemoved;
    float secondsAdded = 0;
};

/// A game as it is kept between sessions, in the match's own terms.
struct SavedMatch {
    /// Cells holding a block or a bomb, holes, bombs with their counters, multipliers.
    Bits filled, holes, bombs;
    std::array<uint8_t, Bits::kSize> multiplier{};
    std::array<int16_t, Bits::kSize> counter{};
    std::vector<Held> tray;
    Held pocket;
    int level = 0;
    int64_t score = 0;
    int totalShapesPlaced = 0;
    int totalLinesCompleted = 0;
    bool rescueDone = false;
    float remainingTime = 0;
};

class Match {
public:
    Match(MatchRules rules, std::vector<MatchEntry> catalogue, MatchStreams& streams);

    // --- Starting --------------------------------------------------------------------------
    /// A new game of level `level`: an empty board (but for `holes`), a fresh bag, the tray
    /// dealt, a full clock. The count of moves and the draws carry on from the last game, as
    /// the game's do.
    void NewGame(int level, const Bits& holes = {});
    /// Goes on from `last`, a match of this run that came before (another mode's, say): the
    /// count of moves and the draws of each kind carry on, as they do from game to game.
    void CarryOn(const Match& last);
    /// The board and tray of a saved game (its bag is dealt afresh).
    void Restore(const SavedMatch& saved);
    SavedMatch Save() const;

    /// The mode's numbers as they stand now (a designer's or a test's change during a game);
    /// the board's size and the tray's slots stay those the match was made with.
    void Retune(const MatchRules& rules);

    // --- Moves -----------------------------------------------------------------------------
    /// The shape waiting at `from` as it stands, with its box's corner on (row, column);
    /// nothing happens (placed false) when there is no shape or it does not fit there.
    MoveOutcome Place(From from, int row, int column);
    /// Blocks on `cells`, whatever shape they make (a scripted placement): the move as a
    /// placed shape makes it. Nothing happens (placed false) unless every cell is free.
    MoveOutcome PlaceCells(const Bits& cells);
    /// A move that put nothing on the board (a shape went into the pocket): it counts for the
    /// bombs, not as a placed shape.
    MoveOutcome ParkMove();
    /// A bomb on a random cell as a move brings one (PickBombCell); the cell, or -1 when no
    /// row has room for one.
    int PlaceRandomBomb();
    /// The shape waiting at `from` put down on `cells`, which must be its blocks as it stands
    /// (its turn) somewhere on the board: the move of a dragged shape let go over the board.
    /// Nothing happens (placed false) when the cells are not that shape's or not all free.
    MoveOutcome Place(From from, const Bits& cells);
    /// Turns the shape waiting at `from` by `quarters` clockwise quarter turns (no move); its
    /// turn after, or -1 when nothing waits there.
    int TurnHeld(From from, int quarters);
    /// Puts `held` at `from` by hand (a prepared tray, a saved slot, a forced shape; no move and
    /// no draw); an entry the catalogue does not have leaves the place empty.
    void SetHeld(From from, Held held);
    /// What waits at `from`; an empty Held off the tray.
    Held HeldAt(From from) const;
    /// The bag's next shape (refilled and shuffled when empty), turned at random: what a refill
    /// deals a slot. None when the catalogue has nothing of positive weight.
    Held Deal();
    /// The catalogue has something to deal.
    bool CanDeal() const { return !bag_.Pool().empty(); }
    /// The bag: the pool it is refilled from, and what is left to deal, front first.
    const ShapeBag& Bag() const { return bag_; }
    /// Puts a lone tray shape into the free pocket; false when the pocket is taken or
    /// `slot` holds nothing. Counts as a move for the bombs.
    bool Park(int slot, MoveOutcome* outcome = nullptr);
    /// Refills the tray after a move: all slots when every one is empty, else (keep-filled
    /// modes) the tray closes up to the left and the last slot is dealt.
    RefillOutcome Refill();
    /// Which waiting shapes fit, and whether the level is complete or the game over.
    CheckOutcome Check() const;
    /// One second of the clock (timed modes); false once it has run out.
    bool Tick();
    /// The game may still be rescued once.
    bool CanRescue() const { return rules_.allowRescue && !rescueDone_; }
    /// The single rescue of the game for `reason`; given false when it is used or not allowed.
    RescueOutcome Rescue(Ending reason);
    /// Whether a move is left on a board, as whoever holds the waiting shapes sees it.
    using MoveLeftOn = std::function<bool(const Board&)>;
    /// The single rescue for every cause of the ending under way (bit 1 << reason each): the
    /// clock gets its seconds and the bombs that went off are taken, each of which also clears
    /// the middle lines when nothing fits then; a full board alone gets the lines. `moveLeft`
    /// answers for the waiting shapes (the match's own when none is given).
    RescueOutcome RescueFor(unsigned causes, const MoveLeftOn& moveLeft = {});
    /// A row or column bonus: the cells of `cleared` go, and the blocks of `scored` earn their
    /// multipliers (no step, no combo, no multiplier raised). The points added.
    int64_t ClearByBonus(const Bits& cleared, const Bits& scored);

    // --- Setting up a board by hand (a prepared or scripted board) ----------------------------
    /// A block on the cell, free or not (no move, no score); nothing on a hole or off the board.
    void Fill(int cell);
    /// The cell's block or bomb gone (no move, no score).
    void Free(int cell);
    /// A bomb with `counter` moves left on the cell; a cell holds one, so a second only sets the count.
    void SetBomb(int cell, int counter);
    /// The cell's multiplier, 1 to kMaxMultiplier (a hole keeps its 0).
    void SetMultiplier(int cell, int multiplier);
    /// The step, combo and score, to set by hand.
    ScoreState& EditScore() { return score_; }
    void SetTotalShapesPlaced(int count) { totalShapesPlaced_ = count; }
    void SetTotalLinesCompleted(int count) { totalLinesCompleted_ = count; }
    void SetRescueDone(bool done) { rescueDone_ = done; }
    /// Seconds on the clock, from none up to the most it holds.
    void SetRemainingTime(float seconds);

    // --- State -----------------------------------------------------------------------------
    const MatchRules& Rules() const { return rules_; }
    const Board& GetBoard() const { return board_; }
    const ScoreState& Score() const { return score_; }
    int Level() const { return level_; }
    /// Points the level asks for.
    int Target() const;
    const std::vector<Held>& Tray() const { return tray_; }
    const Held& Pocket() const { return pocket_; }
    bool PocketFree() const { return pocket_.Empty(); }
    const MatchEntry& Entry(int entry) const { return catalogue_[static_cast<size_t>(entry)]; }
    int TotalShapesPlaced() const { return totalShapesPlaced_; }
    int TotalLinesCompleted() const { return totalLinesCompleted_; }
    bool RescueDone() const { return rescueDone_; }
    float RemainingTime() const { return remaining_; }
    Draws& DrawCounts() { return draws_; }
    /// The tray's and pocket's shapes as the fit checks take them, tray first.
    int WaitingShapes(Waiting* out, From* where) const;
    /// The catalogue the match deals from.
    const std::vector<MatchEntry>& Catalogue() const { return catalogue_; }
    /// The game this match plays as a record, from its last NewGame (or Restore, which a
    /// record cannot start from).
    const GameRecord& Record() const { return record_; }

private:
    MatchRules rules_;
    std::vector<MatchEntry> catalogue_;
    MatchStreams& streams_;
    Board board_;
    ScoreState score_;
    ShapeBag bag_;
    std::vector<Held> tray_;
    Held pocket_;
    int level_ = 0;
    int totalShapesPlaced_ = 0;
    int totalLinesCompleted_ = 0;
    bool rescueDone_ = false;
    float remaining_ = 0;
    Draws draws_;
    GameRecord record_;

    void FreshBag();
    void RefillBag();
    Held* At(From from);
    void Valid(Held& held) const;
    void Moved(bool parked, MoveOutcome* outcome);
    bool MoveLeft() const;
    MoveOutcome PlaceOn(const Bits& cells);
    int DropBomb();
    RefillOutcome RefillTray();
    void Log(const Step& step);
    void BeginRecord(const Draws& before, bool fromStart);
    bool OnBoard(int cell) const { return cell >= 0 && cell < Bits::kSize && board_.geometry->all.Test(cell); }
};

/// A check of the rules and catalogue that shape a game's deal and scoring: the same designer
/// data gives the same number on every platform, a change of any of it another.
uint32_t Fingerprint(const MatchRules& rules, const std::vector<MatchEntry>& catalogue);


}  // namespace tessel::rules
