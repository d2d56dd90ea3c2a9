// Any lines to the drive protocol of a real headless game: every line gets one JSON reply
// that says ok or names an error, and the session never ends on a bad line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/Drive.h"
#include "app/Host.h"

namespace {
std::unique_ptr<tessel::app::Host> gHost;
std::unique_ptr<tessel::app::Drive> gDrive;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gHost = std::make_unique<tessel::app::Host>(tessel::app::HostOptions{.seed = 1});
    if (!gHost->ok()) std::abort();
    gDrive = std::make_unique<tessel::app::Drive>(gHost->runtime());
    // The game goes before the statics it uses do (handlers registered later run earlier).
    std::atexit([] {
        gDrive.reset();
        gHost.reset();
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::string line;
    while (std::getline(in, line)) {
        // Long waits are legal but make a fuzzer crawl: keep each step short.
        nlohmann::json cmd = nlohmann::json::parse(line, nullptr, false);
        if (cmd.is_object() && cmd.value("cmd", nlohmann::json()) == "advance" && cmd.contains("seconds") &&
            cmd["seconds"].is_number() && cmd["seconds"].get<double>() > 0.5)
            continue;
        if (cmd.is_object() && cmd.value("cmd", nlohmann::json()) == "quit") continue;
        const std::string reply = gDrive->HandleLine(line);
        nlohmann::json r = nlohmann::json::parse(reply, nullptr, false);
        if (!r.is_object() || !r.contains("ok") || !r["ok"].is_boolean()) std::abort();
        if (!r["ok"].get<bool>() && !r.contains("error")) std::abort();
    }
    return 0;
}
