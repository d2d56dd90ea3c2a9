#include "app/Simulator.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <sstream>

#include "app/Host.h"
#include "app/RulesGame.h"
#include "app/ShapeDrag.h"
#include "app/SimGames.h"
#include "core/Block.h"
#include "core/Bomb.h"
#include "core/TimeModeProgresssBar.h"
#include "core/GamePlay.h"
#include "core/GamePlayUI.h"
#include "core/ScoreManager.h"
#include "engine/Engine.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "mechanics/DiceRoll.h"
#include "profile/ProfileManager.h"
#include "shapes/BlockShape.h"
#include "shapes/BlockShapesController.h"
#include "shapes/ShapeContainer.h"
#include "shapes/ShapePocket.h"
#include "mechanics/LevelCompletePanel.h"
#include "ui/RescueGame.h"
#include "ui/UIController.h"
#include "ui/UIExtentions.h"

namespace tessel::app {

using Tessel::GamePlay;
using Tessel::GamePlayUI;

namespace {

/// Game time after a placement: the refill (0.1 s) and the feasibility check (0.6 s) have run.
constexpr double kAfterMove = 0.65;
/// Game time between looks while waiting for the game to end, a shape to arrive or a card.
constexpr double kPoll = 0.1;
/// Game time with nothing to place and no end before a game counts as stuck.
constexpr double kStuckAfter = 20.0;
/// Game time from the cause of a game over past the game's 1.5 s wait to its offer.
constexpr double kOfferWait = 1.6;
/// Game time between two presses of the next-level button (the touch gate wants 0.25 s).
constexpr double kPressEvery = 0.3;
/// Game time from paying for a rescue to the game going on (its 1.5 s and the screen's 0.3 s closing).
constexpr double kRescueWait = 2.0;
/// Drags in a row that the game refused before a game counts as stuck.
constexpr int kMaxRefusals = 50;

const char* ReasonName(Tessel::GameOverReason reason) {
    switch (reason) {
        case Tessel::GRID_FILLED: return "GRID_FILLED";
        case Tessel::TIME_OVER: return "TIME_OVER";
        case Tessel::BOMB_BLAST: return "BOMB_BLAST";
        default: return "UNKNOWN";
    }
}

std::vector<Bot::Shape> WaitingShapes() { return Simulator::SceneShapes(); }

/// One game on one scene: the moves, and the screens that interrupt them.
class GameRun {
public:
    GameRun(engine::Runtime& rt, const SimOptions& options, uint64_t seed, SimObserver* observer)
        : rt_(rt), options_(options), bot_(options.bot, seed, options.skill), observer_(observer) {}

