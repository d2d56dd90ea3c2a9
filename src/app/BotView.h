#pragma once
// The bot's view of a game played through the drive protocol: the board and the waiting
// shapes read from a "state" reply, and the button a player would press on whatever covers
// the game. Programs that drive `tessel --drive` from outside (benchmarks, tests) share it.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Bot.h"

namespace tessel::app {

/// The board of a "state" reply's members "board" and "subGridSize".
rules::Board BoardFromState(const nlohmann::json& state);
/// The shapes waiting in the tray and the pocket of a "state" reply (blocks as offsets from
/// the first block).
std::vector<Bot::Shape> ShapesFromState(const nlohmann::json& state);
/// Of the active objects an "objects" reply lists, the button that answers what covers the
/// game as a player would (a card, a reward, a prompt, the rescue offer); none when nothing
/// answerable shows. Never the back key: over the game it opens the pause screen.
std::optional<std::string> AnswerToCover(const nlohmann::json& objectsReply);

}  // namespace tessel::app
