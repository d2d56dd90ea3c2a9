// Any lines to the drive protocol of a real headless game: every line gets one JSON reply
// that says ok or names an error, and the session never ends on a bad line.
//
// One game is started once and every input plays on it. An input runs its first line,
// each step of time a frame or two, and a start of a known mode (which rebuilds the whole
// board, as the scenario tests play it) is left out: the fuzzer explores the commands and
// their arguments, not long stretches of play, and so runs many inputs a second.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/Drive.h"
#include "app/Host.h"
#include "services/PushNotification.h"
#include "utils/GameMode.h"

namespace {
std::unique_ptr<tessel::app::Host> gHost;
std::unique_ptr<tessel::app::Drive> gDrive;
constexpr int kLinesPerInput = 1;
constexpr double kLongestStep = 2.0 / 60.0;
// Commands are short; longer inputs are padding the parser has seen (the line bounds have
// tests of their own), so they are passed over rather than parsed at length.
constexpr size_t kLongestInput = 1024;

using nlohmann::json;

/// Reads a reply without building it: its top level must be an object whose "ok" is a
/// boolean, with an "error" beside a false one.
struct ReplyShape : json::json_sax_t {
    int depth = 0;
    bool expectOk = false;
    bool sawOk = false, ok = false, sawError = false, badOk = false;

    bool Value(bool isBool, bool value) {
        if (expectOk) {
            sawOk = true;
            badOk = !isBool;
            ok = value;
        }
        expectOk = false;
        return true;
    }
    bool null() override { return Value(false, false); }
    bool boolean(bool v) override { return Value(true, v); }
    bool number_integer(number_integer_t) override { return Value(false, false); }
    bool number_unsigned(number_unsigned_t) override { return Value(false, false); }
    bool number_float(number_float_t, const string_t&) override { return Value(false, false); }
    bool string(string_t&) override { return Value(false, false); }
    bool binary(binary_t&) override { return Value(false, false); }
    bool start_object(std::size_t) override {
        Value(false, false);
        ++depth;
        return true;
    }
    bool end_object() override {
        --depth;
        return true;
    }
    bool start_array(std::size_t) override {
        Value(false, false);
        ++depth;
        return true;
    }
    bool end_array() override {
        --depth;
        return true;
    }
    bool key(string_t& k) override {
        if (depth == 1) {
            expectOk = k == "ok";
            if (k == "error") sawError = true;
        }
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }
};

bool KnownMode(const std::string& name) {
    GameMode mode;
    return ParseGameMode(name, mode);
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    PushNotification::quiet = true;  // libFuzzer's own lines are the output
    gHost = std::make_unique<tessel::app::Host>(tessel::app::HostOptions{.seed = 1});
    if (!gHost->ok()) std::abort();
    gDrive = std::make_unique<tessel::app::Drive>(gHost->runtime());
    gDrive->HandleLine(R"({"cmd":"prefs.set","key":"tutorialShown","int":1})");
    gDrive->HandleLine(R"({"cmd":"start","mode":"Mode_9X9"})");
    gHost->runtime().Advance(0.5);
    // The game goes before the statics it uses do (handlers registered later run earlier).
    std::atexit([] {
        gDrive.reset();
        gHost.reset();
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > kLongestInput) return 0;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::string line;
    for (int lines = 0; lines < kLinesPerInput && tessel::app::Drive::ReadLine(in, line); ++lines) {
        // Only a line that may hold one of the commands left out is read here as well.
        if (line.find("advance") != std::string::npos || line.find("quit") != std::string::npos ||
            line.find("start") != std::string::npos || line.find("\\u") != std::string::npos) {
            json cmd = json::parse(line, nullptr, false);
            const json name = cmd.is_object() ? cmd.value("cmd", json()) : json();
            if (name == "advance" && cmd.contains("seconds") && cmd["seconds"].is_number() &&
                cmd["seconds"].get<double>() > kLongestStep)
                continue;
            if (name == "quit") continue;
            if (name == "start" && cmd.contains("mode") && cmd["mode"].is_string() && KnownMode(cmd["mode"].get<std::string>()))
                continue;
        }
        const std::string reply = gDrive->HandleLine(line);
        ReplyShape shape;
        if (!json::sax_parse(reply, &shape) || !shape.sawOk || shape.badOk) std::abort();
        if (!shape.ok && !shape.sawError) std::abort();
    }
    return 0;
}
