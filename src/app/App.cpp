#include "app/App.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <unistd.h>

#include <SDL.h>

#include "app/CommandLine.h"
#include "app/Drive.h"
#include "app/Host.h"
#include "app/InstallPaths.h"
#include "app/QuitSignals.h"
#include "app/Replays.h"
#include "app/Simulator.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/NullBackends.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/sdl/SdlPng.h"
#include "engine/sdl/SdlVibrator.h"
#include "engine/sdl/SdlWindow.h"
#include "mechanics/Cheats.h"
#include "scene/Scenes.h"
#include "services/GAManager.h"
#include "services/PushNotification.h"
#include "utils/GameMode.h"

namespace tessel::app {

namespace {

std::string DataDir(const CommandLine& cli) { return cli.dataDir.empty() ? engine::Prefs::DefaultDataDir() : cli.dataDir; }

HostOptions BaseOptions(const CommandLine& cli, uint64_t defaultSeed) {
    HostOptions o;
    o.dataDir = DataDir(cli);
    o.seed = cli.seed.value_or(defaultSeed);
    // The program enters through the start scene, whose loader goes on to "Main".
    o.firstScene = scene::kStartScene;
    GAManager::dataDirectory = o.dataDir;
    scene::LaunchSettings().lang = cli.lang;
    scene::LaunchSettings().mode = cli.mode;
    return o;
}

/// The options of a host that draws into `window` and plays through `audio` and `platform`.
HostOptions WindowedOptions(const CommandLine& cli, uint64_t defaultSeed, engine::IWindow* window,
                            engine::IAudioDevice* audio, engine::IPlatform* platform) {
    HostOptions o = BaseOptions(cli, defaultSeed);
    o.window = window;
    o.audio = audio;
    o.platform = platform;
    return o;
}

/// True when the host came up; else says why on stderr.
bool Started(const Host& host) {
    if (host.ok()) return true;
    std::fprintf(stderr, "tessel: %s\n", host.error().c_str());
    return false;
}

engine::sdl::SdlWindowOptions WindowOptions(const CommandLine& cli, bool offscreen) {
    engine::sdl::SdlWindowOptions w;
    w.width = cli.width;
    w.height = cli.height;
    w.offscreen = offscreen;
    if (auto icon = engine::Assets::Sprite("app-icon"); icon && icon->texture) w.iconPixmap = *icon->texture;
    return w;
}

int RunDriveMode(const CommandLine& cli) {
    HostOptions o = BaseOptions(cli, Drive::kDefaultSeed);
    // A driven session is a test or a replay: it keeps its own store unless told where one is,
    // so it never touches the player's saves.
    o.dataDir = cli.dataDir;
    GAManager::dataDirectory = o.dataDir;
    o.firstScene = "Main";  // replies refer to Main from the first command on
    o.mustOwnData = true;   // a replay from a copy would report progress it never keeps
    Host host(o);
    if (!Started(host)) return 1;
    return RunDrive(host.runtime());
}

/// The art first (the window takes its icon from it), then the window; null after a message.
std::unique_ptr<engine::sdl::SdlWindow> OpenWindow(const CommandLine& cli, bool offscreen) {
    std::string error;
    if (!Host::PrepareAssets(error)) {
        std::fprintf(stderr, "tessel: %s\n", error.c_str());
        return nullptr;
    }
    auto window = engine::sdl::SdlWindow::Create(WindowOptions(cli, offscreen), error);
    if (!window)
        std::fprintf(stderr, "tessel: cannot %s: %s\n", offscreen ? "draw offscreen" : "open a window", error.c_str());
    return window;
}

int RunScreenshot(const CommandLine& cli) {
    PushNotification::quiet = true;
    std::string error;
    auto window = OpenWindow(cli, true);
    if (!window) return 1;
    engine::NullAudio audio;
    engine::RecordingPlatform platform;
    Host host(WindowedOptions(cli, 1, window.get(), &audio, &platform));
    if (!Started(host)) return 1;
    // Game time runs on the manual clock: the picture is the same on any machine.
    const int frames = std::max(1, static_cast<int>(cli.after * 60.0 + 0.5));
    // Only the last frame is looked at: drawing the others (in software) would only cost time.
    auto draw = std::move(host.runtime().drawHook);
    host.runtime().drawHook = nullptr;
    host.runtime().Step(frames - 1);
    host.runtime().drawHook = std::move(draw);
    host.runtime().Step(1);
    engine::Pixmap pixels;
    if (!window->Renderer().ReadPixels(pixels)) {
        std::fprintf(stderr, "tessel: the frame could not be read back\n");
        return 1;
    }
    if (!engine::sdl::SavePng(pixels, cli.screenshot, error)) {
        std::fprintf(stderr, "tessel: cannot write %s: %s\n", cli.screenshot.c_str(), error.c_str());
        return 1;
    }
    return 0;
}

int RunSimulation(const CommandLine& cli) {
    PushNotification::quiet = true;
    SimOptions o;
    o.games = cli.simulate;
    if (!ParseGameMode(cli.mode, o.mode) || o.mode == Tutorial) {
        std::fprintf(stderr, "tessel: --mode takes Mode_6X6, Mode_8X8, Mode_9X9, Mode_12X12 or MetaGame, not \"%s\"\n\n%s",
                     cli.mode.c_str(), Usage().c_str());
        return 2;
    }
    o.seed = cli.seed.value_or(1);
    Bot::ParseKind(cli.bot, o.bot, &o.skill);
    o.jobs = cli.jobs;
    o.acceptRescue = cli.acceptRescue;
    o.throughScene = cli.throughScene;
    o.pace = cli.pace;
    o.gamesFile = cli.gamesFile;
    o.progress = isatty(fileno(stderr)) != 0;
    return Simulator::Main(o);
}

/// Checks the code of `--replay`. Watching it on screen comes with the game-over card's player.
int RunReplay(const CommandLine& cli) {
    rules::Replay replay;
    ModeData data;
    if (const rules::CodeProblem p = OpenReplayCode(*cli.replay, replay, data); p != rules::CodeProblem::None) {
        std::fprintf(stderr, "tessel: %s\n", rules::ProblemText(p));
        return 2;
    }
    std::printf("tessel: a replay of %s, %d moves: the code is sound (watching it on screen is not there yet)\n",
                GameModeName(data.mode).c_str(), replay.record.Moves());
    return 0;
}

int RunHeadless(const CommandLine& cli) {
    HostOptions o = BaseOptions(cli, 0);
    o.mustOwnData = true;  // nobody would see that it plays from a copy
    Host host(o);
    if (!Started(host)) return 1;
    CatchQuitSignals();
    auto next = std::chrono::steady_clock::now();
    while (!QuitSignalled() && !host.runtime().quitRequested) {
        host.runtime().Frame(engine::Runtime::kFrameTime);
        next += std::chrono::microseconds(16667);
        std::this_thread::sleep_until(next);
    }
    engine::Application::Quit();
    return 0;
}

bool Set(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

/// With no display SDL falls back on drawing into memory, and the game would run unseen until
/// killed. A driver chosen through SDL_VIDEODRIVER is asked for, though, display or not.
bool NoDisplay(const engine::sdl::SdlWindow* window) {
    if (Set("SDL_VIDEODRIVER")) return false;
#if defined(__linux__) && !defined(__ANDROID__)
    // Neither X nor Wayland to talk to: said before SDL goes looking (and its libraries complain).
    if (!window && !Set("DISPLAY") && !Set("WAYLAND_DISPLAY")) return true;
#endif
    return window && window->Displayless();
}

int NoDisplayMessage() {
    std::fprintf(stderr, "tessel: there is no display to open a window on; use --headless to run without one, "
                         "or --screenshot FILE to draw the game offscreen\n");
    return 1;
}

int RunWindow(const CommandLine& cli) {
    if (NoDisplay(nullptr)) return NoDisplayMessage();
    auto window = OpenWindow(cli, false);
    if (!window) return 1;
    if (NoDisplay(window.get())) return NoDisplayMessage();
    engine::sdl::SdlAudio audio;
    engine::sdl::SdlPlatform platform(window.get());
    engine::sdl::SdlVibrator vibrator;
    Host host(WindowedOptions(cli, 0, window.get(), &audio, &platform));
    if (!Started(host)) return 1;
    CatchQuitSignals();
    engine::Runtime& rt = host.runtime();
    rt.SetVibrator(&vibrator);
#ifndef NDEBUG
    Cheats::fKeyHeld = [] { return SDL_GetKeyboardState(nullptr)[SDL_SCANCODE_F] != 0; };
#endif
    double last = window->Now();
    while (!QuitSignalled() && !rt.quitRequested) {
        const double frameStart = window->Now();
        // A long stall (a dragged window, a breakpoint) must not turn into one huge step.
        const double dt = std::min(0.1, std::max(0.0, frameStart - last));
        last = frameStart;
        rt.Frame(dt);
        window->Present();
        const int fps = engine::Time::targetFrameRate > 0 ? engine::Time::targetFrameRate : 60;
        const double budget = 1.0 / fps;
        const double spent = window->Now() - frameStart;
        if (spent < budget - 0.001) std::this_thread::sleep_for(std::chrono::duration<double>(budget - spent - 0.0005));
    }
    engine::Application::Quit();  // a window closed has raised it already; a signal has not
    return 0;
}

}  // namespace

int Main(int argc, char** argv) {
    UseInstalledAssets();
    std::vector<std::string> args(argv + 1, argv + argc);
    CommandLine cli;
    std::string error;
    if (!ParseCommandLine(args, cli, error)) {
        std::fprintf(stderr, "tessel: %s\n\n%s", error.c_str(), Usage().c_str());
        return 2;
    }
    if (cli.help) {
        std::fputs(Usage().c_str(), stdout);
        return 0;
    }
    if (cli.version) {
        std::printf("tessel %s\n", TESSEL_VERSION);
        return 0;
    }
    if (cli.simulate > 0) return RunSimulation(cli);
    if (cli.replay) return RunReplay(cli);
    if (cli.drive) return RunDriveMode(cli);
    if (!cli.screenshot.empty()) return RunScreenshot(cli);
    if (cli.headless) return RunHeadless(cli);
    return RunWindow(cli);
}

}  // namespace tessel::app
