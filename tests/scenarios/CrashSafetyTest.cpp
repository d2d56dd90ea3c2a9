// The program killed at random moments while it plays never loses a confirmed move and never
// damages what it stored. A bot plays legal moves of Mode_9X9 through `tessel --drive`, choosing
// each from the state the game reports; a move is confirmed once 1.05 s of game time has run
// after it (its save is due at 1 s). After every kill the next start must resume a board that
// holds every confirmed move: the board the game reported after the last confirmed move, or the
// board a move still under way at the kill makes. The store opens, every saved game reads, a
// stamped value is never torn, and the child's standard error carries no sanitizer report.
// TESSEL_CRASH_KILLS sets the number of kills (20 by default; the long form is 1000).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Bot.h"
#include "app/BotView.h"
#include "rules/Place.h"
#include "core/ProgressData.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "scenarios/GameProcess.h"

namespace fs = std::filesystem;
using nlohmann::json;
using tessel::app::Bot;

namespace {

constexpr double kConfirmed = 1.05;  // game seconds after a move by which it must be stored
const char* const kMode = "Mode_9X9";

/// The board row by row, one character a cell: '.' free, '#' a block, 'B' a bomb.
using Cells = std::string;

Cells CellsOf(const json& state) {
    Cells out;
    for (const json& row : state["board"])
        for (const json& cell : row) out += cell.value("isBomb", false) ? 'B' : cell.value("isAvailable", true) ? '.' : '#';
    return out;
}

/// The board `move` makes of `before`: its blocks put down, then the lines it completes cleared.
Cells After(const Cells& before, const tessel::rules::Board& board, const Bot::Move& move) {
    namespace rules = tessel::rules;
    Cells out = before;
    const int n = board.Size();
    auto mark = [&](const rules::Bits& cells, char as) {
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < n; ++c)
                if (cells.Test(rules::Bits::Index(r, c))) out[static_cast<size_t>(r * n + c)] = as;
    };
    mark(move.landing, '#');
    const rules::Lines lines = rules::CompletedLines(board, move.landing);
    for (int id : lines.rows) mark(board.geometry->rows[static_cast<size_t>(id)], '.');
    for (int id : lines.columns) mark(board.geometry->columns[static_cast<size_t>(id)], '.');
    for (int id : lines.grids) mark(board.geometry->grids[static_cast<size_t>(id)], '.');
    return out;
}

/// A board the resumed game may show. `newBomb`: a move's own bomb may have come with it,
/// on a cell the move left free.
struct Candidate {
    Cells cells;
    bool newBomb = false;
    bool Matches(const Cells& resumed) const {
        if (resumed.size() != cells.size()) return false;
        int bombs = 0;
        for (size_t i = 0; i < cells.size(); ++i) {
            if (resumed[i] == cells[i]) continue;
            if (!newBomb || cells[i] != '.' || resumed[i] != 'B' || ++bombs > 1) return false;
        }
        return true;
    }
};

std::string Show(const Cells& c) {
    std::string out;
    for (size_t i = 0; i < c.size(); i += 9) out += "\n  " + c.substr(i, 9);
    return out;
}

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

