#pragma once
// The shapes waiting in a match's tray and pocket as a bot sees them, and the one to park.
#include <vector>

#include "app/Bot.h"
#include "rules/Match.h"

namespace tessel::app {

/// Tray slots first, then the pocket, each with its cells and how it now stands.
inline std::vector<Bot::Shape> ShapesOf(const rules::Match& match) {
    std::vector<Bot::Shape> out;
    const std::vector<rules::Held>& tray = match.Tray();
    for (size_t i = 0; i < tray.size(); ++i)
        if (!tray[i].Empty()) out.push_back({static_cast<int>(i), false, match.Entry(tray[i].entry).shape, tray[i].turn});
    const rules::Held& pocket = match.Pocket();
    if (!pocket.Empty()) out.push_back({0, true, match.Entry(pocket.entry).shape, pocket.turn});
    return out;
}

/// The slot of the tray's only shape, or -1 when it holds none or more than one: a lone shape
/// that fits nowhere goes into the free pocket, as the game's hint shows.
inline int LoneSlot(const rules::Match& match) {
    int lone = -1, count = 0;
    for (size_t i = 0; i < match.Tray().size(); ++i)
        if (!match.Tray()[i].Empty()) lone = static_cast<int>(i), ++count;
    return count == 1 ? lone : -1;
}

}  // namespace tessel::app
