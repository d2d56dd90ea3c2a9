/*
 * Carries each game's extra measurements from a worker to the parent as text, then turns the
 * collected results into summary figures and JSON lines. The simulator's own encoder appends the
 * text from here to its line, and its decoder hands over the same stream once its own fields are
 * read, so both sides must keep one field order. Summary and file output work later, on the
 * complete result list, where a game's position is its index.
 */
#include "app/SimGames.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <sstream>

namespace tessel::app::SimGames {

std::string Encode(const SimGameResult& r) {
    std::ostringstream s;
    s << r.lastLevelLines << ' ' << r.lastLevelRescueLines << ' ' << r.sceneSeconds << ' ' << r.trays << ' ' << r.oneColourTrays << ' ';
    // An empty list still needs a token, or the last read in `Decode` would find nothing and fail;
    // times 42, 40 become "42,40".
    if (r.timeLeft.empty()) s << '-';
    for (size_t i = 0; i < r.timeLeft.size(); ++i) s << (i ? "," : "") << r.timeLeft[i];
    return s.str();
}

// On false, `r` may be partly filled, so the caller must drop it, as the worker loop does.
bool Decode(std::istream& in, SimGameResult& r) {
    std::string times;
    if (!(in >> r.lastLevelLines >> r.lastLevelRescueLines >> r.sceneSeconds >> r.trays >> r.oneColourTrays >> times)) return false;
    r.timeLeft.clear();
    if (times == "-") return true;
    std::istringstream t(times);
    for (std::string item; std::getline(t, item, ',');) {
        char* end = nullptr;
        const long v = std::strtol(item.c_str(), &end, 10);
        // The empty check is needed because `strtol` stops at once on "", where `*end` is already
        // the terminator; "12x" is caught by `*end`.
        if (item.empty() || *end != '\0') return false;
        r.timeLeft.push_back(static_cast<int>(v));
    }
    return true;
}

void Summarize(const std::vector<SimGameResult>& results, nlohmann::json& summary) {
    int reached = 0, trays = 0, oneColour = 0;
    std::vector<int> paid;
    double sceneSeconds = 0;
    int moves = 0;
    for (const SimGameResult& r : results) {
        sceneSeconds += r.sceneSeconds;
        moves += r.moves;
        reached += r.levelsCompleted >= 1 ? 1 : 0;
        trays += r.trays;
        oneColour += r.oneColourTrays;
        paid.push_back(r.lastLevelLines);
    }
    std::sort(paid.begin(), paid.end());
    double sum = 0;
    for (int x : paid) sum += x;
    // The median as the rest of the summary takes it: the middle game, rounding up between two.
    const int median = paid.empty() ? 0 : paid[static_cast<size_t>(std::floor(0.5 * static_cast<double>(paid.size() - 1) + 0.5))];
    summary["gamesCompletingALevel"] = reached;
    summary["trays"] = {{"shown", trays}, {"oneColour", oneColour}};
    // Through the scene, the game time a move takes when the player needs none to think: the
    // drag, the tray closing up or sliding in, the checks after a move, the lines' clearing.
    if (sceneSeconds > 0 && moves > 0) summary["sceneSecondsPerMove"] = std::round(sceneSeconds / moves * 1000) / 1000;
    summary["lastLevelLines"] = {{"median", median},
                                 {"mean", paid.empty() ? 0.0 : std::round(sum / static_cast<double>(paid.size()) * 100) / 100}};
}

nlohmann::json Line(const SimOptions& options, int index, const SimGameResult& r) {
    return {{"game", index},
            {"seed", GameSeed(options.seed, index)},
            {"moves", r.moves},
            {"score", r.score},
            {"levelsCompleted", r.levelsCompleted},
            {"lines", r.lines},
            {"lastLevelLines", r.lastLevelLines},
            {"lastLevelRescueLines", r.lastLevelRescueLines},
            {"rescues", r.rescues},
            {"pocketed", r.pocketed},
            {"end", r.end},
            {"trays", r.trays},
            {"oneColourTrays", r.oneColourTrays},
            {"timeLeft", r.timeLeft}};
}

bool Write(std::FILE* file, const SimOptions& options, const std::vector<SimGameResult>& results, std::string& error) {
    for (size_t i = 0; i < results.size(); ++i) {
        const std::string line = Line(options, static_cast<int>(i), results[i]).dump() + "\n";
        if (std::fwrite(line.data(), 1, line.size(), file) != line.size()) {
            error = std::strerror(errno);
            return false;
        }
    }
    // Writes are buffered, so a full disk may only show up here.
    if (std::fflush(file) != 0) {
        error = std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace tessel::app::SimGames
