// The program killed at random moments while it plays never damages what it stored: the
// store opens, every saved game reads and resumes to a sound board, and no value is torn.
// TESSEL_CRASH_KILLS sets the number of kills (20 by default; the long form uses 200+).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/Drive.h"
#include "app/Host.h"
#include "core/ProgressData.h"
#include "engine/Prefs.h"
#include "engine/Random.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

/// A running `tessel --drive`, fed line by line.
class Child {
public:
    Child(const fs::path& dataDir, uint64_t seed) {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            const int devnull = open("/dev/null", O_WRONLY);
            dup2(devnull, 2);
            close(in[1]);
            close(out[0]);
            const std::string exe = std::string(TESSEL_BINARY_DIR) + "/tessel";
            const std::string dir = dataDir.string(), s = std::to_string(seed);
            execl(exe.c_str(), exe.c_str(), "--drive", "--data-dir", dir.c_str(), "--seed", s.c_str(), nullptr);
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        toChild_ = in[1];
        fromChild_ = out[0];
    }
    ~Child() {
        Kill();
        if (toChild_ >= 0) close(toChild_);
        if (fromChild_ >= 0) close(fromChild_);
    }
    bool ok() const { return pid_ > 0; }
    void Send(const json& cmd) {
        const std::string line = cmd.dump() + "\n";
        if (write(toChild_, line.data(), line.size()) < 0) dead_ = true;
    }
    /// The next reply, or a discarded value when none comes within the time.
    json Reply(int timeoutMs = 20000) {
        for (;;) {
            if (size_t nl = buffer_.find('\n'); nl != std::string::npos) {
                std::string line = buffer_.substr(0, nl);
                buffer_.erase(0, nl + 1);
                return json::parse(line, nullptr, false);
            }
            pollfd p{fromChild_, POLLIN, 0};
            if (poll(&p, 1, timeoutMs) <= 0) return json::value_t::discarded;
            char chunk[4096];
            const ssize_t n = read(fromChild_, chunk, sizeof chunk);
            if (n <= 0) return json::value_t::discarded;
            buffer_.append(chunk, static_cast<size_t>(n));
        }
    }
    json Call(const json& cmd) {
        Send(cmd);
        return Reply();
    }
    void Kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        int status;
        waitpid(pid_, &status, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    int toChild_ = -1, fromChild_ = -1;
    std::string buffer_;
    bool dead_ = false;
};

/// A value whose every character is checked: "n:<n>:<checksum>".
std::string Stamp(int n) { return "n:" + std::to_string(n) + ":" + std::to_string((n * 2654435761u) ^ 0x5bd1e995u); }
bool StampIsWhole(const std::string& v, int& n) {
    if (v.rfind("n:", 0) != 0) return false;
    const size_t colon = v.find(':', 2);
    if (colon == std::string::npos) return false;
    n = std::atoi(v.substr(2, colon - 2).c_str());
    return v == Stamp(n);
}

int Kills() {
    const char* env = std::getenv("TESSEL_CRASH_KILLS");
    const int n = env ? std::atoi(env) : 20;
    return n > 0 ? n : 20;
}

/// Every saved game in the store reads; returns how many there are.
int CheckSavedGames(engine::IPrefsStore& store, std::string& problem) {
    int games = 0;
    for (const std::string& key : store.Keys()) {
        if (key.rfind("gameProgress_", 0) != 0) continue;
        std::string text;
        if (!store.GetString(key, text)) {
            problem = key + " does not hold a string";
            return -1;
        }
        Tessel::ProgressData data;
        if (!Tessel::ProgressData::FromJson(text, data, problem)) {
            problem = key + ": " + problem;
            return -1;
        }
        ++games;
    }
    return games;
}

TEST(CrashSafety, KilledAtRandomMomentsTheStoreAndTheSavedGamesStaySound) {
    const fs::path dir = fs::temp_directory_path() / ("tessel-crash-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    engine::Rng rng(2026);
    int acknowledged = -1;  // the last stamp the program confirmed written
    int stamp = 0;
    int resumedChecks = 0;
    int placed = 0;  // moves the killed games made: with none, there is no saved game to check
    const int kills = Kills();
    for (int k = 0; k < kills; ++k) {
        {
            Child child(dir, static_cast<uint64_t>(k + 1));
            ASSERT_TRUE(child.ok());
            json r = child.Call({{"cmd", "start"}, {"mode", "Mode_9X9"}});
            ASSERT_TRUE(r.is_object() && r.value("ok", false)) << "kill " << k << ": the program did not start: " << r;
            child.Call({{"cmd", "advance"}, {"seconds", 1.0}});
            const int moves = rng.Range(1, 6);
            for (int m = 0; m < moves; ++m) {
                json d = child.Call({{"cmd", "drag"}, {"slot", rng.Range(0, 3)}, {"row", rng.Range(0, 9)}, {"col", rng.Range(0, 9)}});
                if (d.value("result", "") == "placed") ++placed;
                child.Call({{"cmd", "advance"}, {"seconds", 1.2}});
                json w = child.Call({{"cmd", "prefs.set"}, {"key", "crashStamp"}, {"string", Stamp(++stamp)}});
                if (w.value("ok", false)) acknowledged = stamp;
            }
            // The last command is sent and the program killed while it works on it.
            const int last = rng.Range(0, 3);
            if (last == 0) child.Send({{"cmd", "advance"}, {"seconds", 1.5}});
            else if (last == 1) child.Send({{"cmd", "drag"}, {"slot", rng.Range(0, 3)}, {"row", rng.Range(0, 9)}, {"col", rng.Range(0, 9)}});
            else child.Send({{"cmd", "prefs.set"}, {"key", "crashStamp"}, {"string", Stamp(++stamp)}});
            std::this_thread::sleep_for(std::chrono::microseconds(rng.Range(0, 30000)));
            child.Kill();
        }

        // Nothing was set aside as unreadable.
        for (const auto& e : fs::directory_iterator(dir))
            ASSERT_EQ(e.path().filename().string().find(".corrupt-"), std::string::npos) << "kill " << k << ": " << e.path();

        auto store = engine::OpenSqlitePrefs((dir / "prefs.sqlite3").string());
        std::string value, problem;
        if (store->GetString("crashStamp", value)) {
            int n = 0;
            ASSERT_TRUE(StampIsWhole(value, n)) << "kill " << k << ": torn value \"" << value << "\"";
            EXPECT_GE(n, acknowledged) << "kill " << k << ": a confirmed write was lost";
        }
        ASSERT_GE(CheckSavedGames(*store, problem), 0) << "kill " << k << ": " << problem;
        store.reset();

        // Now and then the saved game is resumed in-process: a sound board with the saved score.
        if (k % 5 == 4) {
            engine::Prefs::Install(engine::MakeMemoryPrefs());
            tessel::app::Host host(tessel::app::HostOptions{.dataDir = dir.string(), .seed = 7});
            ASSERT_TRUE(host.ok()) << host.error();
            tessel::app::Drive drive(host.runtime());
            json saved = json::parse(drive.HandleLine(R"({"cmd":"progress","mode":"Mode_9X9"})"));
            drive.HandleLine(R"({"cmd":"start","mode":"Mode_9X9"})");
            drive.HandleLine(R"({"cmd":"advance","seconds":1.0})");
            json st = json::parse(drive.HandleLine(R"({"cmd":"state"})"))["state"];
            ASSERT_EQ(st["board"].size(), 9u);
            for (const auto& row : st["board"]) {
                ASSERT_EQ(row.size(), 9u);
                for (const auto& cell : row) {
                    // At rest a cell is free (available, not filled) or taken (filled, not available).
                    const bool filled = cell["isFilled"], available = cell["isAvailable"];
                    EXPECT_NE(filled, available) << cell;
                    EXPECT_TRUE(!available || !cell["isBomb"].get<bool>()) << cell;
                    const int m = cell["multiplier"];
                    EXPECT_TRUE(m >= 1 && m <= 6) << cell;
                }
            }
            if (saved["progress"].is_object()) {
                EXPECT_EQ(st["score"], saved["progress"]["score"]);
                ++resumedChecks;
            }
            engine::Prefs::Install(engine::MakeMemoryPrefs());
        }
    }
    std::printf("crash safety: %d kills survived, %d moves placed, %d resumes checked\n", kills, placed, resumedChecks);
    EXPECT_GT(placed, 0) << "the games under test never played a move";
    fs::remove_all(dir);
}

}  // namespace