    SimGameResult Play() {
        Start();
        const double started = engine::Time::timeAsDouble;
        double idle = 0;
        int refusals = 0;
        while (result_.end.empty()) {
            HandleScreens();
            if (!result_.end.empty()) break;
            if (result_.moves >= options_.moveCap) {
                result_.end = "MOVE_CAP";
                // A level's end under way is seen through, so the scene is left in a game.
                for (int i = 0; i < 200 && LevelCardOpen(); ++i) {
                    HandleScreens();
                    rt_.Advance(kPoll);
                }
                break;
            }
            // Each roll of the die on the meta screen is progress: a stage's rolls together
            // take longer than the stuck limit.
            DiceRoll* dice = LevelCardOpen() ? DiceRoll::Existing() : nullptr;
            const int rollsLeft = dice ? dice->attempts : -1;
            if (rollsLeft != rollsLeft_) idle = 0;
            rollsLeft_ = rollsLeft;
            if (idle > kStuckAfter || refusals > kMaxRefusals) {
                result_.end = "STUCK";
                break;
            }
            GamePlay* gp = GamePlay::Existing();
            if (!gp || gp->allRows.empty() || !gp->allRows[0][0]) {
                Wait(idle);
                continue;
            }
            const GamePlayUI* ui = GamePlayUI::Existing();
            if (!ui || !ui->match()) {
                Wait(idle);
                continue;
            }
            SimMove m{ui->match()->GetBoard(), ScoreNow(), {}, {}};
            const std::vector<Bot::Shape> shapes = WaitingShapes();
            if (shapes.empty() || LevelCardOpen()) {
                Wait(idle);  // a refill or a level's end is under way
                continue;
            }
            std::optional<Bot::Move> move = bot_.Choose(m.before, shapes, {m.scoreBefore, 0});
            if (!move && Pocket(idle)) continue;
            if (!move || TimeOrBombOver()) {
                AnswerOffer();
                continue;
            }
            m.move = *move;
            rules::Board after = m.before;
            rules::ScoreState score = m.scoreBefore;
            m.outcome = rules::Place(after, score, m.move.landing);
            ShapeDrag::Outcome outcome = ShapeDrag::Outcome::Returned;
            std::string why;
            if (!ShapeDrag::ToCell(rt_, {m.move.slot, m.move.pocket}, m.move.firstRow, m.move.firstColumn, outcome, why) ||
                outcome != ShapeDrag::Outcome::Placed) {
                ++refusals;  // still sliding in, input blocked for a moment, or the game said no
                Wait(idle);
                continue;
            }
            idle = 0;
            refusals = 0;
            ++result_.moves;
            result_.lines += m.outcome.lines.Count();
            for (uint64_t v : {uint64_t(m.move.pocket ? 9 : m.move.slot), uint64_t(m.move.row), uint64_t(m.move.column),
                               uint64_t(m.outcome.score.points)})
                RulesGame::Mix(result_.movesHash, v);
            if (observer_) observer_->AfterMove(rt_, m);
            rt_.Advance(kAfterMove);
            CompareWithCopy(m, after);
        }
        result_.sceneSeconds = engine::Time::timeAsDouble - started;
        if (GamePlayUI* ui = GamePlayUI::Existing())
            if (ui->scoreManager) result_.score = banked_ + ui->scoreManager->GetScore();
        for (char c : result_.end) RulesGame::Mix(result_.movesHash, static_cast<uint8_t>(c));
        PutAwayGameOver();
        if (observer_) observer_->GameEnded(rt_, result_);
        over_.Disconnect();
        return result_;
    }

private:
    engine::Runtime& rt_;
    const SimOptions& options_;
    Bot bot_;
    SimObserver* observer_;
    SimGameResult result_;
    engine::Connection over_;
    bool cardSeen_ = false;
    double lastPress_ = -1;
    int64_t banked_ = 0;
    int rollsLeft_ = -1;  ///< the die's rolls left while the meta screen is open, else -1

    void Start() {
        rt_.Advance(0.2);  // start-up: themes, languages, the launcher's first game
        GamePlayUI* ui = GamePlayUI::Existing();
        // The game screen is shown before the baseline: what it builds once on first showing
        // (the bonus markers) belongs to the screen, not to a game.
        Tessel::UIExtentions::Activate(ui->gameObject());
        ui->ResetGame();
        rt_.Step(1);
        engine::Prefs::DeleteKey(Tessel::ProfileManager::GameProgressKey(options_.mode));
        if (observer_) observer_->GameStarting(rt_);
        over_ = GamePlayUI::OnGameOverEvent.Subscribe([this](GameMode) {
            if (!result_.end.empty()) return;
            GamePlayUI* g = GamePlayUI::Existing();
            result_.end = g ? ReasonName(g->currentGameOverReason) : "UNKNOWN";
        });
        Tessel::UIExtentions::Activate(ui->gameObject());
        ui->StartGamePlay(options_.mode);
        rt_.Step(1);
    }

    /// The step, combo and score the scene holds now.
    static rules::ScoreState ScoreNow() {
        GamePlayUI* ui = GamePlayUI::Existing();
        const Tessel::ScoreManager* score = ui ? ui->scoreManager.get() : nullptr;
        return score ? rules::ScoreState{score->stepMultiplier, score->comboMultiplier, score->GetScore()} : rules::ScoreState{};
    }

