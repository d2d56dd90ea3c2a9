/*
 * Plays a bot's game on the rules without scenes, and can work out the same moves hash again from
 * the recorded levels. Play loads and caches the designer data, then a Game loops: the bot places
 * a shape, or a lone one is parked, or the game ends or is rescued; after a move come the clock
 * and the level check. Game and MovesHashOf feed the hash through the same Mix functions in the
 * same order, and a change to one side must be made to the other or the hashes part.
 */
#include "app/RulesGame.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "app/MatchShapes.h"
#include "app/Replays.h"
#include "core/GamePlaySettings.h"
#include "core/MatchSetup.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "rules/Levels.h"
#include "rules/Match.h"
#include "rules/RecordPlay.h"

namespace tessel::app {

namespace {

using Tessel::kTraySlots;

/// A mode's catalogue for the match, with each entry's block sprite tag.
struct Catalogue {
    Tessel::MatchCatalogue match;

    // `entry` is the index a held shape carries, so `infos` must stay in the order of the match's
    // entries.
    const std::string& Colour(int entry) const { return match.infos[static_cast<size_t>(entry)].blockSpriteTag; }
};

/// One game played by a bot on the match, with the simulator's counts kept beside it.
class Game {
public:
    // Options and catalogue are kept by reference and must outlive the game. The match is built on
    // `streams_`, which is why that member is declared before it.
    Game(const SimOptions& options, const GameModeSettings& mode, const Catalogue& catalogue, uint64_t seed,
         std::vector<rules::Replay>* games)
        : options_(options), catalogue_(catalogue), bot_(options.bot, seed, options.skill), match_(Tessel::MatchRulesOf(mode), catalogue.match.entries, streams_),
          seed_(seed), games_(games) {
        // Seeds the engine's shared generator before Play deals the first level, so that equal
        // seeds deal alike.
        engine::Random::InitState(seed);
    }

    SimGameResult Play() {
        StartLevel();
        while (r_.end.empty()) {
            // Placements and parks both count towards the cap.
            if (r_.moves >= options_.moveCap) {
                r_.end = "MOVE_CAP";
                break;
            }
            const std::vector<Bot::Shape> shapes = ShapesOf(match_);
            const std::optional<Bot::Move> move =
                bot_.Choose(match_.GetBoard(), shapes, {match_.Score(), 0});
            if (move) {
                PlaceMove(*move);
            } else if (!Park()) {
                // A rescue may leave `end` empty, and then the loop asks the bot again. No move
                // was made, so AfterMove and its clock are skipped.
                End(rules::Ending::GridFilled);
                continue;
            }
            AfterMove();
        }
        // Banked points are those of completed levels: with 500 and 300 banked and 120 in the last
        // level, the score is 920.
        r_.score = banked_ + match_.Score().score;
        RulesGame::MixEnd(r_.movesHash, r_.end);
        Keep();
        return r_;
    }

private:
    const SimOptions& options_;
    const Catalogue& catalogue_;
    Bot bot_;
    Tessel::EngineStreams streams_;
    rules::Match match_;
    SimGameResult r_;
    int64_t banked_ = 0;
    double elapsed_ = 0, nextTick_ = 1;
    uint64_t seed_;
    std::vector<rules::Replay>* games_;

    /// The level played so far, as its replay.
    void Keep() {
        // Called before NewGame starts another level, and once more when the game ends, so the
        // list has one replay a level, in order and all with the game's seed.
        if (games_) games_->push_back({static_cast<int>(options_.mode), seed_, match_.Record()});
    }

    void StartLevel() {
        r_.lastLevelLines = 0;
        r_.lastLevelRescueLines = 0;
        match_.NewGame(match_.Level());
        CountTray();
        elapsed_ = 0;
        nextTick_ = 1;
    }

    void PlaceMove(const Bot::Move& m) {
        const rules::MoveOutcome o = match_.Place({m.pocket, m.slot}, m.row, m.column);
        r_.lines += o.place.lines.Count();
        r_.lastLevelLines += o.place.lines.Count();
        ++r_.moves;
        // The hash takes the points of the placement itself, before the refill.
        RulesGame::MixPlace(r_.movesHash, m.pocket, m.slot, m.row, m.column, o.place.score.points);
        if (match_.Refill().any) CountTray();
    }