/// A sanitizer's report, or a crash message, in what a child wrote on standard error.
bool HasSanitizerReport(const std::string& errors) {
    for (const char* mark : {"Sanitizer", "runtime error:", "Segmentation fault", "terminate called"})
        if (errors.find(mark) != std::string::npos) return true;
    return false;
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

/// One driven game process and what the test knows of its game.
struct Player {
    explicit Player(process_test::GameProcess& c) : child(c) {}
    process_test::GameProcess& child;
    Bot bot{Bot::Kind::Greedy, 1};
    json state;
    Cells confirmed;  // the board as stored after the last confirmed move

    void Read() { state = child.Call({{"cmd", "state"}}).value("state", json::object()); }

    /// A game about to end (no shape fits, or a bomb one or two moves from going off) would
    /// delete its saved game at a moment the test cannot see: such a game is set aside and a
    /// new one started, so every kill meets a game that is still on.
    std::optional<Bot::Move> NextMove() {
        for (int attempt = 0; attempt < 3; ++attempt) {
            Read();
            bool danger = !state.contains("board") || state["board"].empty();
            if (!danger)
                for (const json& row : state["board"])
                    for (const json& cell : row)
                        if (cell.value("isBomb", false) && cell.value("remainingCounter", 0) <= 2) danger = true;
            std::optional<Bot::Move> move;
            if (!danger) move = bot.Choose(tessel::app::BoardFromState(state), tessel::app::ShapesFromState(state), {});
            if (move) return move;
            NewGame();
        }
        return std::nullopt;
    }
    void NewGame() {
        child.Call({{"cmd", "prefs.delete"}, {"key", std::string("gameProgress_") + kMode}});
        child.Call({{"cmd", "start"}, {"mode", kMode}});
        child.Call({{"cmd", "advance"}, {"seconds", 0.2}});
        Read();
        confirmed = CellsOf(state);
    }
    static json Drag(const Bot::Move& move) {
        json drag{{"cmd", "drag"}, {"row", move.firstRow}, {"col", move.firstColumn}};
        if (move.pocket) drag["slot"] = "pocket";
        else drag["slot"] = move.slot;
        return drag;
    }
    /// What the board will be once `move` is played on the state last read.
    Cells Predict(const Bot::Move& move) const { return After(CellsOf(state), tessel::app::BoardFromState(state), move); }
};

TEST(CrashSafety, KilledAtRandomMomentsEveryConfirmedMoveIsResumed) {
    const fs::path dir = fs::temp_directory_path() / ("tessel-crash-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    engine::Rng rng(2026);
    int acknowledged = -1;  // the last stamp the program confirmed written
    int stamp = 0;
    int placed = 0, resumesChecked = 0;
    std::vector<Candidate> expected{{}};  // boards the next start may resume
    const int kills = Kills();
    const std::string errors = dir.string() + ".stderr";  // what the child says, kept to be read
    for (int k = 0; k <= kills; ++k) {
        process_test::GameProcess child({"--drive", "--data-dir", dir.string(), "--seed", std::to_string(k + 1)}, errors);
        ASSERT_TRUE(child.ok());
        Player player{child};
        if (k == 0) {
            child.Call({{"cmd", "prefs.set"}, {"key", "tutorialShown"}, {"int", 1}});
            // A far level, so its target is out of reach: no level card ends a game.
            child.Call({{"cmd", "prefs.set"}, {"key", std::string("currentLevel_") + kMode}, {"int", 1000}});
        }
        json r = child.Call({{"cmd", "start"}, {"mode", kMode}});
        ASSERT_TRUE(r.is_object() && r.value("ok", false)) << "round " << k << ": the program did not start: " << r << process_test::ReadFile(errors);
        child.Call({{"cmd", "advance"}, {"seconds", 0.2}});
        player.Read();
        const Cells resumed = CellsOf(player.state);
        if (k > 0) {
            bool matched = false;
            for (const Candidate& c : expected) matched = matched || c.Matches(resumed);
            std::string wanted;
            for (const Candidate& c : expected) wanted += Show(c.cells) + (c.newBomb ? "\n  (or with its new bomb)\n" : "\n");
            ASSERT_TRUE(matched) << "kill " << k - 1 << ": the resumed board lost a confirmed move:" << Show(resumed)
                                 << "\nwanted one of:" << wanted;
            if (resumed.find_first_not_of('.') != std::string::npos) ++resumesChecked;
        }
        player.confirmed = resumed;
        if (k == kills) {
            child.Send({{"cmd", "quit"}});
            EXPECT_EQ(child.Wait(), 0) << process_test::ReadFile(errors);
            EXPECT_FALSE(HasSanitizerReport(process_test::ReadFile(errors))) << process_test::ReadFile(errors);
            break;
        }

        const int moves = rng.Range(1, 6);
        for (int m = 0; m < moves; ++m) {
            const std::optional<Bot::Move> move = player.NextMove();
            ASSERT_TRUE(move) << "round " << k << ": no game to play";
            const Cells predicted = player.Predict(*move);
            const json d = child.Call(Player::Drag(*move));
            child.Call({{"cmd", "advance"}, {"seconds", 1.2}});
            player.Read();
            if (d.value("result", "") == "placed") {
                ++placed;
                // The prediction is what a kill under way is checked against: it must agree
                // with the game whenever the game can be asked.
                EXPECT_TRUE((Candidate{predicted, true}.Matches(CellsOf(player.state))))
                    << "round " << k << ": the game made" << Show(CellsOf(player.state)) << "\nof the move predicted as" << Show(predicted);
            } else if (auto answer = tessel::app::AnswerToCover(child.Call({{"cmd", "objects"}}))) {
                child.Call({{"cmd", "tap"}, {"object", *answer}});
                child.Call({{"cmd", "advance"}, {"seconds", 0.5}});
                player.Read();
            }
            player.confirmed = CellsOf(player.state);
            json w = child.Call({{"cmd", "prefs.set"}, {"key", "crashStamp"}, {"string", Stamp(++stamp)}});
            if (w.value("ok", false)) acknowledged = stamp;
        }

        // The kill comes while the program works: on a stretch of play, on a move and the
        // time after it, or just after a move had a little less or a little more than
        // the time its save needs.
        expected = {{player.confirmed, false}};
        const int last = rng.Range(0, 3);
        if (last == 0) {
            child.Send({{"cmd", "advance"}, {"seconds", 1.5}});
        } else if (const std::optional<Bot::Move> move = player.NextMove()) {
            expected = {{player.confirmed, false}, {player.Predict(*move), true}};
            if (last == 1) {
                child.Send(Player::Drag(*move));
                child.Send({{"cmd", "advance"}, {"seconds", 1.5}});
            } else if (child.Call(Player::Drag(*move)).value("result", "") == "placed") {
                ++placed;
                const double seconds = 0.9 + 0.4 * rng.Range(0, 1001) / 1000.0;
                child.Call({{"cmd", "advance"}, {"seconds", seconds}});
                if (seconds >= kConfirmed) expected.erase(expected.begin());
                child.Send({{"cmd", "prefs.set"}, {"key", "crashStamp"}, {"string", Stamp(++stamp)}});
            } else {
                expected.pop_back();
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(rng.Range(0, 30000)));
        child.Kill();
        ASSERT_FALSE(HasSanitizerReport(process_test::ReadFile(errors))) << "round " << k << ":\n" << process_test::ReadFile(errors);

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
    }
    std::printf("crash safety: %d kills, %d moves placed, %d resumes checked\n", kills, placed, resumesChecked);
    EXPECT_GE(placed, kills) << "the games under test played too few moves";
    fs::remove_all(dir);
    fs::remove(errors);
}

}  // namespace