    /// The board as its cells show it, on the geometry of `like`: what is taken is what is not
    /// available, with the multipliers the cells show.
    static rules::Board ShownBoard(const GamePlay& gp, const rules::Board& like) {
        rules::Board shown = like;
        if (static_cast<int>(gp.allRows.size()) != like.Size()) {
            shown.geometry = nullptr;
            return shown;
        }
        shown.filled = {};
        shown.bombs = {};
        for (const auto& row : gp.allRows)
            for (const auto& ref : row) {
                const Tessel::Block* cell = ref.get();
                if (!cell || cell->isHole || cell->RowId < 0 || cell->RowId >= like.Size() || cell->ColumnId < 0 ||
                    cell->ColumnId >= like.Size())
                    continue;
                const int i = rules::Bits::Index(cell->RowId, cell->ColumnId);
                if (!cell->isAvailable) shown.filled.Set(i);
                if (cell->isBomb) shown.bombs.Set(i);
                shown.multiplier[static_cast<size_t>(i)] = static_cast<uint8_t>(std::clamp(static_cast<int>(cell->multiplier), 0, rules::kMaxMultiplier));
            }
        return shown;
    }

    /// Once the lines are cleared, the board is what the rules predicted on the copy (bombs that
    /// arrived since aside); a difference means the shape landed elsewhere or the game cleared
    /// other lines.
    void CompareWithCopy(const SimMove& m, const rules::Board& expected) {
        GamePlay* gp = GamePlay::Existing();
        if (!gp || LevelCardOpen() || !result_.end.empty()) return;
        const rules::Board now = ShownBoard(*gp, m.before);
        if (now.geometry != m.before.geometry) return;  // a new level's board
        const rules::Bits settled = ~(now.bombs | expected.bombs);
        if ((now.filled & settled) != (expected.filled & settled) || now.multiplier != expected.multiplier) ++result_.mispredicted;
    }

    static bool LevelCardOpen() {
        Tessel::LevelCompletePanel* card = Tessel::LevelCompletePanel::Existing();
        return card && card->gameObject()->activeInHierarchy();
    }

    /// The timer ran out or a bomb's countdown reached zero: the game is ending even though
    /// a shape may still fit.
    static bool TimeOrBombOver() {
        GamePlayUI* ui = GamePlayUI::Existing();
        if (ui && ui->currentModeSettings.addTimeLimits && ui->timeModeProgresssBar &&
            ui->timeModeProgresssBar->remainingTime <= 0)
            return true;
        GamePlay* gp = GamePlay::Existing();
        if (!gp) return false;
        for (const auto& row : gp->allRows)
            for (const auto& cell : row)
                if (cell && cell->isBomb && cell->thisBomb && cell->thisBomb->remainingCounter <= 0) return true;
        return false;
    }

    /// The game is ending: once its wait is over it offers the rescue (the bot accepts or
    /// declines) or ends by itself. The offer is answered here because no screen asks.
    void AnswerOffer() {
        rt_.Advance(kOfferWait);
        if (!result_.end.empty()) return;
        if (HandleScreens()) {  // a rescue screen, where there is one, answers through it
            rt_.Advance(kAfterMove);
            return;
        }
        if (!result_.end.empty()) return;
        GamePlayUI* ui = GamePlayUI::Existing();
        if (!ui || !ui->CanRescueGame()) {
            result_.end = "STUCK";  // the game neither ended nor offered anything
            return;
        }
        ++result_.rescues;
        if (options_.acceptRescue)
            ui->OnRescueSuccessful();
        else
            ui->OnRescueCancelled();
        rt_.Advance(kAfterMove);
    }

    /// A lone shape that fits nowhere goes into a free pocket, as the game's hint shows; true
    /// when that was tried (the game goes on only through it).
    bool Pocket(double& idle) {
        GamePlay* gp = GamePlay::Existing();
        Tessel::ShapePocket* pocket = gp && gp->blockShapeController ? gp->blockShapeController->Pocket() : nullptr;
        const std::vector<Bot::Shape> shapes = WaitingShapes();
        if (!pocket || !pocket->isFree || pocket->blockShape || shapes.size() != 1 || shapes[0].pocket) return false;
        float x = 0, y = 0;
        if (!PocketPoint(*pocket, x, y)) return false;
        ShapeDrag::Outcome outcome = ShapeDrag::Outcome::Returned;
        std::string why;
        if (ShapeDrag::ToPoint(rt_, {shapes[0].slot, false}, x, y, outcome, why) && outcome == ShapeDrag::Outcome::Pocketed) {
            idle = 0;
            ++result_.moves;
            ++result_.pocketed;
            RulesGame::Mix(result_.movesHash, 100 + static_cast<uint64_t>(shapes[0].slot));
            rt_.Advance(kAfterMove);
        } else {
            Wait(idle);
        }
        return true;
    }

