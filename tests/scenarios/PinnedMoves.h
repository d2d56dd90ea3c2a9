#pragma once
// The hash of the moves a fixed seed plays, pinned for a few modes and bots. Any change of a
// rule, of the random mapping or of the bots shows here first, on every platform: the desktop's
// simulator test and the WebAssembly build in the browser (cmake/web/PinnedMoves.cpp) check the
// same table. When a change is meant, the new hash is the one to pin.
#include "app/Bot.h"
#include "app/Simulator.h"
#include "core/GameMode.h"

namespace pinned_moves {

struct Case {
    GameMode mode;
    tessel::app::Bot::Kind bot;
    const char* hash;
};

inline constexpr Case kCases[] = {
    {Mode_9X9, tessel::app::Bot::Kind::Greedy, "ef9e5615e135fbc9"},
    {Mode_12X12, tessel::app::Bot::Kind::Greedy, "e5173cd33112d7bc"},
    {Mode_8X8, tessel::app::Bot::Kind::Smart, "1041eb7bd103613f"},
    {MetaGame, tessel::app::Bot::Kind::Random, "9ee99b3027a97543"},
    {Mode_9X9, tessel::app::Bot::Kind::Smart, "0a1d1158fe2f30b3"},
    {Mode_9X9, tessel::app::Bot::Kind::Novice, "6d24137fac1d5fc6"},
    {Mode_6X6, tessel::app::Bot::Kind::Careful, "a3cd388d2408ce18"},
};

/// The run whose moves are hashed: six games of the case's mode and bot from one seed.
inline tessel::app::SimOptions Options(const Case& c) {
    tessel::app::SimOptions o;
    o.games = 6;
    o.mode = c.mode;
    o.bot = c.bot;
    o.seed = 20261225;
    o.acceptRescue = true;
    o.moveCap = 400;
    return o;
}

}  // namespace pinned_moves