    /// A tray of three as the player now sees it: one of one colour tells three shapes apart
    /// by their outline alone.
    void CountTray() {
        const std::vector<rules::Held>& tray = match_.Tray();
        // A tray with a gap is not counted, so the share of one-colour trays is over full trays
        // only.
        if (std::any_of(tray.begin(), tray.end(), [](const rules::Held& h) { return h.Empty(); })) return;
        ++r_.trays;
        const auto colour = [this](const rules::Held& h) -> const std::string& {
            return catalogue_.Colour(h.entry);
        };
        if (std::all_of(tray.begin(), tray.end(), [&](const rules::Held& h) { return colour(h) == colour(tray[0]); }))
            ++r_.oneColourTrays;
    }

    /// A lone shape that fits nowhere goes into the free pocket, as the game's hint shows.
    bool Park() {
        const int lone = LoneSlot(match_);
        // Counts and hash change only once the match accepts the park; a refusal leaves them alone
        // and sends Play to End.
        if (!match_.Park(lone)) return false;
        ++r_.moves;
        ++r_.pocketed;
        RulesGame::MixPark(r_.movesHash, lone);
        if (match_.Refill().any) CountTray();
        return true;
    }

    void AfterMove() {
        if (!r_.end.empty()) return;
        if (match_.Rules().timed) {
            elapsed_ += options_.pace;
            // Whole seconds are ticked and the fraction carries over: at a pace of 2.5 the first
            // move ticks twice (1, 2) and the second three times (3, 4, 5).
            for (; elapsed_ >= nextTick_; nextTick_ += 1) match_.Tick();
            r_.timeLeft.push_back(static_cast<int>(match_.RemainingTime()));
        }
        const rules::CheckOutcome check = match_.Check();
        // Completion is looked at first and returns, so an ending reported by the same check is
        // passed over.
        if (check.levelComplete) {
            ++r_.levelsCompleted;
            banked_ += match_.Score().score;
            // The meta screen goes on with the campaign: a player of another board comes back
            // to it through the campaign's game, which is dealt (a shuffle, a full tray) and put away.
            if (options_.mode != MetaGame) {
                // Moved on before NewGame deals, so that the next level starts from the later
                // counts.
                ++match_.DrawCounts().shuffles;
                match_.DrawCounts().deals += kTraySlots;
            }
            r_.lastLevelLines = 0;
        r_.lastLevelRescueLines = 0;
            Keep();
            match_.NewGame(match_.Level() + 1);
            CountTray();
            elapsed_ = 0;
            nextTick_ = 1;
            return;
        }
        if (check.ending != rules::Ending::None) End(check.ending);
    }