    /// The pocket's centre in canvas layout units from the top-left corner.
    static bool PocketPoint(const Tessel::ShapePocket& pocket, float& x, float& y) {
        engine::Scene* scene = engine::Scene::Current();
        engine::Canvas* canvas = scene ? scene->FindObjectOfType<engine::Canvas>() : nullptr;
        const engine::Transform* at = pocket.blockParent ? pocket.blockParent.get() : pocket.transform();
        if (!canvas || !at) return false;
        const engine::RectTransform* ct = canvas->rectTransform();
        const engine::Vector3 local = ct->InverseTransformPoint(at->position());
        const engine::Rect r = ct->rect();
        x = local.x - r.x;
        y = r.y + r.height - local.y;
        return true;
    }

    void Wait(double& idle) {
        rt_.Advance(kPoll);
        idle += kPoll;
    }

    /// The rescue offer and the level-complete card, answered as the options say; true when
    /// the rescue offer was answered.
    bool HandleScreens() {
        GamePlayUI* ui = GamePlayUI::Existing();
        Tessel::UIController* screens = Tessel::UIController::Existing();
        bool answered = false;
        // The pop-ups of a session (daily reward, review prompt) are closed as a player would.
        if (screens && !screens->orderedPopupStack.empty()) {
            engine::Scene* scene = engine::Scene::Current();
            engine::GameObject* popup = scene ? scene->Find(screens->orderedPopupStack.front()) : nullptr;
            if (popup && popup->activeSelf()) {
                Tessel::UIExtentions::Deactivate(popup);
                rt_.Advance(kPressEvery);
            }
        }
        if (ui && screens && screens->rescueGameScreen && screens->rescueGameScreen->activeSelf()) {
            answered = true;
            ++result_.rescues;
            AnswerRescue(*screens->rescueGameScreen);
        }
        // The review prompt after the first stages: the player closes it.
        GamePlay* gp = GamePlay::Existing();
        Tessel::BlockShapesController* supply = gp ? gp->blockShapeController.get() : nullptr;
        if (ui && supply && supply->rateUsPopUp && supply->rateUsPopUp->activeSelf()) {
            ui->rate = false;
            Tessel::UIExtentions::Deactivate(supply->rateUsPopUp.get());
        }
        // The level-complete card: the score so far is banked (the next level starts from 0)
        // and the next-level button is pressed until the card goes (the touch gate may refuse).
        Tessel::LevelCompletePanel* card = Tessel::LevelCompletePanel::Existing();
        const bool open = card && card->gameObject()->activeInHierarchy();
        if (open && !cardSeen_) {
            cardSeen_ = true;
            ++result_.levelsCompleted;
            if (ui && ui->scoreManager) banked_ += ui->scoreManager->GetScore();
        }
        if (!open) cardSeen_ = false;
        if (open && engine::Time::unscaledTimeAsDouble - lastPress_ >= kPressEvery) {
            lastPress_ = engine::Time::unscaledTimeAsDouble;
            card->OnNextLevelButtonPressed();
        }
        // The meta screen's play button goes on with the campaign; a player of another board
        // goes back to it (home, then its button): its next level starts on a fresh board.
        if (ui && ui->currentGameMode != options_.mode && !LevelCardOpen()) {
            ui->ResetGame();
            rt_.Step(1);
            ui->StartGamePlay(options_.mode);
            rt_.Step(1);
        }
        return answered;
    }

    /// Presses on the rescue screen as a player would: pays (and waits for the rescue) when
    /// the options accept it, and gives up otherwise or when the gems do not reach.
    void AnswerRescue(engine::GameObject& screen) {
        auto* rescue = screen.GetComponent<Tessel::RescueGame>();
        if (!rescue) return;
        if (options_.acceptRescue) {
            PressUntil([rescue] { rescue->OnContinueWithGemsButtonPressed(); },
                       [rescue] { return rescue->IsPaymentPending() || rescue->attemptedRescueWithGems; });
            if (rescue->IsPaymentPending()) {
                rt_.Advance(kRescueWait);
                return;
            }
        }
        PressUntil([rescue] { rescue->OnCloseButtonPressed(); }, [&screen] { return !screen.activeSelf(); });
        rt_.Advance(kPressEvery);  // the screen's closing animation
    }

