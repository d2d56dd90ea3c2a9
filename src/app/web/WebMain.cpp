// The game in a browser page. The page script (web/app.js) has mounted the store's folder and
// loaded it from the browser's storage before main runs; from then on the browser drives the
// frames, and the page calls in for the back gesture, hiding and showing, closing, and the
// drive protocol. A driven page runs on the drive's manual clock, as `tessel --drive` does,
// until the drive gives the frames back to the page ({"cmd":"page.clock","clock":"real"}); a
// page opened with "?drive" starts as `tessel --drive` does, on Main with a store in memory.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "app/Drive.h"
#include "app/Host.h"
#include "art/Art.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Prefs.h"
#include "engine/PrefsHealth.h"
#include "engine/PrefsSqlite.h"
#include "engine/Resources.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/web/SyncedPrefs.h"
#include "engine/web/WebCanvas.h"
#include "engine/web/WebPlatform.h"
#include "engine/web/WebVibrator.h"
#include "scene/Scenes.h"
#include "services/GAManager.h"

namespace {

using namespace tessel::app;

/// What the page found of the browser's storage; Driven: a page opened to be driven keeps no
/// store, as `tessel --drive` keeps none unless given a folder.
enum class Storage { Kept, OtherTab, None, Driven };

struct Game {
    std::unique_ptr<engine::sdl::SdlWindow> window;
    std::unique_ptr<engine::sdl::SdlAudio> audio;
    engine::web::WebPlatform platform;
    engine::web::WebVibrator vibrator;
    std::shared_ptr<engine::IPrefsStore> store;  ///< opened a turn before the game starts on it
    std::unique_ptr<Host> host;
    std::unique_ptr<Drive> drive;
    double last = 0;
    bool stopped = false;
    /// Frames come from the drive's "advance" (and the commands that step), not the browser.
    bool manualClock = false;
    /// A drive line has come (or the page was opened to be driven).
    bool driven = false;
};

Game* gGame = nullptr;

/// Shows one line on the page, by the page's key for it (web/app.js holds the words).
void Note(const char* key) {
    // clang-format off
    EM_ASM({ if (window.tesselPage) window.tesselPage.note(UTF8ToString($0)); }, key);
    // clang-format on
}

Storage PageStorage() {
    // clang-format off
    const int s = EM_ASM_INT({
        const s = Module.tesselStorage;
        return s === 'kept' ? 0 : s === 'other-tab' ? 1 : s === 'driven' ? 3 : 2;
    });
    // clang-format on
    return s == 0 ? Storage::Kept : s == 1 ? Storage::OtherTab : s == 3 ? Storage::Driven : Storage::None;
}

/// The seed of a page opened to be driven ("?drive&seed=N"), else none (a player's page).
std::optional<uint64_t> DrivenSeed() {
    // clang-format off
    const double seed = EM_ASM_DOUBLE({
        const d = Module.tesselDriven;
        return !d ? -2 : d.seed === null ? -1 : d.seed;
    });
    // clang-format on
    if (seed == -2) return std::nullopt;
    return seed < 0 ? Drive::kDefaultSeed : static_cast<uint64_t>(seed);
}

/// How many damaged stores moved aside stay in the browser's storage: the latest few, for a
/// player who asks for help, and no more (the space is the player's).
constexpr size_t kKeptDamagedCopies = 3;
constexpr const char* kStorePath = "/data/prefs.sqlite3";

/// True when the page found the kept store gone or emptied although it had kept one before.
bool StoreEmptied() { return EM_ASM_INT({ return Module.tesselStoreEmptied ? 1 : 0; }) != 0; }

/// The store for this page: the kept file (copied out after every write), a copy of it that
/// is never copied back (another tab owns the store), or memory. What the player must know of
/// it is reported as the desktop reports it, and told on the game's own message screen.
std::shared_ptr<engine::IPrefsStore> OpenStore(Storage storage) {
    if (storage == Storage::Driven) return engine::MakeMemoryPrefs();
    if (storage == Storage::None) {
        Note("storage");
        engine::PrefsHealth::Report(engine::PrefsTrouble::NotKept);
        return engine::MakeMemoryPrefs();
    }
    if (StoreEmptied()) engine::PrefsHealth::Report(engine::PrefsTrouble::Reset);
    auto file = engine::OpenSqlitePrefs(kStorePath);  // reports a damaged or unusable store itself
    if (!std::dynamic_pointer_cast<engine::PrefsSqlite>(file)) {
        Note("storage");
        return file;
    }
    if (storage == Storage::OtherTab) {
        Note("otherTab");
        engine::PrefsHealth::Report(engine::PrefsTrouble::OpenElsewhere);
        return file;
    }
    const bool pruned = engine::PrefsSqlite::KeepLatestAsideCopies(kStorePath, kKeptDamagedCopies) > 0;
    auto synced = std::make_shared<engine::web::SyncedPrefs>(file, [] { EM_ASM({ window.tesselPage.sync(); }); });
    if (pruned) EM_ASM({ window.tesselPage.sync(); });
    return synced;
}

void Stop() {
    if (!gGame || gGame->stopped) return;
    gGame->stopped = true;
    emscripten_cancel_main_loop();
    engine::Prefs::Save();
}

void AddPageCommands(Drive& drive);

/// The page's drive, ready for the first line.
void OpenDrive() {
    gGame->drive = std::make_unique<Drive>(gGame->host->runtime());
    AddPageCommands(*gGame->drive);
    EM_ASM({ window.tesselPage.firstFrame(); });
}

void Tick(void*) {
    Game& g = *gGame;
    // A page opened to be driven runs no frame of its own, not even a first one: the first
    // command finds the game as `tessel --drive` has it.
    if (!g.drive && g.manualClock) OpenDrive();
    if (g.manualClock) return;
    engine::Runtime& rt = g.host->runtime();
    const double now = g.window->Now();
    // A tab the browser throttled must not come back as one huge step.
    const double dt = std::clamp(now - g.last, 0.0, 0.1);
    g.last = now;
    rt.Frame(dt);
    g.window->Present();
    if (!g.drive) OpenDrive();
    if (rt.quitRequested) {
        Stop();
        Note("closed");
    }
}

/// {"cmd":"page.clock","clock":"real"} gives the frames back to the browser (a driver that
/// touches the page as a player does), "manual" takes them for the drive again; without
/// "clock" it only tells which one runs. Every reply says "clock".
/// {"cmd":"page.store"} tells what the page found of the browser's storage ("storage": "kept",
/// "other-tab", "none" or "driven") and the store's troubles the player is told of this run
/// ("troubles", oldest first, by name: "Reset", "WriteFailed", ...).
void AddPageCommands(Drive& drive) {
    drive.AddCommand("page.store", [](const nlohmann::json&, nlohmann::json& r, std::string&) {
        constexpr const char* kNames[] = {"kept", "other-tab", "none", "driven"};
        r["storage"] = kNames[static_cast<int>(PageStorage())];
        nlohmann::json troubles = nlohmann::json::array();
        for (engine::PrefsTrouble t : engine::PrefsHealth::Reported()) troubles.push_back(engine::PrefsHealth::Name(t));
        r["troubles"] = std::move(troubles);
        return true;
    });
    drive.AddCommand("page.clock", [](const nlohmann::json& c, nlohmann::json& r, std::string& e) {
        if (auto it = c.find("clock"); it != c.end()) {
            if (!it->is_string() || (*it != "real" && *it != "manual")) {
                e = "\"clock\" must be \"real\" or \"manual\"";
                return false;
            }
            gGame->manualClock = *it == "manual";
            // The page's own frames start from now, not from when the drive took them.
            gGame->last = gGame->window->Now();
        }
        r["clock"] = gGame->manualClock ? "manual" : "real";
        return true;
    });
}

/// Runs one frame at once for an event the page must not wait for: while the page is hidden
/// the browser stops calling Tick.
void RunEventNow(engine::InputEvent::Type type) {
    if (!gGame || gGame->stopped) return;
    engine::Runtime& rt = gGame->host->runtime();
    rt.PushInput(engine::InputEvent{type});
    // On the drive's clock the event waits for the drive's next frame, as the drive's own
    // "app.background" does; only leaving the page may not wait.
    if (gGame->manualClock && type != engine::InputEvent::Type::Quit) return;
    rt.Frame(0);
    gGame->last = gGame->window->Now();
}

// Start-up runs in turns of the page's event loop, none of them long, so the page stays
// responsive while it loads: the art a few pieces a turn, then the designer data, the window
// and its fonts, the sound, the store, and the game.
enum class Turn { Again, Done, Failed };

/// How long one turn of making art may run, in milliseconds.
constexpr double kArtTurnMs = 40;

Turn MakeArt() {
    engine::Resources::SetAssetsDir("/assets");
    const double until = emscripten_get_now() + kArtTurnMs;
    while (art::MakeAhead())
        if (emscripten_get_now() > until) return Turn::Again;
    return Turn::Done;
}

Turn CheckAssets() {
    std::string error;
    if (Host::PrepareAssets(error)) return Turn::Done;
    std::fprintf(stderr, "tessel: %s\n", error.c_str());
    return Turn::Failed;
}

Turn OpenWindow() {
    gGame = new Game();
    engine::sdl::SdlWindowOptions wo;
    wo.fonts.regular = "/fonts/DejaVuSans.ttf";
    wo.fonts.bold = "/fonts/DejaVuSans-Bold.ttf";
    wo.softwareFrames = engine::web::ShowOnCanvas;
    // With WebGL each frame is drawn into the canvas itself: a frame texture would make the
    // page wait for the GPU at every frame (a long task on a phone).
    wo.directFrames = true;
    // The page reports hiding and showing itself (see RunEventNow); the hidden and shown pair
    // SDL sends while the canvas is set up would pause the game before its first frame.
    wo.windowVisibility = false;
    std::string error;
    gGame->window = engine::sdl::SdlWindow::Create(wo, error);
    if (!gGame->window) {
        std::fprintf(stderr, "tessel: cannot draw: %s\n", error.c_str());
        return Turn::Failed;
    }
    // The page reports hiding and showing itself, at once (see RunEventNow).
    emscripten_set_visibilitychange_callback(nullptr, 0, nullptr);
    if (gGame->window->Sdl().IsSoftware()) Note("webgl");
    return Turn::Done;
}

Turn OpenSound() {
    gGame->audio = std::make_unique<engine::sdl::SdlAudio>();
    if (!gGame->audio->IsOpen()) Note("sound");
    return Turn::Done;
}

Turn OpenTheStore() {
    gGame->store = OpenStore(PageStorage());
    return Turn::Done;
}

Turn StartGame() {
    Game& g = *gGame;
    HostOptions o;
    o.store = std::move(g.store);
    o.seed = 0;
    o.window = g.window.get();
    o.audio = g.audio.get();
    o.platform = &g.platform;
    o.firstScene = tessel::scene::kStartScene;
    GAManager::dataDirectory = "";  // the run's analytics stay in memory
    if (const std::optional<uint64_t> seed = DrivenSeed()) {
        // As `tessel --drive` starts: on Main, with the drive's seed and its clock.
        o.seed = *seed;
        o.firstScene = "Main";
        g.manualClock = g.driven = true;
    }
    g.host = std::make_unique<Host>(o);
    if (!g.host->ok()) {
        std::fprintf(stderr, "tessel: %s\n", g.host->error().c_str());
        return Turn::Failed;
    }
    g.host->runtime().SetVibrator(&g.vibrator);
    g.last = g.window->Now();
    emscripten_set_main_loop_arg(Tick, nullptr, 0, 0);
    return Turn::Done;
}

constexpr Turn (*kStartUp[])() = {MakeArt, CheckAssets, OpenWindow, OpenSound, OpenTheStore, StartGame};

/// Runs one turn of start-up and asks the page for the next.
void StartUpTurn(void*) {
    static size_t step = 0;
    switch (kStartUp[step]()) {
        case Turn::Again: break;
        case Turn::Done: ++step; break;
        case Turn::Failed: EM_ASM({ window.tesselPage.note('failed'); }); return;
    }
    if (step < std::size(kStartUp)) emscripten_async_call(StartUpTurn, nullptr, 0);
}

}  // namespace