    void End(rules::Ending reason) {
        // Indexed by the enum's value, so the names must follow the order of rules::Ending;
        // callers never pass None.
        const char* names[] = {"GRID_FILLED", "TIME_OVER", "BOMB_BLAST"};
        if (!match_.CanRescue()) {
            r_.end = names[static_cast<int>(reason)];
            return;
        }
        // Counts rescues offered, declined ones included.
        ++r_.rescues;
        if (!options_.acceptRescue) {
            r_.end = names[static_cast<int>(reason)];
            return;
        }
        const rules::RescueOutcome rescue = match_.Rescue(reason);
        r_.lines += rescue.linesCleared;
        r_.lastLevelLines += rescue.linesCleared;  // the game-over reward counts a rescue's lines too
        r_.lastLevelRescueLines += rescue.linesCleared;
        // Still stuck (a bomb went off, or nothing fits): the game ends, the rescue spent.
        const rules::CheckOutcome check = match_.Check();
        const bool off = check.ending == rules::Ending::BombBlast;
        // Calls itself at most until CanRescue says no, which then names the end. When a move is
        // left and no bomb went off, `end` stays empty and the game goes on.
        if (off || !check.moves.moveLeft) End(off ? rules::Ending::BombBlast : rules::Ending::GridFilled);
    }
};

}  // namespace

// The lowest byte goes first whatever the machine's byte order, and zero bytes count too: 0x0102
// feeds 02, 01 and six times 00.
void RulesGame::Mix(uint64_t& hash, uint64_t value) {
    for (int i = 0; i < 8; ++i) {
        hash ^= (value >> (8 * i)) & 0xff;
        hash *= 0x100000001b3ULL;
    }
}

// Four values a placement: slot 1, row 4, column 2 for 30 points mixes 1, 4, 2, 30, and the same
// from the pocket 9, 4, 2, 30.
void RulesGame::MixPlace(uint64_t& hash, bool pocket, int slot, int row, int column, int64_t points) {
    for (uint64_t v : {uint64_t(pocket ? 9 : slot), uint64_t(row), uint64_t(column), uint64_t(points)}) Mix(hash, v);
}

// The offset keeps parks apart from placements, whose first value is a slot or 9: parking slot 2
// mixes 102.
void RulesGame::MixPark(uint64_t& hash, int slot) { Mix(hash, 100 + static_cast<uint64_t>(slot)); }

void RulesGame::MixEnd(uint64_t& hash, const std::string& end) {
    // The cast keeps a negative char from being widened with set high bits. Each character is
    // mixed as a full eight-byte value.
    for (char c : end) Mix(hash, static_cast<uint8_t>(c));
}

bool RulesGame::MovesHashOf(const std::vector<rules::Replay>& games, const std::string& end, uint64_t& hash, std::string& error) {
    // Starts from the default a fresh result has, as a played game does, and runs on across
    // levels; `hash` is written only on success.
    uint64_t h = SimGameResult{}.movesHash;
    for (const rules::Replay& game : games) {
        ModeData data;
        if (!LoadModeData(static_cast<GameMode>(game.mode), data, error)) return false;
        SeededStreams streams(game.seed);
        rules::Match match(data.rules, data.catalogue, streams);
        const rules::GameRecord& record = game.record;
        // Checked before any step is played: a record from mid-level or of other data could not
        // give the game's hash.
        if (!record.fromStart || record.fingerprint != data.fingerprint) {
            error = "a level's record is not of this designer data from its start";
            return false;
        }
        rules::BeginReplay(record, match);
        for (size_t i = 0; i < record.steps.size(); ++i) {
            const rules::Step& s = record.steps[i];
            rules::MoveOutcome o;
            if (!rules::PlayStep(s, match, &o)) {
                error = "step " + std::to_string(i) + " of a level's record does not play";
                return false;
            }
            if (s.kind == rules::Step::Kind::Place) MixPlace(h, s.pocket, s.slot, s.row, s.column, o.place.score.points);
            // Steps of other kinds change the match but add nothing here, just as Game mixes
            // nothing for a rescue.
            if (s.kind == rules::Step::Kind::Park) MixPark(h, s.slot);
        }
    }
    MixEnd(h, end);
    hash = h;
    return true;
}

bool RulesGame::Play(const SimOptions& options, uint64_t seed, SimGameResult& result, std::string& error,
                     std::vector<rules::Replay>* games) {
    // Read once per process: every game of a run plays the same designer data.
    static std::shared_ptr<const GamePlaySettings> settings;
    static std::array<std::optional<Catalogue>, 6> catalogues;
    // Loaded only while null, so a failed read is tried again by the next call.
    if (!settings) settings = engine::Resources::Load<GamePlaySettings>("GamePlaySettings");
    if (!settings) {
        error = "the designer data cannot be read: " + engine::Resources::LastError();
        return false;
    }
    const GameModeSettings& mode = settings->For(options.mode);
    std::optional<Catalogue>& catalogue = catalogues[static_cast<size_t>(options.mode) % catalogues.size()];
    if (!catalogue) {
        Catalogue c;
        if (!Tessel::LoadMatchCatalogue(*settings, mode, c.match, error)) return false;
        // Stored only after a full load. Being static, it also outlives the Game that refers to
        // it.
        catalogue = std::move(c);
    }
    if (mode.BoardCells() > rules::kMaxBoardSize) {
        error = "a board of " + std::to_string(mode.BoardCells()) + " cells is more than the rules hold";
        return false;
    }
    Game game(options, mode, *catalogue, seed, games);
    result = game.Play();
    return true;
}

}  // namespace tessel::app
