// How smooth the game feels: the real Main scene drawn by the real renderer offscreen at
// 1080 × 1920, with the preferences store on disk, playing each animation frame by frame at
// 60 Hz of game time. Every frame's update and drawing is timed on the wall clock; each
// benchmark reports the median, the 95th percentile and the worst frame of its animation in
// milliseconds, and how many frames went over the 16.7 ms a 60 Hz screen allows. A worst frame far above the median
// is a hitch: work done all at once on one frame (a save, a picture built, a font size used
// the first time). The game's own share of each frame (everything but the drawing) is
// reported apart, since the offscreen renderer draws in software and its pixel work, which a
// phone's graphics chip does, dominates the whole.
//
//   scripts/bench Feel        or   build-rel/tessel_bench --benchmark_filter=Feel
//   TESSEL_FEEL_SIZE=540x960 build-rel/tessel_bench --benchmark_filter=Feel   (another window size)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/Drive.h"
#include "app/Host.h"
#include "core/Block.h"
#include "core/GamePlay.h"
#include "core/GamePlayUI.h"
#include "core/ScoreManager.h"
#include "core/ScriptedPlacement.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/NullBackends.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/ui/Layout.h"
#include "mechanics/DiceRoll.h"
#include "mechanics/MetaGameLevelsManager.h"
#include "mechanics/MetaLevelPanel.h"
#include "mechanics/RollcastDiceRoll.h"
#include "profile/CurrencyManager.h"
#include "shapes/BlockShape.h"
#include "shapes/BlockShapesController.h"
#include "shapes/ShapeContainer.h"
#include "ui/UIController.h"
#include "ui/UIExtentions.h"

