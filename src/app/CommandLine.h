#pragma once
// The command line of the game.
#include <optional>
#include <string>
#include <vector>

namespace tessel::app {

struct CommandLine {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool drive = false;
    std::string screenshot;    ///< write one frame to this PNG file and quit
    double after = 1.0;        ///< seconds of game time before the screenshot
    std::string dataDir;       ///< where the preferences store lives
    std::optional<uint64_t> seed;
    std::string lang;          ///< language code for this run
    std::string mode;          ///< start a game of this mode at once
    int width = 540;
    int height = 960;
    int simulate = 0;          ///< play this many games headless and print a summary (0: off)
    std::string bot = "greedy";  ///< the simulator's bot (Bot::ParseKind)
    int jobs = 1;              ///< worker processes of the simulator
    bool acceptRescue = false; ///< the simulator's bot accepts the rescue offer
    bool throughScene = false; ///< the simulator plays through the real scene instead of the rules alone
    double pace = 0.7;         ///< game seconds one move takes on the rules alone
    std::string gamesFile;     ///< the simulator writes one JSON line per game here (empty: not at all)
    std::optional<std::string> replay;  ///< a replay's code to check and open
};

/// Parses `args` (without the program name); false with a message naming the bad argument.
bool ParseCommandLine(const std::vector<std::string>& args, CommandLine& out, std::string& error);

/// The text printed by --help and after a wrong argument.
std::string Usage();

}  // namespace tessel::app
