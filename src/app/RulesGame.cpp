#include "app/RulesGame.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "core/GamePlay.h"
#include "core/GamePlaySettings.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "rules/Bombs.h"
#include "rules/Fits.h"
#include "rules/Levels.h"
#include "rules/ShapeBag.h"
#include "shapes/BlockShapesController.h"
#include "shapes/ShapeTemplate.h"

namespace tessel::app {

namespace {

constexpr int kTraySlots = 3;

/// A mode's catalogue entries that can be dealt, with their cells.
struct Catalogue {
    std::vector<rules::Shape> shapes;
    std::vector<int> weights;
    std::vector<std::string> colours;  ///< each entry's block sprite tag
};

bool LoadCatalogue(const GameModeSettings& mode, Catalogue& out, std::string& error) {
    auto settings = engine::Resources::Load<GamePlaySettings>("GamePlaySettings");
    auto templates = engine::Resources::Load<Tessel::ShapeTemplateList>("ShapeTemplates");
    if (!settings || !templates) {
        error = "the designer data cannot be read: " + engine::Resources::LastError();
        return false;
    }
    auto add = [&](const std::vector<BlockShapeInfo>& entries) -> bool {
        for (const BlockShapeInfo& e : entries) {
            const auto t = std::find_if(templates->templates.begin(), templates->templates.end(),
                                        [&](const Tessel::ShapeTemplate& x) { return x.name == e.blockShape.name; });
            if (t == templates->templates.end()) {
                error = "the catalogue names \"" + e.blockShape.name + "\", which no shape template has";
                return false;
            }
            std::string why;
            std::optional<rules::Shape> s = rules::Shape::FromGrid(t->rowSize, t->columnSize, t->present, why);
            if (!s) {
                error = "the shape template \"" + t->name + "\": " + why;
                return false;
            }
            out.shapes.push_back(*s);
            out.weights.push_back(e.spawnProbability);
            out.colours.push_back(e.blockSpriteTag);
        }
        return true;
    };
    if (mode.standardShapeAllowed && !add(settings->standardBlockShapesInfo)) return false;
    if (mode.advancedShapeAllowed && !add(settings->advancedBlockShapesInfo)) return false;
    return true;
}

struct Waiting {
    int entry = -1;  ///< catalogue index, -1 for an empty slot
    int turn = 0;
};

class Game {
public:
    Game(const SimOptions& options, const GameModeSettings& mode, const Catalogue& catalogue, uint64_t seed)
        : options_(options), mode_(mode), catalogue_(catalogue), bot_(options.bot, seed) {
        engine::Random::InitState(seed);
    }

    SimGameResult Play() {
        StartLevel();
        while (r_.end.empty()) {
            if (r_.moves >= options_.moveCap) {
                r_.end = "MOVE_CAP";
                break;
            }
            const std::vector<Bot::Shape> shapes = Shapes();
            const std::optional<Bot::Move> move = bot_.Choose(board_, shapes, {score_, 0});
            if (move) {
                PlaceMove(*move);
            } else if (!Park()) {
                End(Tessel::GRID_FILLED);
                continue;
            }
            AfterMove();
        }
        r_.score = banked_ + score_.score;
        for (char c : r_.end) RulesGame::Mix(r_.movesHash, static_cast<uint8_t>(c));
        return r_;
    }

private:
    const SimOptions& options_;
    const GameModeSettings& mode_;
    const Catalogue& catalogue_;
    Bot bot_;
    SimGameResult r_;
    rules::Board board_;
    rules::ScoreState score_;
    rules::ShapeBag bag_;
    std::array<Waiting, kTraySlots> tray_{};
    Waiting pocket_{};
    bool pocketFree_ = true;
    int level_ = 0;
    int64_t banked_ = 0;
    int totalShapesPlaced_ = 0;
    bool rescueDone_ = false;
    float remaining_ = 0, maxTime_ = 0;
    double elapsed_ = 0, nextTick_ = 1;
    // The game's own generator streams, counted as the game counts them, so that a seed deals
    // the same shapes, turns and bombs here as in the scene.
    uint64_t shuffles_ = 0, deals_ = 0, bombDraws_ = 0;

    void StartLevel() {
        board_ = rules::Board(rules::Geometry::Of(mode_.BoardCells(), mode_.SubGridCells()));
        score_ = {};
        r_.lastLevelLines = 0;
        bag_ = rules::ShapeBag(rules::WeightedPool(catalogue_.weights));
        Refill();
        tray_.fill({});
        pocket_ = {};
        pocketFree_ = true;
        rescueDone_ = false;
        for (Waiting& w : tray_) w = Deal();
        CountTray();
        if (mode_.addTimeLimits) {
            maxTime_ = remaining_ = static_cast<float>(mode_.timeSettings.initialTime);
            elapsed_ = 0;
            nextTick_ = 1;
        }
    }