extern "C" {

/// One drive command line in (`length` bytes on the heap, no newline), its reply line out
/// (valid until the next call). The page hands in at most tessel_web_drive_limit() + 1 bytes
/// of a longer line: enough for the drive to answer that it is too long.
EMSCRIPTEN_KEEPALIVE const char* tessel_web_drive(const char* line, size_t length) {
    static std::string reply;
    if (!gGame || !gGame->drive) {
        reply = R"({"ok":false,"error":"the game has not drawn its first frame yet"})";
        return reply.c_str();
    }
    Game& g = *gGame;
    // Driven, the page steps only when the drive says so: a scripted game plays as it does
    // in `tessel --drive`, whatever the browser's frame rate. The first line takes the clock;
    // "page.clock" may give it back for good.
    if (!g.driven) g.manualClock = g.driven = true;
    const int frameBefore = engine::Time::frameCount;
    reply = g.drive->HandleLine(line ? std::string(line, length) : std::string());
    if (g.stopped) return reply.c_str();
    if (engine::Time::frameCount != frameBefore) g.window->Present();
    if (g.drive->quit()) {
        engine::Application::Quit();  // as the drive's quit does on the desktop: the last move is written
        RunEventNow(engine::InputEvent::Type::Quit);
        Stop();
        Note("closed");
    }
    return reply.c_str();
}

/// The longest line the drive takes, in bytes (the desktop drive's bound).
EMSCRIPTEN_KEEPALIVE size_t tessel_web_drive_limit() { return Drive::kMaxLineBytes; }

/// The copy into the browser's storage failed (full, or blocked): the player is told once.
EMSCRIPTEN_KEEPALIVE void tessel_web_store_failed() { engine::PrefsHealth::Report(engine::PrefsTrouble::WriteFailed); }

/// The browser's back gesture (Escape comes through SDL's keyboard).
EMSCRIPTEN_KEEPALIVE void tessel_web_back() {
    if (gGame && !gGame->stopped) gGame->host->runtime().PushInput(engine::InputEvent{engine::InputEvent::Type::BackKey});
}

/// The page was hidden (1) or shown again (0).
EMSCRIPTEN_KEEPALIVE void tessel_web_visibility(int hidden) {
    RunEventNow(hidden ? engine::InputEvent::Type::WentToBackground : engine::InputEvent::Type::CameToForeground);
}

/// The page is going away: the game quits as a closed window does.
EMSCRIPTEN_KEEPALIVE void tessel_web_leave() {
    RunEventNow(engine::InputEvent::Type::Quit);
    Stop();
}

}  // extern "C"

int main() {
    StartUpTurn(nullptr);
    return 0;
}
