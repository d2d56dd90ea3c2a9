#pragma once
// What the balance figures need of every simulated game beyond the summary: the lines the
// game-over reward pays for, the colours of the trays, the timer after each move. Carried
// from worker processes with the rest of a game's result, counted into the summary, and
// written one JSON line per game for tools that plot them.
#include <cstdio>
#include <istream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/SimTypes.h"

namespace tessel::app::SimGames {

/// The fields below as text on one line, after the ones the simulator sends itself.
std::string Encode(const SimGameResult& r);
/// Reads back what `Encode` wrote; false when the text is not of that form.
bool Decode(std::istream& in, SimGameResult& r);

/// Adds to the summary: the games that completed a level, the trays shown and those of one
/// colour, and the lines the game-over reward pays for (median and mean).
void Summarize(const std::vector<SimGameResult>& results, nlohmann::json& summary);

/// One game as a JSON object: its index and seed in the run, and everything it measured.
nlohmann::json Line(const SimOptions& options, int index, const SimGameResult& r);

/// Writes one `Line` per game, in game order; false with `error` when the file cannot be written.
bool Write(std::FILE* file, const SimOptions& options, const std::vector<SimGameResult>& results, std::string& error);

}  // namespace tessel::app::SimGames