    void Refill() {
        engine::Rng rng = engine::Random::MakeGenerator(Tessel::BlockShapesController::kShuffleStreams + shuffles_++);
        rules::RandomFrom<engine::Rng> random(rng);
        bag_.Refill(random);
    }

    Waiting Deal() {
        if (bag_.Pool().empty()) return {};
        if (bag_.Empty()) Refill();
        engine::Rng rng = engine::Random::MakeGenerator(Tessel::BlockShapesController::kTurnStreams + deals_++);
        rules::RandomFrom<engine::Rng> random(rng);
        const int entry = bag_.Deal(random);  // never refills here: done above, with the bag's own stream
        // The game turns a dealt shape by a random number of quarter turns against the clock.
        const int quarter = rng.Range(0, 4);
        return {entry, (4 - quarter) % 4};
    }

    std::vector<Bot::Shape> Shapes() const {
        std::vector<Bot::Shape> out;
        for (int i = 0; i < kTraySlots; ++i)
            if (tray_[static_cast<size_t>(i)].entry >= 0)
                out.push_back({i, false, catalogue_.shapes[static_cast<size_t>(tray_[static_cast<size_t>(i)].entry)],
                               tray_[static_cast<size_t>(i)].turn});
        if (pocket_.entry >= 0) out.push_back({0, true, catalogue_.shapes[static_cast<size_t>(pocket_.entry)], pocket_.turn});
        return out;
    }

    void PlaceMove(const Bot::Move& m) {
        const float perLine = mode_.addTimeLimits ? static_cast<float>(mode_.timeSettings.addSecondsOnLineBreak) : 0.0f;
        const rules::PlaceOutcome o = rules::Place(board_, score_, m.landing, perLine);
        r_.lines += o.lines.Count();
        r_.lastLevelLines += o.lines.Count();
        remaining_ = std::min(maxTime_, remaining_ + o.secondsAdded);
        if (m.pocket) {
            pocket_ = {};
            pocketFree_ = true;
        } else {
            tray_[static_cast<size_t>(m.slot)] = {};
        }
        ++r_.moves;
        for (uint64_t v : {uint64_t(m.pocket ? 9 : m.slot), uint64_t(m.row), uint64_t(m.column), uint64_t(o.score.points)})
            RulesGame::Mix(r_.movesHash, v);
        Moved(false);
        if (m.pocket) return;
        // The tray is refilled when empty, or closed up to the left with one new shape at the end.
        const bool any = std::any_of(tray_.begin(), tray_.end(), [](const Waiting& w) { return w.entry >= 0; });
        if (!any) {
            for (Waiting& w : tray_) w = Deal();
            CountTray();
        } else if (mode_.alwaysKeepFilled) {
            std::array<Waiting, kTraySlots> closed{};
            size_t k = 0;
            for (const Waiting& w : tray_)
                if (w.entry >= 0) closed[k++] = w;
            if (k < closed.size()) closed.back() = Deal();
            tray_ = closed;
            CountTray();
        }
    }

    /// A tray of three as the player now sees it: one of one colour tells three shapes apart
    /// by their outline alone.
    void CountTray() {
        if (std::any_of(tray_.begin(), tray_.end(), [](const Waiting& w) { return w.entry < 0; })) return;
        ++r_.trays;
        const auto colour = [this](const Waiting& w) -> const std::string& { return catalogue_.colours[static_cast<size_t>(w.entry)]; };
        if (colour(tray_[0]) == colour(tray_[1]) && colour(tray_[1]) == colour(tray_[2])) ++r_.oneColourTrays;
    }

    /// A lone shape that fits nowhere goes into the free pocket, as the game's hint shows.
    bool Park() {
        if (!pocketFree_ || pocket_.entry >= 0) return false;
        int lone = -1, count = 0;
        for (int i = 0; i < kTraySlots; ++i)
            if (tray_[static_cast<size_t>(i)].entry >= 0) lone = i, ++count;
        if (count != 1) return false;
        pocket_ = tray_[static_cast<size_t>(lone)];
        tray_[static_cast<size_t>(lone)] = {};
        pocketFree_ = false;
        ++r_.moves;
        ++r_.pocketed;
        RulesGame::Mix(r_.movesHash, 100 + static_cast<uint64_t>(lone));
        Moved(true);
        // Parking the last shape empties the tray: it is filled anew.
        for (Waiting& w : tray_) w = Deal();
        CountTray();
        return true;
    }