namespace {

using namespace engine;
using WallClock = std::chrono::steady_clock;

/// A 60 Hz screen's time for one frame.
constexpr double kBudgetMs = 1000.0 / 60.0;

/// The window size measured: TESSEL_FEEL_SIZE ("540x960") or 1080 × 1920.
void WindowSize(int& width, int& height) {
    width = 1080;
    height = 1920;
    const char* size = std::getenv("TESSEL_FEEL_SIZE");
    int w = 0, h = 0;
    if (!size || !*size) return;
    if (std::sscanf(size, "%dx%d", &w, &h) == 2 && w > 0 && h > 0 && w <= 8192 && h <= 8192) {
        width = w;
        height = h;
        return;
    }
    static bool told = false;
    if (!told) std::fprintf(stderr, "FeelBench: TESSEL_FEEL_SIZE=\"%s\" is not WIDTHxHEIGHT; measuring 1080x1920\n", size);
    told = true;
}

/// One run of the game in an offscreen window, its frames timed one by one.
class FeelRun {
public:
    FeelRun() {
        dir_ = std::filesystem::temp_directory_path() / ("tessel-feel-" + std::to_string(::getpid()) + "-" + std::to_string(++runs_));
        std::filesystem::create_directories(dir_);
        sdl::SdlWindowOptions o;
        o.offscreen = true;
        o.vsync = false;
        WindowSize(o.width, o.height);
        std::string error;
        window_ = sdl::SdlWindow::Create(o, error);
        if (!window_) {
            error_ = "no offscreen window: " + error;
            return;
        }
        host_ = std::make_unique<tessel::app::Host>(tessel::app::HostOptions{.dataDir = dir_.string(),
                                                                             .seed = 1,
                                                                             .window = window_.get(),
                                                                             .audio = &audio_,
                                                                             .platform = &platform_,
                                                                             .tutorialShown = true});
        if (!host_->ok()) {
            error_ = host_->error();
            return;
        }
        // The drawing's share of each frame, timed apart: what is left is the game's own work.
        auto draw = std::move(rt().drawHook);
        rt().drawHook = [this, draw](IRenderer& r) {
            const auto t0 = WallClock::now();
            draw(r);
            drawMs_ += std::chrono::duration<double, std::milli>(WallClock::now() - t0).count();
        };
        engine::Clock::SetNow(*DateTime::FromCivil(2026, 12, 22, 10, 0));
        Play(1.0);
        ClosePopups();
    }
    ~FeelRun() {
        host_.reset();
        window_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    FeelRun(const FeelRun&) = delete;
    FeelRun& operator=(const FeelRun&) = delete;

    const std::string& error() const { return error_; }
    Runtime& rt() { return host_->runtime(); }
    Tessel::UIController& screens() { return *Tessel::UIController::Existing(); }
    Tessel::GamePlay& board() { return *Tessel::GamePlay::Existing(); }
    Tessel::GamePlayUI& game() { return *Tessel::GamePlayUI::Existing(); }

    /// One frame of update and drawing, with `before` (what the player's touch or a timer
    /// sets off) counted in it; the frame's milliseconds are kept.
    void Frame(const std::function<void()>& before = nullptr) {
        drawMs_ = 0;
        const auto t0 = WallClock::now();
        if (before) before();
        rt().Frame(Runtime::kFrameTime);
        const auto updated = WallClock::now();
        // The renderer batches its drawing and carries it out when the frame is shown.
        window_->Present();
        const auto t1 = WallClock::now();
        frames_.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        updates_.push_back(std::chrono::duration<double, std::milli>(updated - t0).count() - drawMs_);
    }
    /// Frames for `seconds` of game time.
    void Play(double seconds) {
        const int n = std::max(1, static_cast<int>(seconds * 60 + 0.5));
        for (int i = 0; i < n; ++i) Frame();
    }
    /// Frames until `done` holds, `limit` seconds at the most.
    void PlayUntil(const std::function<bool()>& done, double limit) {
        for (int i = 0; i < static_cast<int>(limit * 60) && !done(); ++i) Frame();
    }
    /// Forgets the frames timed so far: what comes next is the animation measured.
    void Measure() {
        frames_.clear();
        updates_.clear();
    }
    /// A pointer event, delivered in the next frame.
    void Pointer(InputEvent::Type type, float wx, float wy) { rt().PushInput(InputEvent{type, 0, wx, wy}); }
    /// A press and a release on an object's centre, a frame each.
    bool Tap(const std::string& name) {
        GameObject* go = rt().scene().Find(name);
        float wx = 0, wy = 0;
        if (!go || !tessel::app::Drive::ObjectCentre(go, wx, wy)) return false;
        Pointer(InputEvent::Type::PointerDown, wx, wy);
        Frame();
        Pointer(InputEvent::Type::PointerUp, wx, wy);
        Frame();
        return true;
    }
    /// The start-up pop-ups (daily reward, consent, review) put away, as a player would.
    void ClosePopups() {
        for (int i = 0; i < 5 && !screens().orderedPopupStack.empty(); ++i) {
            const std::string head = screens().orderedPopupStack.front();
            if (GameObject* screen = rt().scene().Find(head)) Tessel::UIExtentions::Deactivate(screen);
            else screens().Pop(head);
            Play(0.4);
        }
    }
    /// A game of `mode` from the home screen, as its button starts it, with the shapes in.
    void StartGame(GameMode mode) {
        screens().LoadGamePlay(mode);
        Play(1.5);
        ClosePopups();
    }
    Tessel::Block& Cell(int r, int c) { return *board().allRows.at(static_cast<size_t>(r)).at(static_cast<size_t>(c)); }
    /// Blocks on the cells without scoring: a board prepared for the move measured next.
    void Fill(const std::vector<std::pair<int, int>>& cells) {
        for (auto [r, c] : cells)
            if (Cell(r, c).isAvailable) Cell(r, c).PlaceBlock(nullptr, "BlockGray");
    }
    /// Blocks on the cells as a placement puts them (lines cleared and scored).
    void Place(const std::vector<std::pair<int, int>>& cells) {
        std::vector<Tessel::XYstruct> xy;
        for (auto [r, c] : cells) xy.emplace_back(r, c);
        Tessel::ScriptedPlacement::Result result;
        std::string error;
        if (!Tessel::ScriptedPlacement::Place(xy, "BlockRed", result, error)) error_ = "placement refused: " + error;
    }

    /// The frames' median, 95th percentile and worst, and how many missed the budget, as the
    /// benchmark's counters.
    void Report(benchmark::State& state) const {
        if (frames_.empty()) return;
        std::vector<double> sorted = frames_;
        std::sort(sorted.begin(), sorted.end());
        state.counters["median_ms"] = sorted[sorted.size() / 2];
        // The frame that 95 of every 100 stay within (nearest rank): a few slow frames in an
        // animation pass unseen, a run of them is a stutter.
        state.counters["p95_ms"] = sorted[(sorted.size() * 95 + 99) / 100 - 1];
        state.counters["worst_ms"] = sorted.back();
        state.counters["frames"] = static_cast<double>(sorted.size());
        state.counters["over_budget"] =
            static_cast<double>(std::count_if(sorted.begin(), sorted.end(), [](double ms) { return ms > kBudgetMs; }));
        // The game's work alone (no drawing), where a hitch of our own shows plainly.
        std::vector<double> updates = updates_;
        std::sort(updates.begin(), updates.end());
        state.counters["update_median_ms"] = updates[updates.size() / 2];
        state.counters["update_worst_ms"] = updates.back();
    }

private:
    static inline int runs_ = 0;
    std::filesystem::path dir_;
    std::unique_ptr<sdl::SdlWindow> window_;
    NullAudio audio_;
    RecordingPlatform platform_;
    std::unique_ptr<tessel::app::Host> host_;
    std::vector<double> frames_;   ///< update and drawing, per frame
    std::vector<double> updates_;  ///< the same without the drawing
    double drawMs_ = 0;
    std::string error_;
};

/// Runs `scenario` once per iteration on a fresh game (set up outside the timing) and reports
/// the frames it measured.
void RunFeel(benchmark::State& state, const std::function<void(FeelRun&)>& scenario) {
    for (auto _ : state) {
        state.PauseTiming();
        auto run = std::make_unique<FeelRun>();
        if (!run->error().empty()) {
            state.SkipWithError(run->error().c_str());
            return;
        }
        state.ResumeTiming();
        scenario(*run);
        if (!run->error().empty()) {
            state.SkipWithError(run->error().c_str());
            return;
        }
        run->Report(state);
        state.PauseTiming();
        run.reset();
        state.ResumeTiming();
    }
}

// --- the animations --------------------------------------------------------------------------

/// The window point of a world point.
void ToWindow(Vector3 world, float& wx, float& wy) {
    const Camera* cam = Camera::main();
    const Vector3 s = cam->WorldToScreenPoint(world);
    wx = s.x;
    wy = static_cast<float>(Runtime::Current()->screenHeight()) - s.y;
}

/// A finger picks the shape in tray slot 0, drags it over the board so that its first block
/// meets cell (row, column), lets go, and the tray settles.
void DragShape(FeelRun& run, int row, int column) {
    Tessel::BlockShapesController& supply = *run.board().blockShapeController;
    Tessel::BlockShape* shape = supply.allShapeContainers.at(0)->blockShape.get();
    if (!shape) return;
    Ref<Tessel::BlockShape> held(shape);
    float px = 0, py = 0;
    ToWindow(shape->transform()->position(), px, py);
    run.Pointer(InputEvent::Type::PointerDown, px, py);
    run.Frame();
    run.Play(0.1);  // the lift to the finger
    Ref<Tessel::Block> target(&run.Cell(row, column));
    float x = px, y = py - 24;  // past the drag threshold
    run.Pointer(InputEvent::Type::PointerMove, x, y);
    run.Frame();
    for (int i = 1; i <= 12 && held; ++i) {
        // The finger aims so that the shape, held above it, brings its first block onto the cell.
        Transform* first = nullptr;
        for (const auto& t : held->activeBlocks)
            if (t && !first) first = t.get();
        if (!first || !target) break;
        const Vector3 finger = held->transform()->position() - Vector3{0, held->dragOffset, 0};
        float tx = 0, ty = 0;
        ToWindow(finger + (target->transform()->position() - first->position()), tx, ty);
        const float f = 1.0f / static_cast<float>(12 - i + 1);
        x += (tx - x) * f;
        y += (ty - y) * f;
        run.Pointer(InputEvent::Type::PointerMove, x, y);
        run.Frame();
    }
    run.Pointer(InputEvent::Type::PointerUp, x, y);
    run.Frame();
    run.Play(1.0);
}

/// Two prepared moves on a 9 × 9 board: one row, then two rows, a column and a sub-grid at
/// once (the step and combo texts, a crossing's shake) with the score dots flying after.
void PrepareBigClear(FeelRun& run) {
    run.StartGame(Mode_9X9);
    std::vector<std::pair<int, int>> fill;
    for (int c = 0; c < 8; ++c) fill.emplace_back(8, c);
    run.Fill(fill);
    run.Frame([&] { run.Place({{8, 8}}); });
    run.Play(3.0);
    fill.clear();
    for (int r : {0, 1})
        for (int c = 0; c < 8; ++c) fill.emplace_back(r, c);
    for (int r = 2; r < 9; ++r) fill.emplace_back(r, 8);
    fill.emplace_back(2, 6);
    fill.emplace_back(2, 7);
    run.Fill(fill);
    run.Play(0.2);
}

void BM_FeelPlaceShape(benchmark::State& state) {
    RunFeel(state, [](FeelRun& run) {
        run.StartGame(Mode_9X9);
        run.Measure();
        DragShape(run, 2, 4);
    });
}

void BM_FeelLineClearWithTexts(benchmark::State& state) {
    RunFeel(state, [](FeelRun& run) {
        PrepareBigClear(run);
        run.Measure();
        run.Frame([&] { run.Place({{0, 8}, {1, 8}}); });
        run.Play(1.0);
    });
}

void BM_FeelScoreCount(benchmark::State& state) {
    RunFeel(state, [](FeelRun& run) {
        PrepareBigClear(run);
        run.Frame([&] { run.Place({{0, 8}, {1, 8}}); });
        run.Play(0.35);  // the clears turn; the dots start from here
        run.Measure();
        Tessel::ScoreManager& score = *run.game().scoreManager;
        run.PlayUntil([&] { return score.oldScore >= score.Score; }, 20.0);
    });
}

void BM_FeelBomb(benchmark::State& state) {
    RunFeel(state, [](FeelRun& run) {
        run.StartGame(Mode_9X9);
        run.Measure();
        run.Frame([&] { run.Cell(4, 0).PlaceBomb(7); });
        run.Play(0.5);
        std::vector<std::pair<int, int>> fill;
        for (int c = 1; c < 8; ++c) fill.emplace_back(4, c);
        run.Fill(fill);
        run.Frame([&] { run.Place({{4, 8}}); });
        run.Play(1.0);
    });
}

void BM_FeelGemsCountAndFlight(benchmark::State& state) {
    RunFeel(state, [](FeelRun& run) {
        run.Measure();
        run.Frame([&] {
            Tessel::CurrencyManager::Instance()->AddGems(35);
            run.screens().PlayAddGemsAnimationAtPosition({0, -2, 0}, 0);
        });
        run.Play(1.6);
    });
}

void BM_FeelPopupOpenAndClose(benchmark::State& state) {
    RunFeel(state, [](FeelRun& run) {
        run.Measure();
        GameObject* settings = run.screens().settingScreen.get();
        run.Frame([&] { Tessel::UIExtentions::Activate(settings); });
        run.Play(0.6);
        run.Frame([&] { Tessel::UIExtentions::Deactivate(settings); });
        run.Play(0.6);
    });
}

void BM_FeelDiceRollAndTile(benchmark::State& state) {
    RunFeel(state, [](FeelRun& run) {
        MetaGameLevelsManager* meta = MetaGameLevelsManager::Existing();
        run.Measure();
        // The level list's first panel opens the meta screen, picture and die.
        run.Frame([&] { meta->allPanels.at(0)->GetComponent<MetaLevelPanel>()->Play(); });
        run.Play(0.8);
        ::DiceRoll& dice = *::DiceRoll::Existing();
        run.Frame([&] {
            dice.AddAttempts(1);
            Rollcast::DiceRoll::fixedFace = 3;
            dice.RollNow();
        });
        run.PlayUntil([&] { return !dice.IsRolling(); }, 8.0);
        run.Play(1.0);  // the tiles open
    });
}

void BM_FeelLevelComplete(benchmark::State& state) {
    RunFeel(state, [](FeelRun& run) {
        run.StartGame(Mode_6X6);
        std::vector<std::pair<int, int>> row;
        for (int c = 0; c < 6; ++c) row.emplace_back(0, c);
        run.Frame([&] { run.Place(row); });
        run.Play(1.5);
        row.clear();
        for (int c = 0; c < 6; ++c) row.emplace_back(1, c);
        run.Measure();
        // Past the first level's target: the board freezes, the banner comes up, the dots land.
        run.Frame([&] { run.Place(row); });
        run.Play(3.0);
        // The finished progress bar opens the meta screen.
        if (!run.Tap("LevelButton")) return;
        run.Play(1.5);
    });
}

}  // namespace

BENCHMARK(BM_FeelPlaceShape)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FeelLineClearWithTexts)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FeelScoreCount)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FeelBomb)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FeelGemsCountAndFlight)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FeelPopupOpenAndClose)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FeelDiceRollAndTile)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FeelLevelComplete)->Unit(benchmark::kMillisecond)->Iterations(1);