    /// The game-over screen is put away at once (the board stays for whoever looks at it), so
    /// its reward flight never runs between two games.
    void PutAwayGameOver() {
        Tessel::UIController* screens = Tessel::UIController::Existing();
        if (!screens || !screens->gameOverScreen || !screens->gameOverScreen->activeSelf()) return;
        Tessel::UIExtentions::Deactivate(screens->gameOverScreen.get());
        rt_.Advance(kPressEvery);
    }

    /// Presses until `done` (the touch gate may refuse a press for a moment).
    void PressUntil(const std::function<void()>& press, const std::function<bool()>& done) {
        for (int tries = 0; tries < 20; ++tries) {
            press();
            rt_.Step(1);
            if (done()) return;
            rt_.Advance(kPressEvery);
        }
    }
};

template <typename T>
T Percentile(std::vector<T> v, double p) {
    if (v.empty()) return T{};
    std::sort(v.begin(), v.end());
    const size_t i = static_cast<size_t>(std::floor(p * static_cast<double>(v.size() - 1) + 0.5));
    return v[std::min(i, v.size() - 1)];
}

template <typename T>
nlohmann::json Distribution(const std::vector<T>& v) {
    double sum = 0;
    for (T x : v) sum += static_cast<double>(x);
    const double mean = v.empty() ? 0 : sum / static_cast<double>(v.size());
    return {{"mean", std::round(mean * 100) / 100},
            {"median", Percentile(v, 0.5)},
            {"min", v.empty() ? T{} : *std::min_element(v.begin(), v.end())},
            {"max", v.empty() ? T{} : *std::max_element(v.begin(), v.end())},
            {"p10", Percentile(v, 0.1)},
            {"p90", Percentile(v, 0.9)}};
}

/// Ten equal-width buckets from 0 to the maximum: [{"from", "to", "games"}].
template <typename T>
nlohmann::json Histogram(const std::vector<T>& v) {
    nlohmann::json out = nlohmann::json::array();
    if (v.empty()) return out;
    const int64_t top = static_cast<int64_t>(*std::max_element(v.begin(), v.end()));
    const int64_t width = std::max<int64_t>(1, (top + 10) / 10);
    std::map<int64_t, int> buckets;
    for (T x : v) ++buckets[static_cast<int64_t>(x) / width];
    for (const auto& [b, count] : buckets) out.push_back({{"from", b * width}, {"to", (b + 1) * width - 1}, {"games", count}});
    return out;
}

std::string Encode(int index, const SimGameResult& r) {
    std::ostringstream s;
    s << index << ' ' << r.moves << ' ' << r.score << ' ' << r.levelsCompleted << ' ' << r.lines << ' ' << r.rescues << ' '
      << r.pocketed << ' ' << r.mispredicted << ' ' << r.movesHash << ' ' << r.end << ' ' << SimGames::Encode(r) << '\n';
    return s.str();
}

bool Decode(const std::string& line, int& index, SimGameResult& r) {
    std::istringstream s(line);
    return static_cast<bool>(s >> index >> r.moves >> r.score >> r.levelsCompleted >> r.lines >> r.rescues >> r.pocketed >> r.mispredicted >> r.movesHash >> r.end) &&
           SimGames::Decode(s, r);
}

void DrawProgress(const SimOptions& options, int done) {
    if (!options.progress) return;
    constexpr int kWidth = 40;
    const int filled = options.games > 0 ? done * kWidth / options.games : kWidth;
    std::fprintf(stderr, "\r[%s%s] %d/%d games", std::string(static_cast<size_t>(filled), '#').c_str(),
                 std::string(static_cast<size_t>(kWidth - filled), ' ').c_str(), done, options.games);
    if (done == options.games) std::fputc('\n', stderr);
    std::fflush(stderr);
}

bool WriteAll(int fd, const std::string& text) {
    size_t off = 0;
    while (off < text.size()) {
        const ssize_t w = write(fd, text.data() + off, text.size() - off);
        if (w <= 0) return false;
        off += static_cast<size_t>(w);
    }
    return true;
}

/// A worker process: plays games worker, worker + jobs, ... and writes one line per game.
[[noreturn]] void Worker(const SimOptions& options, int worker, int fd) {
    for (int i = worker; i < options.games; i += options.jobs) {
        SimGameResult r;
        std::string error;
        if (!Simulator::PlayGame(options, i, nullptr, r, error)) {
            std::fprintf(stderr, "tessel: %s\n", error.c_str());
            _exit(1);
        }
        if (!WriteAll(fd, Encode(i, r))) _exit(1);
    }
    _exit(0);
}

bool RunInWorkers(const SimOptions& options, std::vector<SimGameResult>& results, std::string& error) {
    const int jobs = std::min(options.jobs, options.games);
    std::vector<pid_t> pids;
    std::vector<pollfd> fds;
    std::vector<std::string> pending(static_cast<size_t>(jobs));
    std::fflush(nullptr);
    for (int j = 0; j < jobs; ++j) {
        int p[2];
        if (pipe(p) != 0) {
            error = "cannot make a pipe for a worker";
            return false;
        }
        const pid_t pid = fork();
        if (pid < 0) {
            error = "cannot start a worker process";
            return false;
        }
        if (pid == 0) {
            close(p[0]);
            Worker(options, j, p[1]);
        }
        close(p[1]);
        pids.push_back(pid);
        fds.push_back({p[0], POLLIN, 0});
    }
    std::vector<bool> got(static_cast<size_t>(options.games), false);
    int done = 0, open = jobs;
    char buf[4096];
    while (open > 0) {
        if (poll(fds.data(), fds.size(), -1) < 0) continue;
        for (size_t j = 0; j < fds.size(); ++j) {
            if (fds[j].fd < 0 || !(fds[j].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            const ssize_t n = read(fds[j].fd, buf, sizeof buf);
            if (n <= 0) {
                close(fds[j].fd);
                fds[j].fd = -1;
                --open;
                continue;
            }
            pending[j].append(buf, static_cast<size_t>(n));
            size_t nl;
            while ((nl = pending[j].find('\n')) != std::string::npos) {
                int index = -1;
                SimGameResult r;
                if (Decode(pending[j].substr(0, nl), index, r) && index >= 0 && index < options.games) {
                    results[static_cast<size_t>(index)] = r;
                    got[static_cast<size_t>(index)] = true;
                    DrawProgress(options, ++done);
                }
                pending[j].erase(0, nl + 1);
            }
        }
    }
    bool ok = true;
    for (pid_t pid : pids) {
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ok = false;
    }
    if (!ok || std::find(got.begin(), got.end(), false) != got.end()) {
        error = "a worker process failed; " + std::to_string(done) + " of " + std::to_string(options.games) +
                " games finished";
        return false;
    }
    return true;
}

}  // namespace

std::vector<Bot::Shape> Simulator::SceneShapes() {
    std::vector<Bot::Shape> shapes;
    GamePlay* gp = GamePlay::Existing();
    Tessel::BlockShapesController* supply = gp ? gp->blockShapeController.get() : nullptr;
    if (!supply) return shapes;
    auto add = [&](const Tessel::BlockShape& shape, int slot, bool pocket) {
        if (std::optional<rules::Shape> cells = shape.CellShape()) shapes.push_back({slot, pocket, *cells, shape.QuarterTurns()});
    };
    for (size_t i = 0; i < supply->allShapeContainers.size(); ++i) {
        const auto& c = supply->allShapeContainers[i];
        if (c && c->blockShape) add(*c->blockShape, static_cast<int>(i), false);
    }
    if (Tessel::ShapePocket* pocket = supply->Pocket())
        if (pocket->blockShape) add(*pocket->blockShape, 0, true);
    return shapes;
}

bool Simulator::PlayGame(const SimOptions& options, int index, SimObserver* observer, SimGameResult& result,
                         std::string& error) {
    const uint64_t seed = GameSeed(options.seed, index);
    if (!options.throughScene) return RulesGame::Play(options, seed, result, error);
    Host host(HostOptions{.dataDir = "", .seed = seed, .tutorialShown = true});
    if (!host.ok()) {
        error = host.error();
        return false;
    }
    if (!GamePlayUI::Existing()) {
        error = "the Main scene has no game screen";
        return false;
    }
    GameRun run(host.runtime(), options, seed, observer);
    result = run.Play();
    return true;
}

bool Simulator::Run(const SimOptions& options, std::vector<SimGameResult>& results, std::string& error) {
    results.assign(static_cast<size_t>(std::max(0, options.games)), {});
    if (options.jobs > 1 && options.games > 1) return RunInWorkers(options, results, error);
    for (int i = 0; i < options.games; ++i) {
        if (!PlayGame(options, i, nullptr, results[static_cast<size_t>(i)], error)) return false;
        DrawProgress(options, i + 1);
    }
    return true;
}

nlohmann::json Simulator::Summarize(const SimOptions& options, const std::vector<SimGameResult>& results, double seconds) {
    std::vector<int> moves, levels, lines, pocketed;
    std::vector<int64_t> scores;
    std::map<std::string, int> ends = {{"GRID_FILLED", 0}, {"TIME_OVER", 0}, {"BOMB_BLAST", 0}, {"MOVE_CAP", 0}};
    int rescues = 0;
    int mispredicted = 0;
    for (const SimGameResult& r : results) {
        moves.push_back(r.moves);
        scores.push_back(r.score);
        levels.push_back(r.levelsCompleted);
        lines.push_back(r.lines);
        pocketed.push_back(r.pocketed);
        ++ends[r.end];
        rescues += r.rescues;
        mispredicted += r.mispredicted;
    }
    nlohmann::json j;
    j["mode"] = GameModeName(options.mode);
    j["bot"] = Bot::Name(options.bot);
    if (Bot::TakesSkill(options.bot)) j["skill"] = Bot::SkillFor(options.bot, options.skill);
    j["seed"] = options.seed;
    j["games"] = results.size();
    j["moves"] = Distribution(moves);
    j["score"] = Distribution(scores);
    j["score"]["histogram"] = Histogram(scores);
    j["levelsCompleted"] = Distribution(levels);
    j["levelsCompleted"]["histogram"] = Histogram(levels);
    j["linesPerGame"] = Distribution(lines);
    j["pocketMovesPerGame"] = Distribution(pocketed);
    j["endedBy"] = ends;
    j["cappedGames"] = ends["MOVE_CAP"];
    j["rescuesOffered"] = rescues;
    j["mispredictedMoves"] = mispredicted;
    j["rescuesAccepted"] = options.acceptRescue ? rescues : 0;
    j["seconds"] = std::round(seconds * 1000) / 1000;
    j["gamesPerSecond"] = seconds > 0 ? std::round(static_cast<double>(results.size()) / seconds * 100) / 100 : 0.0;
    int64_t allMoves = 0;
    uint64_t hash = 0xcbf29ce484222325ULL;
    for (const SimGameResult& r : results) {
        allMoves += r.moves;
        RulesGame::Mix(hash, r.movesHash);
    }
    j["movesPerSecond"] = seconds > 0 ? std::round(static_cast<double>(allMoves) / seconds) : 0.0;
    j["path"] = options.throughScene ? "scene" : "rules";
    if (!options.throughScene) j["pace"] = options.pace;
    // Printed in hexadecimal: a JSON reader may not keep all 64 bits of a number.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    j["movesHash"] = hex;
    SimGames::Summarize(results, j);
    return j;
}

int Simulator::Main(const SimOptions& options) {
    // The games file is opened first, so a wrong path costs no games.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> games(nullptr, std::fclose);
    if (!options.gamesFile.empty()) {
        games.reset(std::fopen(options.gamesFile.c_str(), "w"));
        if (!games) {
            std::fprintf(stderr, "tessel: cannot write the games file \"%s\": %s\n", options.gamesFile.c_str(), std::strerror(errno));
            return 1;
        }
    }
    const auto t0 = std::chrono::steady_clock::now();
    std::vector<SimGameResult> results;
    std::string error;
    if (!Run(options, results, error)) {
        std::fprintf(stderr, "tessel: simulation failed: %s\n", error.c_str());
        return 1;
    }
    if (games && !SimGames::Write(games.get(), options, results, error)) {
        std::fprintf(stderr, "tessel: cannot write the games file \"%s\": %s\n", options.gamesFile.c_str(), error.c_str());
        return 1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("%s\n", Summarize(options, results, seconds).dump(2).c_str());
    return 0;
}

}  // namespace tessel::app