    /// What every move brings: the bombs count down, the count of moves rises (a parked shape
    /// is not a placed one) and a bomb may come.
    void Moved(bool parked) {
        rules::CountDown(board_);
        ++totalShapesPlaced_;
        if (mode_.addBombs && rules::BombDue(totalShapesPlaced_, mode_.blastSettings.addBombAfterMoves)) {
            engine::Rng rng = engine::Random::MakeGenerator(Tessel::GamePlay::kBombStream + bombDraws_++);
            rules::RandomFrom<engine::Rng> random(rng);
            const int cell = rules::PickBombCell(board_, random);
            if (cell >= 0) rules::PlaceBomb(board_, cell, mode_.blastSettings.blastModeCounter);
        }
        if (parked) --totalShapesPlaced_;
    }

    bool MoveLeft() const {
        int fits = 0, stuck = 0;
        for (const Bot::Shape& s : Shapes()) (rules::Fits(board_, s.cells, s.turn, mode_.allowRotation) ? fits : stuck) += 1;
        return rules::CheckMoves(fits, stuck, pocketFree_).moveLeft;
    }

    bool BombWentOff() const {
        bool off = false;
        board_.bombs.ForEach([&](int i) { off = off || rules::GoesOff(board_.counter[static_cast<size_t>(i)]); });
        return off;
    }

    void AfterMove() {
        if (!r_.end.empty()) return;
        if (mode_.addTimeLimits) {
            elapsed_ += options_.pace;
            for (; elapsed_ >= nextTick_; nextTick_ += 1)
                if (remaining_ > 0) remaining_ -= 1;
            r_.timeLeft.push_back(static_cast<int>(remaining_));
        }
        // Reaching the target wins over a bomb or the clock running out with the same move.
        if (score_.score >= rules::NeededScoreFor(level_)) {
            ++r_.levelsCompleted;
            banked_ += score_.score;
            ++level_;
            // The meta screen goes on with the campaign: a player of another board comes back
            // to it through the campaign's game, which is dealt (a shuffle, a full tray) and put away.
            if (options_.mode != MetaGame) {
                ++shuffles_;
                deals_ += kTraySlots;
            }
            StartLevel();
            return;
        }
        if (BombWentOff()) End(Tessel::BOMB_BLAST);
        else if (mode_.addTimeLimits && remaining_ <= 0) End(Tessel::TIME_OVER);
        else if (!MoveLeft()) End(Tessel::GRID_FILLED);
    }

    void End(Tessel::GameOverReason reason) {
        const char* names[] = {"GRID_FILLED", "TIME_OVER", "BOMB_BLAST"};
        if (!mode_.allowRescueGame || rescueDone_) {
            r_.end = names[reason];
            return;
        }
        ++r_.rescues;
        rescueDone_ = true;
        if (!options_.acceptRescue) {
            r_.end = names[reason];
            return;
        }
        auto clearLines = [this] {
            const int cleared = rules::ClearForRescue(board_);
            r_.lines += cleared;
            r_.lastLevelLines += cleared;  // the game-over reward counts a rescue's lines too
        };
        switch (reason) {
            case Tessel::GRID_FILLED: clearLines(); break;
            case Tessel::TIME_OVER:
                remaining_ = std::min(maxTime_, remaining_ + rules::kRescueSeconds);
                if (!MoveLeft()) clearLines();
                break;
            case Tessel::BOMB_BLAST:
                rules::RemoveCriticalBombs(board_);
                if (!MoveLeft()) clearLines();
                break;
        }
        if (BombWentOff() || !MoveLeft()) End(BombWentOff() ? Tessel::BOMB_BLAST : Tessel::GRID_FILLED);
    }
};

}  // namespace

void RulesGame::Mix(uint64_t& hash, uint64_t value) {
    for (int i = 0; i < 8; ++i) {
        hash ^= (value >> (8 * i)) & 0xff;
        hash *= 0x100000001b3ULL;
    }
}

bool RulesGame::Play(const SimOptions& options, uint64_t seed, SimGameResult& result, std::string& error) {
    // Read once per process: every game of a run plays the same designer data.
    static std::shared_ptr<const GamePlaySettings> settings;
    static std::array<std::optional<Catalogue>, 6> catalogues;
    if (!settings) settings = engine::Resources::Load<GamePlaySettings>("GamePlaySettings");
    if (!settings) {
        error = "the designer data cannot be read: " + engine::Resources::LastError();
        return false;
    }
    const GameModeSettings& mode = settings->For(options.mode);
    std::optional<Catalogue>& catalogue = catalogues[static_cast<size_t>(options.mode) % catalogues.size()];
    if (!catalogue) {
        Catalogue c;
        if (!LoadCatalogue(mode, c, error)) return false;
        catalogue = std::move(c);
    }
    if (mode.BoardCells() > rules::kMaxBoardSize) {
        error = "a board of " + std::to_string(mode.BoardCells()) + " cells is more than the rules hold";
        return false;
    }
    Game game(options, mode, *catalogue, seed);
    result = game.Play();
    return true;
}

}  // namespace tessel::app
