// The real program as a player meets it, each run a fresh process beside this benchmark:
// - start-up: launch to the first frame drawn (offscreen) and written, wall time per launch;
// - memory: the peak resident size of a five-minute game played through the drive protocol
//   (a greedy bot picks every move from the state the game reports).
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Bot.h"
#include "app/BotView.h"

extern char** environ;

namespace {

using nlohmann::json;
using tessel::app::Bot;

/// The game program, built beside this benchmark.
std::string GameBinary() {
    std::error_code ec;
    return (std::filesystem::read_symlink("/proc/self/exe", ec).parent_path() / "tessel").string();
}

/// A scratch data directory, so that no run touches the player's saves.
std::string ScratchDir(const char* what) {
    const auto dir = std::filesystem::temp_directory_path() / ("tessel-bench-" + std::string(what) + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

/// The environment of a child: ours, with offscreen video and silent audio.
std::vector<std::string> ChildEnvironment() {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string v = *e;
        if (v.rfind("SDL_VIDEODRIVER=", 0) != 0 && v.rfind("SDL_AUDIODRIVER=", 0) != 0) env.push_back(v);
    }
    env.push_back("SDL_VIDEODRIVER=offscreen");
    env.push_back("SDL_AUDIODRIVER=dummy");
    return env;
}

std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (auto& s : strings) out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

/// A running child with its standard input and output as pipes.
struct Child {
    pid_t pid = -1;
    FILE* in = nullptr;   // what we write to it
    FILE* out = nullptr;  // what it answers

    bool Start(std::vector<std::string> args) {
        int toChild[2], fromChild[2];
        if (pipe(toChild) != 0 || pipe(fromChild) != 0) return false;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
        posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]}) posix_spawn_file_actions_addclose(&actions, fd);
        std::vector<std::string> env = ChildEnvironment();
        auto argv = Pointers(args);
        auto envp = Pointers(env);
        const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        close(toChild[0]);
        close(fromChild[1]);
        if (rc != 0) {
            close(toChild[1]);
            close(fromChild[0]);
            return false;
        }
        in = fdopen(toChild[1], "w");
        out = fdopen(fromChild[0], "r");
        return in && out;
    }

    /// Sends one command line and reads the one-line reply.
    json Ask(const json& cmd) {
        const std::string line = cmd.dump() + "\n";
        std::fputs(line.c_str(), in);
        std::fflush(in);
        std::string reply;
        for (int ch; (ch = std::fgetc(out)) != EOF && ch != '\n';) reply.push_back(static_cast<char>(ch));
        return json::parse(reply, nullptr, false);
    }

    /// Closes its input, waits for it and returns its resource use; false when it failed.
    bool Finish(rusage& usage) {
        if (in) std::fclose(in);
        if (out) std::fclose(out);
        in = out = nullptr;
        int status = 0;
        if (wait4(pid, &status, 0, &usage) != pid) return false;
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
};

/// Whatever covers the game is answered as a player would, then a moment passes.
void CloseWhatCovers(Child& child) {
    if (auto answer = tessel::app::AnswerToCover(child.Ask({{"cmd", "objects"}}))) child.Ask({{"cmd", "tap"}, {"object", *answer}});
    child.Ask({{"cmd", "advance"}, {"seconds", 0.5}});
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

static void BM_StartupToFirstFrame(benchmark::State& state) {
    const std::string data = ScratchDir("startup");
    const std::string shot = data + "/first-frame.png";
    for (auto _ : state) {
        std::vector<std::string> args{GameBinary(), "--screenshot", shot, "--after", "0", "--data-dir", data};
        const auto start = std::chrono::steady_clock::now();
        Child child;
        rusage usage{};
        if (!child.Start(args) || !child.Finish(usage)) {
            state.SkipWithError(("could not run " + GameBinary() + " --screenshot").c_str());
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_StartupToFirstFrame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

static void BM_PeakMemoryOfAFiveMinuteGame(benchmark::State& state) {
    constexpr double kGameSeconds = 300;
    constexpr double kThinkSeconds = 1.0;  // a player's pace between moves
    std::vector<double> peaks;
    int moves = 0;
    for (auto _ : state) {
        const std::string data = ScratchDir("memory");
        Child child;
        if (!child.Start({GameBinary(), "--drive", "--seed", "7", "--data-dir", data})) {
            state.SkipWithError(("could not run " + GameBinary() + " --drive").c_str());
            break;
        }
        child.Ask({{"cmd", "prefs.set"}, {"key", "tutorialShown"}, {"int", 1}});
        // A far level, so its target is out of reach: one long game, no level cards.
        child.Ask({{"cmd", "prefs.set"}, {"key", "currentLevel_Mode_9X9"}, {"int", 1000}});
        child.Ask({{"cmd", "advance"}, {"seconds", 0.5}});
        child.Ask({{"cmd", "start"}, {"mode", "Mode_9X9"}});
        Bot bot(Bot::Kind::Greedy, 7);
        for (double played = 0; played < kGameSeconds; played += kThinkSeconds) {
            child.Ask({{"cmd", "advance"}, {"seconds", kThinkSeconds}});
            const json reply = child.Ask({{"cmd", "state"}});
            if (!reply.is_object() || !reply.contains("state")) break;
            const json& s = reply["state"];
            std::optional<Bot::Move> move;
            if (s.contains("board") && !s["board"].empty()) move = bot.Choose(tessel::app::BoardFromState(s), tessel::app::ShapesFromState(s), {});
            if (!move) {
                // Over (or a card is up): close what is open and play on with a new game.
                CloseWhatCovers(child);
                child.Ask({{"cmd", "start"}, {"mode", "Mode_9X9"}});
                continue;
            }
            json drag{{"cmd", "drag"}, {"row", move->firstRow}, {"col", move->firstColumn}};
            if (move->pocket) drag["slot"] = "pocket";
            else drag["slot"] = move->slot;
            const json done = child.Ask(drag);
            if (done.value("result", "") == "placed") ++moves;
            else CloseWhatCovers(child);
        }
        child.Ask({{"cmd", "quit"}});
        rusage usage{};
        if (!child.Finish(usage)) {
            state.SkipWithError("the driven game did not end cleanly");
            break;
        }
        peaks.push_back(static_cast<double>(usage.ru_maxrss) / 1024.0);  // kilobytes on Linux
        std::filesystem::remove_all(data);
    }
    state.counters["peak_rss_mb"] = Median(peaks);
    state.counters["moves"] = peaks.empty() ? 0 : static_cast<double>(moves) / static_cast<double>(peaks.size());
}
BENCHMARK(BM_PeakMemoryOfAFiveMinuteGame)->Iterations(1)->Unit(benchmark::kSecond);
