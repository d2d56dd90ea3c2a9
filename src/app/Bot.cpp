#include "app/Bot.h"

#include <algorithm>
#include <tuple>

namespace tessel::app {

namespace {
constexpr int kMaxMultiplier = 6;

bool Complete(const std::vector<Bot::Cell>& cells, const std::vector<int>& line) {
    if (line.empty()) return false;
    return std::all_of(line.begin(), line.end(), [&](int i) { return cells[static_cast<size_t>(i)].isFilled; });
}

/// The lines through a landing cell that are now complete. Only those clear: a line that was
/// already full (a bomb dropped into its last free cell) stays as it is.
void CollectComplete(const std::vector<Bot::Cell>& cells, const std::vector<std::vector<int>>& lines,
                     const std::vector<int>& landing, std::vector<int>& out) {
    for (size_t id = 0; id < lines.size(); ++id) {
        const std::vector<int>& line = lines[id];
        const bool touched = std::any_of(landing.begin(), landing.end(),
                                         [&](int i) { return std::find(line.begin(), line.end(), i) != line.end(); });
        if (touched && Complete(cells, line)) out.push_back(static_cast<int>(id));
    }
}
}  // namespace

bool Bot::Board::IsFree(int index) const {
    const Cell& c = cells[static_cast<size_t>(index)];
    return c.isAvailable && !c.isFilled && !c.isBomb && !c.isHole;
}

Bot::Bot(Kind kind, uint64_t seed) : kind_(kind), state_(seed * 0x9E3779B97F4A7C15ULL + 0x632BE59BD9B4E019ULL) {}

uint64_t Bot::Next() {
    // splitmix64: small, fast and the same everywhere.
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::vector<Bot::Move> Bot::LegalMoves(const Board& board, const std::vector<Shape>& shapes) {
    std::vector<Move> moves;
    const int n = board.size;
    for (const Shape& shape : shapes) {
        if (shape.blocks.empty()) continue;
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < n; ++c) {
                Move m{shape.slot, shape.pocket, r, c, {}};
                bool fits = true;
                for (const auto& [dr, dc] : shape.blocks) {
                    const int rr = r + dr, cc = c + dc;
                    if (rr < 0 || cc < 0 || rr >= n || cc >= n || !board.IsFree(rr * n + cc)) {
                        fits = false;
                        break;
                    }
                    m.cells.push_back(rr * n + cc);
                }
                if (fits) moves.push_back(std::move(m));
            }
    }
    return moves;
}

Bot::Outcome Bot::Evaluate(const Board& board, const Move& move) {
    std::vector<Cell> cells = board.cells;
    for (int i : move.cells) cells[static_cast<size_t>(i)].isFilled = true;
    Outcome out;
    CollectComplete(cells, board.rows, move.cells, out.rows);
    CollectComplete(cells, board.columns, move.cells, out.columns);
    CollectComplete(cells, board.grids, move.cells, out.grids);
    auto clear = [&](const std::vector<std::vector<int>>& lines, const std::vector<int>& ids) {
        for (int id : ids)
            for (int i : lines[static_cast<size_t>(id)]) {
                Cell& x = cells[static_cast<size_t>(i)];
                if (x.isHole) continue;
                if (x.isBomb) ++out.bombsCleared;
                x.isFilled = false;
                x.isBomb = false;
            }
    };
    clear(board.rows, out.rows);
    clear(board.columns, out.columns);
    clear(board.grids, out.grids);
    const int n = board.size;
    auto open = [&](int r, int c) {
        if (r < 0 || c < 0 || r >= n || c >= n) return false;
        const Cell& x = cells[static_cast<size_t>(r * n + c)];
        return !x.isFilled && !x.isHole;
    };
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            const Cell& x = cells[static_cast<size_t>(r * n + c)];
            if (x.isFilled && !x.isHole) ++out.filledAfter;
            if (open(r, c) && !open(r - 1, c) && !open(r + 1, c) && !open(r, c - 1) && !open(r, c + 1))
                ++out.isolatedAfter;
        }
    return out;
}

int64_t Bot::Outcome::Points(const Board& board, int step) const {
    std::vector<int> multipliers;
    multipliers.reserve(board.cells.size());
    for (const Cell& c : board.cells) multipliers.push_back(c.multiplier);
    const int64_t combo = Lines();
    int64_t total = 0;
    auto visit = [&](const std::vector<std::vector<int>>& lines, const std::vector<int>& ids) {
        for (int id : ids)
            for (int i : lines[static_cast<size_t>(id)]) {
                int& m = multipliers[static_cast<size_t>(i)];
                total += static_cast<int64_t>(m) * combo * step;
                if (m < kMaxMultiplier) ++m;
            }
    };
    visit(board.rows, rows);
    visit(board.columns, columns);
    visit(board.grids, grids);
    return total;
}

std::optional<Bot::Move> Bot::Choose(const Board& board, const std::vector<Shape>& shapes) {
    std::vector<Move> moves = LegalMoves(board, shapes);
    if (moves.empty()) return std::nullopt;
    if (kind_ == Kind::Random) return moves[static_cast<size_t>(Next() % moves.size())];
    // Most lines first; then the most bombs defused; then the fewest filled cells left; then the
    // fewest isolated free cells (single holes that only a one-block shape can fill).
    // Ties keep the first in the fixed order, so the same board gives the same move.
    size_t best = 0;
    std::tuple<int, int, int, int> bestKey{-1, 0, 0, 0};
    for (size_t i = 0; i < moves.size(); ++i) {
        const Outcome o = Evaluate(board, moves[i]);
        const std::tuple<int, int, int, int> key{o.Lines(), o.bombsCleared, -o.filledAfter, -o.isolatedAfter};
        if (key > bestKey) {
            bestKey = key;
            best = i;
        }
    }
    return moves[best];
}

bool Bot::ParseKind(const std::string& name, Kind& out) {
    if (name == "greedy") out = Kind::Greedy;
    else if (name == "random") out = Kind::Random;
    else return false;
    return true;
}

const char* Bot::Name(Kind kind) { return kind == Kind::Greedy ? "greedy" : "random"; }

}  // namespace tessel::app
