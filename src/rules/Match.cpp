/*
 * Plays one game on plain state. A placement is checked first, then goes through PlaceOn, which
 * scores it, adds clock time and hands over to Moved for the bomb countdown and any new bomb;
 * Refill and Check follow as separate calls. Random draws open a stream numbered by a counter in
 * draws_, so an extra or skipped draw shifts those after it. Public operations log their own step,
 * while the helpers PlaceOn, Moved, DropBomb and RefillTray log nothing, which keeps what a move
 * brings about from being recorded twice.
 */
#include "rules/Match.h"

#include <cmath>

#include <algorithm>
#include <utility>

#include "rules/Bombs.h"
#include "rules/Levels.h"

namespace tessel::rules {

namespace {
// One weight per entry in catalogue order, since the entry numbers the bag deals are used as
// catalogue indexes.
std::vector<int> Weights(const std::vector<MatchEntry>& catalogue) {
    std::vector<int> weights;
    weights.reserve(catalogue.size());
    for (const MatchEntry& e : catalogue) weights.push_back(e.weight);
    return weights;
}
}  // namespace

Match::Match(MatchRules rules, std::vector<MatchEntry> catalogue, MatchStreams& streams)
    : rules_(rules), catalogue_(std::move(catalogue)), streams_(streams) {
    // Eight is the limit of the arrays in RefillOutcome, and the arrays of nine in MoveLeft and
    // Check hold eight slots plus the pocket.
    rules_.traySlots = std::clamp(rules_.traySlots, 1, 8);
    board_ = Board(Geometry::Of(rules_.boardSize, rules_.subGrid));
    tray_.assign(static_cast<size_t>(rules_.traySlots), Held{});
}

// --- Starting --------------------------------------------------------------------------------

void Match::FreshBag() {
    bag_ = ShapeBag(WeightedPool(Weights(catalogue_)));
    RefillBag();
}

// The counter goes up after use: the first shuffle opens kShuffleStreams + 0, the second + 1.
void Match::RefillBag() { bag_.Refill(streams_.Open(kShuffleStreams + draws_.shuffles++)); }

Held Match::Deal() {
    // Returns before a draw is counted, so an empty pool leaves the stream numbers alone.
    if (bag_.Pool().empty()) return {};
    // Must come before the turn stream is opened: a generator is valid only until the next Open,
    // and a refill opens one.
    if (bag_.Empty()) RefillBag();
    RandomSource& random = streams_.Open(kTurnStreams + draws_.deals++);
    const int entry = bag_.Deal(random);  // never refills here: done above, with the bag's own stream
    // A dealt shape is turned by a random number of quarter turns against the clock.
    const int quarter = random.Range(0, 4);
    // Turns the counterclockwise count into a clockwise one: 1 becomes 3, and 0 stays 0 through
    // the remainder.
    return {entry, (4 - quarter) % 4};
}

void Match::NewGame(int level, const Bits& holes) {
    // Taken before the shuffle and the deals below advance the counters, because a replay has to
    // start from these numbers to deal the same tray.
    const Draws before = draws_;
    board_ = Board(Geometry::Of(rules_.boardSize, rules_.subGrid));
    board_.holesCountAsFilled = rules_.holesCountAsFilled;
    (holes & board_.geometry->all).ForEach([&](int i) { board_.MakeHole(i / kStride, i % kStride); });
    score_ = {};
    level_ = level;
    totalLinesCompleted_ = 0;
    rescueDone_ = false;
    FreshBag();
    pocket_ = {};
    for (Held& h : tray_) h = Deal();
    remaining_ = rules_.timed ? rules_.initialTime : 0;
    // Comes last, as it copies the level and the board's holes set above and drops the steps of
    // the game before.
    BeginRecord(before, true);
}

// Belongs before NewGame, which deals from these draws and writes them into the record.
void Match::CarryOn(const Match& last) {
    draws_ = last.draws_;
    totalShapesPlaced_ = last.totalShapesPlaced_;
}

void Match::Restore(const SavedMatch& saved) {
    board_ = Board(Geometry::Of(rules_.boardSize, rules_.subGrid));
    board_.holesCountAsFilled = rules_.holesCountAsFilled;
    const Bits& all = board_.geometry->all;
    board_.holes = saved.holes & all;
    // Holes win over bombs, and bombs over empty cells: a saved bomb on a hole is dropped, and one
    // missing from the saved filled cells is added to them below. The order matters, since each
    // mask uses the one before.
    board_.bombs = saved.bombs & all & ~board_.holes;
    board_.filled = (saved.filled | board_.bombs) & all & ~board_.holes;
    all.ForEach([&](int i) {
        const size_t k = static_cast<size_t>(i);
        // A hole has multiplier 0 and other board cells at least 1, so a saved 0 on an ordinary
        // cell becomes 1.
        board_.multiplier[k] = board_.holes.Test(i) ? 0 : static_cast<uint8_t>(std::clamp<int>(saved.multiplier[k], 1, kMaxMultiplier));
        if (board_.bombs.Test(i)) board_.counter[k] = saved.counter[k];
    });
    score_ = {};
    // The points alone come back; the rest of the score state starts afresh.
    score_.score = saved.score;
    level_ = saved.level;
    totalShapesPlaced_ = saved.totalShapesPlaced;
    // A resumed game starts its count of lines again and has its rescue back.
    totalLinesCompleted_ = 0;
    rescueDone_ = false;
    FreshBag();
    // The tray keeps this match's slot count: saved slots beyond it are dropped, missing ones stay
    // empty.
    for (size_t i = 0; i < tray_.size(); ++i) tray_[i] = i < saved.tray.size() ? saved.tray[i] : Held{};
    pocket_ = saved.pocket;
    for (Held& h : tray_) Valid(h);
    Valid(pocket_);
    remaining_ = rules_.timed ? std::clamp(saved.remainingTime, 0.0f, rules_.initialTime) : 0;
    BeginRecord(draws_, false);
}

SavedMatch Match::Save() const {
    SavedMatch s;
    s.filled = board_.filled;
    s.holes = board_.holes;
    s.bombs = board_.bombs;
    s.multiplier = board_.multiplier;
    s.counter = board_.counter;
    s.tray = tray_;
    s.pocket = pocket_;
    s.level = level_;
    s.score = score_.score;
    s.totalShapesPlaced = totalShapesPlaced_;
    s.totalLinesCompleted = totalLinesCompleted_;
    s.rescueDone = rescueDone_;
    s.remainingTime = remaining_;
    return s;
}

// --- Moves -----------------------------------------------------------------------------------

void Match::Retune(const MatchRules& rules) {
    // The board and tray were already built to these three numbers, so they are put back after the
    // new rules are copied in.
    const int size = rules_.boardSize, subGrid = rules_.subGrid, slots = rules_.traySlots;
    rules_ = rules;
    rules_.boardSize = size;
    rules_.subGrid = subGrid;
    rules_.traySlots = slots;
    board_.holesCountAsFilled = rules_.holesCountAsFilled;
}

MoveOutcome Match::Place(From from, int row, int column) {
    Held* held = At(from);
    if (!held || held->Empty()) return {};
    // Refers into the catalogue, not the slot, so it stays good after the slot is emptied below.
    const ShapeTurn& turn = catalogue_[static_cast<size_t>(held->entry)].shape.Turn(held->turn);
    if (row < 0 || column < 0 || row + turn.height > board_.Size() || column + turn.width > board_.Size() ||
        !FitsAt(board_, turn, row, column))
        return {};
    *held = {};
    const MoveOutcome out = PlaceOn(turn.mask.Up(Bits::Index(row, column)));
    Log({.kind = Step::Kind::Place, .pocket = from.pocket, .slot = static_cast<int8_t>(from.slot), .row = static_cast<int8_t>(row),
         .column = static_cast<int8_t>(column)});
    return out;
}

// The slot number is ignored for the pocket; a slot off the tray gives null, which callers must
// test.
Held* Match::At(From from) {
    if (from.pocket) return &pocket_;
    return from.slot >= 0 && from.slot < static_cast<int>(tray_.size()) ? &tray_[static_cast<size_t>(from.slot)] : nullptr;
}

// An unknown entry becomes an empty Held, so later catalogue lookups need no range check. The mask
// keeps turns in 0 to 3: 5 becomes 1, -1 becomes 3.
void Match::Valid(Held& h) const {
    if (h.entry < 0 || h.entry >= static_cast<int>(catalogue_.size())) h = {};
    h.turn &= 3;
}

Held Match::HeldAt(From from) const {
    Held* held = const_cast<Match*>(this)->At(from);
    return held ? *held : Held{};
}

void Match::SetHeld(From from, Held held) {
    Valid(held);
    if (Held* at = At(from)) *at = held;
}

int Match::TurnHeld(From from, int quarters) {
    Held* held = At(from);
    if (!held || held->Empty()) return -1;
    // The remainder is taken twice because C++ keeps the sign: turn 1 with -2 quarters gives -1,
    // then 3.
    held->turn = ((held->turn + quarters) % 4 + 4) % 4;
    Log({.kind = Step::Kind::Turn, .pocket = from.pocket, .slot = static_cast<int8_t>(from.slot), .count = (quarters % 4 + 4) % 4});
    return held->turn;
}

MoveOutcome Match::Place(From from, const Bits& cells) {
    const Held held = HeldAt(from);
    if (held.Empty() || !cells.Any()) return {};
    const ShapeTurn& turn = catalogue_[static_cast<size_t>(held.entry)].shape.Turn(held.turn);
    if (!turn.mask.Any()) return {};
    // The box's corner from the first cell of each: the shape's first cell is on its top row.
    const int first = turn.mask.First(), at = cells.First();
    // With the shape's first cell at (0, 1) of its box and the first target cell at (4, 6), the
    // corner is (4, 5).
    const int row = at / kStride - first / kStride, column = at % kStride - first % kStride;
    // The XOR is empty only when the shape, moved to that corner, covers exactly `cells`, none
    // missing or extra.
    if (row < 0 || column < 0 || (turn.mask.Up(Bits::Index(row, column)) ^ cells).Any()) return {};
    // The other overload tests that the cells are free, and logs the step.
    return Place(from, row, column);
}

MoveOutcome Match::PlaceCells(const Bits& cells) {
    const MoveOutcome out = PlaceOn(cells);
    if (out.placed) Log({.kind = Step::Kind::Cells, .cells = cells});
    return out;
}

MoveOutcome Match::PlaceOn(const Bits& cells) {
    MoveOutcome out;
    // All cells must be free, or the board, score and clock stay untouched.
    if (!cells.Any() || !board_.Free().Covers(cells)) return out;
    out.placed = true;
    out.landing = cells;
    // Qualified because the member functions named Place hide the free one here.
    out.place = rules::Place(board_, score_, out.landing, rules_.timed ? rules_.secondsPerLine : 0.0f, out.cellPoints.data());
    totalLinesCompleted_ += out.place.lines.Count();
    // The clock never passes its starting time: with the default rules, 55 seconds plus 10 gives
    // 60.
    if (rules_.timed) remaining_ = std::min(rules_.initialTime, remaining_ + out.place.secondsAdded);
    Moved(false, &out);
    return out;
}

MoveOutcome Match::ParkMove() {
    MoveOutcome out;
    Moved(true, &out);
    Log({.kind = Step::Kind::ParkMove});
    return out;
}

// Logged even when no cell was found, because the bomb draw is used up either way and a replay
// must use it too.
int Match::PlaceRandomBomb() {
    const int cell = DropBomb();
    Log({.kind = Step::Kind::Bomb});
    return cell;
}

int Match::DropBomb() {
    const int cell = PickBombCell(board_, streams_.Open(kBombStreams + draws_.bombs++));
    if (cell >= 0) PlaceBomb(board_, cell, rules_.bombCounter);
    return cell;
}

// --- Setting up a board by hand --------------------------------------------------------------

void Match::Fill(int cell) {
    if (OnBoard(cell) && !board_.holes.Test(cell)) board_.filled.Set(cell);
}

void Match::Free(int cell) {
    if (!OnBoard(cell)) return;
    board_.filled.Reset(cell);
    board_.bombs.Reset(cell);
    board_.counter[static_cast<size_t>(cell)] = 0;
}

void Match::SetBomb(int cell, int counter) {
    // A bomb cell is also a filled cell; both masks are set together here and cleared together in
    // Free.
    if (!OnBoard(cell) || board_.holes.Test(cell)) return;
    board_.filled.Set(cell);
    board_.bombs.Set(cell);
    board_.counter[static_cast<size_t>(cell)] = static_cast<int16_t>(std::clamp(counter, -32768, 32767));
}

void Match::SetMultiplier(int cell, int multiplier) {
    if (OnBoard(cell) && !board_.holes.Test(cell))
        board_.multiplier[static_cast<size_t>(cell)] = static_cast<uint8_t>(std::clamp(multiplier, 1, kMaxMultiplier));
}

// The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
void Match::SetRemainingTime(float seconds) { remaining_ = rules_.timed ? std::clamp(seconds, 0.0f, std::max(rules_.initialTime, 0.0f)) : 0; }

bool Match::Park(int slot, MoveOutcome* outcome) {
    if (!PocketFree() || slot < 0 || slot >= static_cast<int>(tray_.size()) || tray_[static_cast<size_t>(slot)].Empty())
        return false;
    pocket_ = tray_[static_cast<size_t>(slot)];
    tray_[static_cast<size_t>(slot)] = {};
    MoveOutcome local;
    // Moved writes through the pointer without testing it, so a local outcome stands in when the
    // caller gives none.
    Moved(true, outcome ? outcome : &local);
    Log({.kind = Step::Kind::Park, .slot = static_cast<int8_t>(slot)});
    return true;
}

void Match::Moved(bool parked, MoveOutcome* outcome) {
    // Every move counts the bombs down and may bring one; a parked shape is not a placed one,
    // but the bomb it is due with still comes.
    outcome->bombsCounted = board_.bombs;
    // Counting down before a new bomb drops lets that bomb keep its full counter through the move
    // that brought it.
    outcome->bombsOff = CountDown(board_);
    // Raised before the test and taken back for a park: after 4 placed shapes a park asks BombDue
    // about 5 and leaves the count at 4.
    ++totalShapesPlaced_;
    if (rules_.addBombs && BombDue(totalShapesPlaced_, rules_.bombEvery)) outcome->bombPlaced = DropBomb();
    if (parked) --totalShapesPlaced_;
}

RefillOutcome Match::Refill() {
    const RefillOutcome out = RefillTray();
    if (out.any) Log({.kind = Step::Kind::Refill});
    return out;
}

RefillOutcome Match::RefillTray() {
    RefillOutcome out;
    const size_t n = tray_.size();
    for (size_t i = 0; i < n; ++i) out.cameFrom[i] = static_cast<int>(i);
    const bool any = std::any_of(tray_.begin(), tray_.end(), [](const Held& h) { return !h.Empty(); });
    if (!any) {
        for (size_t i = 0; i < n; ++i) {
            tray_[i] = Deal();
            out.dealt[i] = !tray_[i].Empty();
        }
        out.any = true;
        return out;
    }
    // With shapes still waiting, other modes leave the tray as it is, and `any` stays false so
    // Refill logs nothing.
    if (!rules_.alwaysKeepFilled) return out;
    // The waiting shapes close up to the left and the last slot gets a new one.
    std::vector<Held> closed(n);
    // k is the next slot to fill. A tray of A, empty, C becomes A, C, new, with cameFrom 0, 2, 2.
    size_t k = 0;
    for (size_t i = 0; i < n; ++i)
        if (!tray_[i].Empty()) {
            out.cameFrom[k] = static_cast<int>(i);
            if (k != i) out.any = true;
            closed[k++] = tray_[i];
        }
    for (size_t i = k; i < n; ++i) out.cameFrom[i] = static_cast<int>(i);
    // At most one shape is dealt, into the last slot; with two slots empty, the one between stays
    // empty. A full tray takes no draw.
    if (k < n) {
        closed[n - 1] = Deal();
        out.dealt[n - 1] = !closed[n - 1].Empty();
        out.any = true;
    }
    tray_ = std::move(closed);
    return out;
}

// `out`, and `where` when given, need room for every tray slot plus the pocket. Empty slots are
// skipped, so an index here is not a slot number.
int Match::WaitingShapes(Waiting* out, From* where) const {
    int count = 0;
    for (size_t i = 0; i < tray_.size(); ++i)
        if (!tray_[i].Empty()) {
            out[count] = {&catalogue_[static_cast<size_t>(tray_[i].entry)].shape, tray_[i].turn};
            if (where) where[count] = {false, static_cast<int>(i)};
            ++count;
        }
    if (!pocket_.Empty()) {
        out[count] = {&catalogue_[static_cast<size_t>(pocket_.entry)].shape, pocket_.turn};
        if (where) where[count] = {true, 0};
        ++count;
    }
    return count;
}

bool Match::MoveLeft() const {
    std::array<Waiting, 9> waiting{};
    const int count = WaitingShapes(waiting.data(), nullptr);
    const uint32_t fit = FittingShapes(board_, waiting.data(), count, rules_.allowRotation);
    const int fits = static_cast<int>(Ones(fit));
    return CheckMoves(fits, count - fits, PocketFree()).moveLeft;
}

CheckOutcome Match::Check() const {
    CheckOutcome out;
    std::array<Waiting, 9> waiting{};
    std::array<From, 9> where{};
    const int count = WaitingShapes(waiting.data(), where.data());
    const uint32_t fit = FittingShapes(board_, waiting.data(), count, rules_.allowRotation);
    int lastStuck = -1;
    for (int i = 0; i < count; ++i) {
        const bool ok = (fit >> i) & 1u;
        // Goes from waiting order back to slots: with slot 1 of three empty, bit 1 of `fit`
        // belongs to slot 2.
        if (where[static_cast<size_t>(i)].pocket) out.pocketFits = ok;
        else if (ok) out.slotsFit |= 1u << where[static_cast<size_t>(i)].slot;
        else lastStuck = where[static_cast<size_t>(i)].slot;
    }
    const int fits = static_cast<int>(Ones(fit));
    out.moves = CheckMoves(fits, count - fits, PocketFree());
    if (out.moves.hintPocket) out.hintSlot = lastStuck;
    // Reaching the target wins over a bomb or the clock running out with the same move.
    if (score_.score >= Target()) {
        out.levelComplete = true;
        return out;
    }
    // One move can bring several endings at once; a bomb is named before the clock, and the clock
    // before a full board.
    bool off = false;
    board_.bombs.ForEach([&](int i) { off = off || GoesOff(board_.counter[static_cast<size_t>(i)]); });
    if (off) out.ending = Ending::BombBlast;
    else if (rules_.timed && remaining_ <= 0) out.ending = Ending::TimeOver;
    else if (!out.moves.moveLeft) out.ending = Ending::GridFilled;
    return out;
}

bool Match::Tick() {
    if (!rules_.timed) return true;
    // Part of a second can take the clock below 0 (0.5 to -0.5), which the tests here and in Check
    // count as run out.
    if (remaining_ > 0) remaining_ -= 1;
    Log({.kind = Step::Kind::Ticks, .count = 1});
    return remaining_ > 0;
}

int Match::Target() const { return NeededScoreFor(level_); }

RescueOutcome Match::Rescue(Ending reason) {
    // None is -1 and must not reach the shift; TimeOver, for example, gives 1 << 1 = 2.
    return reason == Ending::None ? RescueOutcome{} : RescueFor(1u << static_cast<int>(reason));
}

RescueOutcome Match::RescueFor(unsigned causes, const MoveLeftOn& moveLeft) {
    RescueOutcome out;
    const auto bit = [](Ending e) { return 1u << static_cast<int>(e); };
    // Drops unknown bits, so the test for a full board alone and the logged step see known causes
    // only.
    causes &= bit(Ending::GridFilled) | bit(Ending::TimeOver) | bit(Ending::BombBlast);
    if (!CanRescue() || !causes) return out;
    out.given = true;
    rescueDone_ = true;
    const auto stuck = [&] { return moveLeft ? !moveLeft(board_) : !MoveLeft(); };
    const auto clearLines = [&] {
        // The cleared cells are found by comparing the board before and after. Results are added
        // up, since both the clock and the bomb branch may clear lines.
        const Bits before = board_.filled | board_.bombs;
        const int lines = ClearForRescue(board_);
        out.cleared |= before & ~(board_.filled | board_.bombs);
        out.linesCleared += lines;
        totalLinesCompleted_ += lines;
        out.middleLines = MiddleLines(board_.Size(), kRescueLines);
    };
    if ((causes & bit(Ending::TimeOver)) && rules_.timed) {
        const float before = remaining_;
        remaining_ = std::min(rules_.initialTime, remaining_ + kRescueSeconds);
        // Reports what was really gained: 50 seconds under a limit of 60 gains 10, not 15.
        out.secondsAdded = remaining_ - before;
        if (stuck()) clearLines();
    }
    if (causes & bit(Ending::BombBlast)) {
        out.bombsRemoved = RemoveCriticalBombs(board_);
        // Asked again after the bombs are gone, as their cells or an earlier clearing may have
        // made room.
        if (stuck()) clearLines();
    }
    // Equality, not a bit test: a full board along with another cause gets its lines only through
    // the stuck tests above.
    if (causes == bit(Ending::GridFilled)) clearLines();
    Log({.kind = Step::Kind::Rescue, .count = static_cast<int32_t>(causes)});
    return out;
}

int64_t Match::ClearByBonus(const Bits& cleared, const Bits& scored) {
    int64_t points = 0;
    (scored & board_.filled & board_.geometry->all).ForEach([&](int i) { points += board_.multiplier[static_cast<size_t>(i)]; });
    // The points are summed before this, while the scored blocks are still on the board. Holes are
    // kept out of the clearing.
    const Bits cells = cleared & board_.geometry->all & ~board_.holes;
    board_.filled &= ~cells;
    board_.bombs &= ~cells;
    score_.score += points;
    Log({.kind = Step::Kind::Bonus, .cells = cleared, .scored = scored});
    return points;
}

// --- The record --------------------------------------------------------------------------------

void Match::BeginRecord(const Draws& before, bool fromStart) {
    record_ = {};
    record_.fingerprint = Fingerprint(rules_, catalogue_);
    record_.boardSize = rules_.boardSize;
    record_.traySlots = rules_.traySlots;
    record_.level = level_;
    record_.holes = board_.holes;
    record_.draws = before;
    record_.shapesBefore = totalShapesPlaced_;
    record_.fromStart = fromStart;
}

// Only neighbouring ticks merge: tick, tick, place, tick is kept as 2 seconds, a placement, 1
// second.
void Match::Log(const Step& step) {
    // Seconds of the clock between two moves are kept as one step.
    if (step.kind == Step::Kind::Ticks && !record_.steps.empty() && record_.steps.back().kind == Step::Kind::Ticks)
        record_.steps.back().count += step.count;
    else
        record_.steps.push_back(step);
}

namespace {
/// FNV-1a over the value's bytes, lowest first: the same on every platform.
void Mix(uint32_t& hash, uint64_t value, int bytes = 8) {
    for (int i = 0; i < bytes; ++i) {
        hash ^= static_cast<uint32_t>((value >> (8 * i)) & 0xff);
        hash *= 16777619u;
    }
}
void MixBits(uint32_t& hash, const Bits& bits) {
    for (uint64_t w : bits.w) Mix(hash, w);
}
/// Seconds as whole thousandths: a float's bits would tell a rounding apart.
uint64_t Thousandths(float seconds) { return static_cast<uint64_t>(std::llround(static_cast<double>(seconds) * 1000.0)); }
}  // namespace

// The order of mixing is part of the result: moving a field or a catalogue entry changes the
// number, and records made before no longer match.
uint32_t Fingerprint(const MatchRules& r, const std::vector<MatchEntry>& catalogue) {
    uint32_t h = 2166136261u;
    for (int v : {r.boardSize, r.subGrid, r.traySlots, int(r.allowRotation), int(r.alwaysKeepFilled), int(r.allowRescue),
                  int(r.holesCountAsFilled), int(r.addBombs), r.bombEvery, r.bombCounter, int(r.timed)})
        Mix(h, static_cast<uint64_t>(static_cast<int64_t>(v)), 4);
    Mix(h, Thousandths(r.initialTime));
    Mix(h, Thousandths(r.secondsPerLine));
    Mix(h, catalogue.size());
    for (const MatchEntry& e : catalogue) {
        // The unturned cells and the weight count; an entry's name does not, so renaming a
        // template keeps the fingerprint.
        MixBits(h, e.shape.Turn(0).mask);
        Mix(h, static_cast<uint64_t>(static_cast<int64_t>(e.weight)), 4);
    }
    return h;
}


}  // namespace tessel::rules
