#pragma once
// The drive protocol: one JSON command a line in, one JSON reply a line out, against the real
// Main scene headless with the manual clock. Designers, tests and bug reports replay games
// with it, so its vocabulary is stable. Each drive owns its commands: every part of the game
// adds its commands and its members of "state" to the drive being built, so two drives (a
// test's, the fuzzer's, the page's) never share a command or reach one that outlived its drive.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class Runtime;
class GameObject;
struct Vector3;
}  // namespace engine

namespace tessel::app {

class Drive {
public:
    /// A command's handler: reads its arguments from `cmd`, fills `reply` (which already says
    /// "ok": true); returns false with `error` set when the command cannot be carried out.
    using Handler = std::function<bool(const nlohmann::json& cmd, nlohmann::json& reply, std::string& error)>;
    /// Adds one member to the answer of "state".
    using StateProvider = std::function<void(nlohmann::json& state)>;

    explicit Drive(engine::Runtime& runtime);
    // Its commands hold the drive's address.
    Drive(const Drive&) = delete;
    Drive& operator=(const Drive&) = delete;

    /// Handles one line; returns the reply line (without the newline).
    std::string HandleLine(const std::string& line);
    /// True once "quit" was handled.
    bool quit() const { return quit_; }

    /// The game this drive plays.
    engine::Runtime& runtime() const { return runtime_; }

    /// Adds a command to this drive (a later one of the same name replaces it).
    void AddCommand(const std::string& name, Handler handler);
    /// Adds a member to this drive's answer of "state" (a later one of the same name replaces it).
    void AddState(const std::string& member, StateProvider provider);

    /// A world point → window pixels (origin top-left), through the main camera.
    static bool WorldToWindow(engine::Runtime& rt, const engine::Vector3& world, float& wx, float& wy);
    /// Canvas layout units (origin top-left) → window pixels.
    static bool CanvasToWindow(engine::Runtime& rt, float x, float y, float& wx, float& wy);
    /// The same in the running runtime.
    static bool CanvasToWindow(float x, float y, float& wx, float& wy);
    /// The window pixel at the centre of an object's box (or its position).
    static bool ObjectCentre(engine::Runtime& rt, const engine::GameObject* go, float& wx, float& wy);
    /// The same in the running runtime.
    static bool ObjectCentre(const engine::GameObject* go, float& wx, float& wy);
    /// Presses and releases at a window point, a frame apart.
    static void TapAt(engine::Runtime& rt, float wx, float wy);

    /// The longest command line read, and the deepest nesting of arrays and objects parsed:
    /// anything beyond gets an error reply, so no line can make the session run out of memory.
    static constexpr size_t kMaxLineBytes = size_t{1} << 20;
    static constexpr int kMaxDepth = 256;
    /// The seed of a driven run that names none: a replay without one still repeats.
    static constexpr uint64_t kDefaultSeed = 1;

    /// Parses one line into a command object; false with an error naming the problem.
    static bool Parse(const std::string& line, nlohmann::json& cmd, std::string& error);
    /// Reads the next line (without its newline) into `line`; false at the end of input. Of a
    /// line longer than kMaxLineBytes only kMaxLineBytes + 1 bytes are kept and the rest is
    /// skipped, so it still gets its reply (an error) without being held in memory. With `fd`,
    /// the descriptor behind `in`, a quit signal also ends a line still coming (false: a half
    /// line is no command).
    static bool ReadLine(std::istream& in, std::string& line, int fd = -1);

private:
    void AddBuiltins();

    engine::Runtime& runtime_;
    std::map<std::string, Handler> commands_;
    /// In the order added.
    std::vector<std::pair<std::string, StateProvider>> states_;
    bool quit_ = false;
};

/// Adds every part of the game's commands to `drive` (each part keeps its own in its file).
void AddGameCommands(Drive& drive);

/// Runs the drive loop on standard input and output until "quit" or the end of input.
int RunDrive(engine::Runtime& runtime);

}  // namespace tessel::app
