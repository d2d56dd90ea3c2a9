#include "app/TurningPoint.h"

#include <algorithm>
#include <vector>

#include "app/MatchShapes.h"
#include "rules/RecordPlay.h"

namespace tessel::app {

namespace {

using rules::Ending;
using rules::Match;
using rules::Step;

bool IsMove(const Step& s) {
    return s.kind == Step::Kind::Place || s.kind == Step::Kind::Cells || s.kind == Step::Kind::Park ||
           s.kind == Step::Kind::ParkMove;
}

/// The seconds of the clock the player's game ran between moves: after move i, and on average
/// past the game's end.
struct Pace {
    std::vector<int> after;
    double mean = 0;

    int Ticks(int move, double& carry) const {
        if (move >= 0 && move < static_cast<int>(after.size())) return after[static_cast<size_t>(move)];
        carry += mean;
        const int whole = static_cast<int>(carry);
        carry -= whole;
        return whole;
    }
};

/// A game played on by the expert from a placement just made.
class PlayOn {
public:
    PlayOn(Bot& bot, const Pace& pace, bool mayRescue, int& budget) : bot_(bot), pace_(pace), mayRescue_(mayRescue), budget_(budget) {}

    /// Moves played from `match` (the first, already placed, included) until the game ends,
    /// reaches the target (`target`), or `goal` is reached; `move` is the first move's number.
    int Play(Match match, int move, int goal, bool& target) {
        int moves = 1;
        double carry = 0;
        while (true) {
            match.Refill();
            for (int t = pace_.Ticks(move + moves - 1, carry); t > 0; --t) match.Tick();
            rules::CheckOutcome check = match.Check();
            if (check.levelComplete) {
                target = true;
                return moves;
            }
            if (check.ending != Ending::None) {
                if (!mayRescue_ || !match.CanRescue()) return moves;
                match.Rescue(check.ending);
                check = match.Check();
                if (check.ending != Ending::None || !check.moves.moveLeft) return moves;
            }
            if (moves >= goal || budget_ <= 0) return moves;
            --budget_;
            const std::vector<Bot::Shape> shapes = ShapesOf(match);
            const std::optional<Bot::Move> m = bot_.Choose(match.GetBoard(), shapes, {match.Score(), 0});
            if (m) match.Place({m->pocket, m->slot}, m->row, m->column);
            else if (!match.Park(LoneSlot(match))) return moves;
            ++moves;
        }
    }

private:
    Bot& bot_;
    const Pace& pace_;
    bool mayRescue_;
    int& budget_;
};

bool Same(const Bot::Move& m, const Step& s) {
    return m.pocket == s.pocket && (m.pocket || m.slot == s.slot) && m.row == s.row && m.column == s.column;
}

/// The placements to try at a move, best first: the expert's own choice, then the others by
/// how good the board they leave looks, the player's left out.
std::vector<Bot::Move> Candidates(const Match& before, const Step& played, Bot& bot, int& budget) {
    const std::vector<Bot::Shape> shapes = ShapesOf(before);
    std::vector<Bot::Move> legal = Bot::LegalMoves(before.GetBoard(), shapes);
    std::vector<std::pair<double, Bot::Move>> ranked;
    for (const Bot::Move& m : legal) {
        if (Same(m, played)) continue;
        rules::Board board = before.GetBoard();
        rules::ScoreState score = before.Score();
        rules::Place(board, score, m.landing, 0, nullptr);
        ranked.push_back({Bot::Judge(board), m});
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<Bot::Move> out;
    --budget;
    if (const std::optional<Bot::Move> pick = bot.Choose(before.GetBoard(), shapes, {before.Score(), 0}); pick && !Same(*pick, played))
        out.push_back(*pick);
    constexpr size_t kTried = 4;
    for (const auto& entry : ranked) {
        if (out.size() >= kTried) break;
        // A plain reference: clang 14 refuses a lambda that captures a structured binding.
        const Bot::Move& m = entry.second;
        const bool chosen = std::any_of(out.begin(), out.end(), [&](const Bot::Move& o) {
            return o.pocket == m.pocket && o.slot == m.slot && o.row == m.row && o.column == m.column;
        });
        if (!chosen) out.push_back(m);
    }
    return out;
}

}  // namespace

std::optional<TurningPoint> FindTurningPoint(const rules::GameRecord& record, const ModeData& data, uint64_t seed) {
    if (!record.fromStart || record.fingerprint != data.fingerprint) return std::nullopt;
    SeededStreams streams(seed);
    Match match(data.rules, data.catalogue, streams);
    rules::BeginReplay(record, match);

    // The game as played, with the match as it stood before each placement.
    struct Before {
        Match match;
        size_t step;
        int move;
    };
    std::vector<Before> placements;
    Pace pace;
    int moves = 0, ticks = 0;
    for (size_t i = 0; i < record.steps.size(); ++i) {
        const Step& s = record.steps[i];
        if (s.kind == Step::Kind::Place) placements.push_back({match, i, moves});
        if (!rules::PlayStep(s, match)) return std::nullopt;
        if (IsMove(s)) {
            ++moves;
            pace.after.push_back(0);
        }
        if (s.kind == Step::Kind::Ticks) {
            ticks += s.count;
            if (!pace.after.empty()) pace.after.back() += s.count;
        }
    }
    const rules::CheckOutcome end = match.Check();
    if (end.levelComplete || end.ending == Ending::None) return std::nullopt;
    pace.mean = moves > 0 ? static_cast<double>(ticks) / moves : 0;

    Bot bot(Bot::Kind::Expert, seed);
    int budget = kTurningPointBudget;
    for (auto at = placements.rbegin(); at != placements.rend() && budget > 0; ++at) {
        const Step& played = record.steps[at->step];
        const int playedMoves = moves - at->move;
        const int goal = playedMoves + kTurningPointMoves;
        // The rescue is the player's to take: the other line has it when the player took it later.
        bool rescueLater = false;
        for (size_t i = at->step; i < record.steps.size(); ++i) rescueLater = rescueLater || record.steps[i].kind == Step::Kind::Rescue;
        PlayOn play(bot, pace, rescueLater, budget);
        for (const Bot::Move& m : Candidates(at->match, played, bot, budget)) {
            Match tried = at->match;
            if (!tried.Place({m.pocket, m.slot}, m.row, m.column).placed) continue;
            bool target = false;
            const int lasted = play.Play(std::move(tried), at->move, goal, target);
            if (target || lasted >= goal) {
                TurningPoint tp;
                tp.move = at->move;
                tp.step = at->step;
                tp.before = at->match.GetBoard();
                tp.played = played;
                tp.better = m;
                tp.playedMoves = playedMoves;
                tp.betterMoves = lasted;
                tp.reachesTarget = target;
                return tp;
            }
            if (budget <= 0) break;
        }
    }
    return std::nullopt;
}

}  // namespace tessel::app
