#include "app/Bot.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <tuple>

#include "rules/Bombs.h"
#include "rules/Fits.h"

namespace tessel::app {

namespace {

/// Free cells with no free neighbour: only a single block fills them again.
int WalledIn(const rules::Board& board) {
    const rules::Bits f = board.Free();
    const rules::Bits near = f.Down(1) | f.Up(1) | f.Down(rules::kStride) | f.Up(rules::kStride);
    return (f & ~near).Count();
}

rules::Shape Common(const std::vector<std::pair<int, int>>& cells) {
    std::string error;
    return *rules::Shape::FromCells(cells, error);
}

/// The big shapes a player most fears to find no room for.
const std::vector<rules::Shape>& CommonShapes() {
    static const std::vector<rules::Shape> shapes = {
        Common({{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}),
        Common({{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}}),
        Common({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}),
        Common({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}}),
    };
    return shapes;
}

struct Node {
    rules::Board board;
    rules::ScoreState score;
    unsigned used = 0;
    int placed = 0;
    double gained = 0;
    double value = 0;
    int first = -1;  ///< index of the first move in the root's list
};

/// Undoes on `child` what one placement and the bombs' countdown changed, back to `parent`:
/// the cells, the bombs, their counters, the multipliers of any lines scored, and the counts.
void PutBack(Node& child, const Node& parent, const rules::PlaceOutcome& o) {
    child.board.filled = parent.board.filled;
    child.board.bombs = parent.board.bombs;
    parent.board.bombs.ForEach([&](int i) { child.board.counter[static_cast<size_t>(i)] = parent.board.counter[static_cast<size_t>(i)]; });
    if (o.lines.Count() > 0) child.board.multiplier = parent.board.multiplier;
    child.score = parent.score;
    child.used = parent.used;
    child.placed = parent.placed;
    child.gained = parent.gained;
    child.first = parent.first;
}

/// Boards the smart bot keeps after each placement, and the expert.
constexpr size_t kSmartBeam = 5;
constexpr size_t kExpertBeam = 20;

/// Points and defused bombs of one placement, as the smart bot weighs them.
double Gain(const rules::PlaceOutcome& o) { return static_cast<double>(o.score.points) + 6.0 * o.lines.Count() + 60.0 * o.bombsCleared.Count(); }

/// 90 / slack, the quotient of the division itself: a table for the slacks bombs have.
double Ninety(int slack) {
    static constexpr auto table = [] {
        std::array<double, 64> t{};
        for (int k = 1; k < 64; ++k) t[static_cast<size_t>(k)] = 90.0 / k;
        return t;
    }();
    return slack < 64 ? table[static_cast<size_t>(slack)] : 90.0 / slack;
}

/// A bomb is as dangerous as the moves it has left are few against the cells its emptiest
/// line still needs (about three blocks a move).
double BombDanger(const rules::Board& board) {
    const rules::Geometry& g = *board.geometry;
    if (board.bombs.None()) return 0;
    const rules::Bits free = board.Free();
    double danger = 0;
    board.bombs.ForEach([&](int i) {
        const int r = i / rules::kStride, c = i % rules::kStride;
        int need = std::min(rules::Ones(free.Row(r)), (free & g.columns[static_cast<size_t>(c)]).Count());
        if (const int grid = g.gridOf[static_cast<size_t>(i)]; grid >= 0)
            need = std::min(need, (free & g.grids[static_cast<size_t>(grid)]).Count());
        // Whole moves: the blocks still needed, three a move, rounded up.
        const int slack = board.counter[static_cast<size_t>(i)] - 1 - (need + 2) / 3;
        danger += slack <= 0 ? 300.0 + 40.0 * need : Ninety(slack) + 4.0 * need;
    });
    return danger;
}

/// A quick look used to prune: the points so far, the bombs, and what is obviously bad.
double Quick(const Node& n) {
    return n.gained - 0.4 * n.board.filled.Count() - 3.0 * WalledIn(n.board) - BombDanger(n.board) + 1000.0 * n.placed;
}

/// One placement on `child`, a copy of its parent, as the search makes it: the blocks land, the
/// bombs count down, and the gain is added; the outcome, to put the child back.
rules::PlaceOutcome Grow(Node& child, unsigned shape, const rules::Bits& landing, const rules::NearLines& near) {
    const rules::PlaceOutcome o = rules::Place(child.board, child.score, landing, near);
    child.used |= 1u << shape;
    child.placed += 1;
    child.gained += Gain(o);
    // Every move counts the bombs down; one that goes off ends the game.
    if (rules::CountDown(child.board).Any()) child.gained -= 100000.0;
    return o;
}

/// A child that made the cut: its look and the move from its parent that makes it again.
struct Pick {
    double value = 0;
    int order = 0;  ///< made as the order-th child of its depth: ties go to the earlier
    int first = -1;
    size_t parent = 0, shape = 0;
    int corner = 0;
};

/// A board the search reached: its worth and the root move it starts with.
struct Plan {
    double value = 0;
    int first = -1;
};

}  // namespace

struct Bot::Buffers {
    std::vector<Node> frontier, next;
    std::vector<Pick> picks;
    std::vector<Plan> finished;
    std::vector<size_t> kept;
    Node scratch;
};

Bot::Bot(Kind kind, uint64_t seed, double skill)
    : kind_(kind), skill_(SkillFor(kind, skill)), state_(seed * 0x9E3779B97F4A7C15ULL + 0x632BE59BD9B4E019ULL), buffers_(std::make_unique<Buffers>()) {}
Bot::~Bot() = default;
Bot::Bot(Bot&&) noexcept = default;
Bot& Bot::operator=(Bot&&) noexcept = default;

uint64_t Bot::Next() {
    // splitmix64: small, fast and the same everywhere.
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

double Bot::Uniform() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

std::vector<Bot::Move> Bot::LegalMoves(const rules::Board& board, const std::vector<Shape>& shapes) {
    std::vector<Move> moves;
    moves.reserve(256);
    for (const Shape& shape : shapes) {
        const rules::ShapeTurn& turn = shape.cells.Turn(shape.turn);
        rules::Placements(board, turn).ForEach([&](int corner) {
            const int first = corner + turn.offsets[0];
            moves.push_back(Move{shape.slot, shape.pocket, corner / rules::kStride, corner % rules::kStride,
                                 first / rules::kStride, first % rules::kStride, turn.mask.Up(corner)});
        });
    }
    return moves;
}

double Bot::Judge(const rules::Board& board) {
    const rules::Geometry& g = *board.geometry;
    const rules::Bits free = board.Free();
    double v = -0.4 * board.filled.Count() - 6.0 * WalledIn(board);
    // Room for the big common shapes.
    const double room[] = {30, 10, 10, 8};
    for (size_t i = 0; i < CommonShapes().size(); ++i)
        if (rules::Placements(board, CommonShapes()[i].Turn(0)).None()) v -= room[i];
    // Lines one or two blocks from full are a line in hand.
    for (int i = 0; i < g.size; ++i) {
        const int rowGap = (free & g.rows[static_cast<size_t>(i)]).Count();
        const int colGap = (free & g.columns[static_cast<size_t>(i)]).Count();
        v += (rowGap >= 1 && rowGap <= 2 ? 1.5 : 0) + (colGap >= 1 && colGap <= 2 ? 1.5 : 0);
    }
    return v - BombDanger(board);
}

std::optional<Bot::Move> Bot::Choose(const rules::Board& board, const std::vector<Shape>& shapes, const Situation& situation) {
    if (kind_ == Kind::Smart) return Search(board, shapes, situation, kSmartBeam);
    if (kind_ == Kind::Expert) return Search(board, shapes, situation, kExpertBeam);
    if (kind_ == Kind::Careful) return Search(board, shapes, situation, kSmartBeam);
    if (kind_ == Kind::Novice) return Novice(board, shapes);
    std::vector<Move> moves = LegalMoves(board, shapes);
    if (moves.empty()) return std::nullopt;
    if (kind_ == Kind::Random) return moves[static_cast<size_t>(Next() % moves.size())];
    // Most lines first; then the most bombs defused; then the fewest filled cells left; then the
    // fewest walled-in free cells. Ties keep the first in the fixed order, so the same board
    // gives the same move.
    size_t best = 0;
    std::tuple<int, int, int, int> bestKey{-1, 0, 0, 0};
    rules::Board after = board;  // only its cells change below: the points do not enter the choice
    for (size_t i = 0; i < moves.size(); ++i) {
        const rules::Lines lines = rules::CompletedLines(board, moves[i].landing);
        const rules::Bits cleared = rules::LineCells(*board.geometry, lines) & ~board.holes;
        after.filled = (board.filled | moves[i].landing) & ~cleared;
        const std::tuple<int, int, int, int> key{lines.Count(), (board.bombs & cleared).Count(), -after.filled.Count(),
                                                 -WalledIn(after)};
        if (key > bestKey) {
            bestKey = key;
            best = i;
        }
    }
    return moves[best];
}

std::optional<Bot::Move> Bot::Search(const rules::Board& board, const std::vector<Shape>& shapes, const Situation& situation,
                                     size_t beam) {
    const std::vector<Move> rootMoves = LegalMoves(board, shapes);
    if (rootMoves.empty()) return std::nullopt;
    // The buffers live with the bot: a search makes no allocation once the first has run.
    Buffers& x = *buffers_;
    x.frontier.assign(1, Node{board, situation.score, 0, 0, 0, 0, -1});
    x.finished.clear();
    int rootIndex = 0;
    for (size_t depth = 0; depth < shapes.size(); ++depth) {
        // The best `beam` children by their quick look (ties to the earlier made), their slots
        // in `kept` best first. Every child is made on the scratch copy of its parent and put
        // back after its look; one that makes the cut is kept as the move that made it, and
        // made again once the cut is final.
        x.picks.resize(beam);
        x.kept.resize(beam);
        size_t* kept = x.kept.data();
        size_t count = 0;
        int made = 0;
        const auto beats = [](const Pick& a, const Pick& b) { return a.value != b.value ? a.value > b.value : a.order < b.order; };
        for (size_t p = 0; p < x.frontier.size(); ++p) {
            const Node& node = x.frontier[p];
            Node& child = x.scratch;
            child = node;
            // The lines the biggest shape left could complete anywhere, found once for the
            // board; each shape tests its places against those it has the cells for.
            int biggest = 0;
            for (size_t s = 0; s < shapes.size(); ++s)
                if (!(node.used >> s & 1u)) biggest = std::max(biggest, shapes[s].cells.Count());
            const rules::NearLines nearAll = rules::FindNearLines(node.board, biggest);
            for (size_t s = 0; s < shapes.size(); ++s) {
                if (node.used >> s & 1u) continue;
                const rules::ShapeTurn& turn = shapes[s].cells.Turn(shapes[s].turn);
                const rules::Bits corners = rules::Placements(node.board, turn);
                if (corners.None()) continue;
                const rules::NearLines near = rules::FindNearLines(nearAll, turn.count);
                corners.ForEach([&](int corner) {
                    const rules::PlaceOutcome o = Grow(child, static_cast<unsigned>(s), turn.mask.Up(corner), near);
                    // The root's children come in the order of LegalMoves: shape by shape, corner by corner.
                    if (node.first < 0) child.first = rootIndex++;
                    const Pick pick{Quick(child), made++, child.first, p, s, corner};
                    if (count < beam || beats(pick, x.picks[kept[beam - 1]])) {
                        const size_t slot = count < beam ? count++ : kept[beam - 1];
                        x.picks[slot] = pick;
                        size_t i = count - 1;
                        for (; i > 0 && beats(pick, x.picks[kept[i - 1]]); --i) kept[i] = kept[i - 1];
                        kept[i] = slot;
                    }
                    PutBack(child, node, o);
                });
            }
        }
        if (count == 0) break;
        x.next.resize(count);
        for (size_t i = 0; i < count; ++i) {
            const Pick& k = x.picks[kept[i]];
            const Node& parent = x.frontier[k.parent];
            const rules::ShapeTurn& turn = shapes[k.shape].cells.Turn(shapes[k.shape].turn);
            Node& n = x.next[i];
            n = parent;
            Grow(n, static_cast<unsigned>(k.shape), turn.mask.Up(k.corner), rules::FindNearLines(parent.board, turn.count));
            n.first = k.first;
            n.value = n.gained + 1000.0 * n.placed + Judge(n.board);
            x.finished.push_back({n.value, n.first});
        }
        x.frontier.swap(x.next);
    }
    const Plan* best = nullptr;
    for (const Plan& n : x.finished)
        if (!best || n.value > best->value) best = &n;
    if (!best || best->first < 0) return rootMoves.front();
    // A careful player's slip: the best plan that starts with another move.
    if (kind_ == Kind::Careful && Uniform() < skill_) {
        const Plan* second = nullptr;
        for (const Plan& n : x.finished)
            if (n.first >= 0 && n.first != best->first && (!second || n.value > second->value)) second = &n;
        if (second) best = second;
    }
    return rootMoves[static_cast<size_t>(best->first)];
}

namespace {

/// Sides of the landing cells that touch a wall, a block or a hole: how snugly a piece sits.
int Contacts(const rules::Board& board, const rules::Bits& landing) {
    // The free cells include the landing itself, so sides between its own blocks do not count;
    // a side past the board's edge lands on a cell that is never free.
    const rules::Bits free = board.Free();
    const int n = landing.Count();
    return 4 * n - (landing.Down(1) & free).Count() - (landing.Up(1) & free).Count() - (landing.Down(rules::kStride) & free).Count() -
           (landing.Up(rules::kStride) & free).Count();
}

/// How far by eye a novice misjudges a place, in sides touched.
constexpr double kNoviceNoise = 8.0;

}  // namespace

std::optional<Bot::Move> Bot::Novice(const rules::Board& board, const std::vector<Shape>& shapes) {
    const std::vector<Move> moves = LegalMoves(board, shapes);
    if (moves.empty()) return std::nullopt;
    // A line to clear is seen only sometimes; when it is, the move that clears most is taken.
    if (Uniform() < skill_) {
        size_t best = moves.size();
        int most = 0;
        for (size_t i = 0; i < moves.size(); ++i)
            if (const int lines = rules::CompletedLines(board, moves[i].landing).Count(); lines > most) most = lines, best = i;
        if (best < moves.size()) return moves[best];
    }
    // Otherwise the biggest piece that fits goes where it sits most snugly, as the eye judges it.
    int biggest = 0;
    for (const Move& m : moves) biggest = std::max(biggest, m.landing.Count());
    size_t best = 0;
    double bestValue = -1;
    for (size_t i = 0; i < moves.size(); ++i) {
        if (moves[i].landing.Count() != biggest) continue;
        const double value = Contacts(board, moves[i].landing) + kNoviceNoise * Uniform();
        if (value > bestValue) bestValue = value, best = i;
    }
    return moves[best];
}

bool Bot::ParseKind(const std::string& name, Kind& out, double* skill) {
    const size_t colon = name.find(':');
    const std::string kind = name.substr(0, colon);
    Kind k;
    if (kind == "greedy") k = Kind::Greedy;
    else if (kind == "random") k = Kind::Random;
    else if (kind == "smart") k = Kind::Smart;
    else if (kind == "expert") k = Kind::Expert;
    else if (kind == "novice") k = Kind::Novice;
    else if (kind == "careful") k = Kind::Careful;
    else return false;
    double chance = -1;
    if (colon != std::string::npos) {
        const std::string text = name.substr(colon + 1);
        char* end = nullptr;
        chance = text.empty() ? -1 : std::strtod(text.c_str(), &end);
        if (!TakesSkill(k) || text.empty() || end != text.c_str() + text.size() || !(chance >= 0 && chance <= 1)) return false;
    }
    out = k;
    if (skill) *skill = chance;
    return true;
}

const char* Bot::KindNames() {
    return "greedy, random, smart, expert, novice[:SKILL] or careful[:SLIP] (SKILL, the chance of seeing a line to clear, "
           "and SLIP, the chance of a weaker move, from 0 to 1)";
}

double Bot::DefaultSkill(Kind kind) {
    // A beginner sees about every other line there is to clear; a careful player slips one move in ten.
    switch (kind) {
        case Kind::Novice: return 0.5;
        case Kind::Careful: return 0.1;
        default: return 0;
    }
}

const char* Bot::Name(Kind kind) {
    switch (kind) {
        case Kind::Greedy: return "greedy";
        case Kind::Smart: return "smart";
        case Kind::Expert: return "expert";
        case Kind::Novice: return "novice";
        case Kind::Careful: return "careful";
        default: return "random";
    }
}

}  // namespace tessel::app
