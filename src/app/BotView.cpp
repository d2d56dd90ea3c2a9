/*
 * Turns the JSON replies of a driven game into what the bot works on. BoardFromState and
 * ShapesFromState read the same "state" reply, one giving the board and the other the waiting
 * shapes that Bot::Choose takes with it, while AnswerToCover works on an "objects" reply and names
 * the button to tap. The functions keep nothing between calls.
 */
#include "app/BotView.h"

#include <algorithm>

namespace tessel::app {

using nlohmann::json;

rules::Board BoardFromState(const json& state) {
    const json& rows = state["board"];
    // The side length comes from the number of rows and is held to what Board can store; rows or
    // cells beyond it are ignored, and cells missing from a short row stay as the constructor left
    // them.
    const int n = std::clamp(static_cast<int>(rows.size()), 1, rules::kMaxBoardSize);
    rules::Board b(rules::Geometry::Of(n, std::max(1, state.value("subGridSize", 3))));
    for (int r = 0; r < n && r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < n && c < static_cast<int>(rows[static_cast<size_t>(r)].size()); ++c) {
            const json& cell = rows[static_cast<size_t>(r)][static_cast<size_t>(c)];
            const int i = rules::Bits::Index(r, c);
            // A hole is never also marked as filled, even if the reply calls it unavailable,
            // because the bot counts filled cells against a board.
            if (cell.value("isHole", false)) b.MakeHole(r, c);
            else if (!cell.value("isAvailable", true)) b.filled.Set(i);
            if (cell.value("isBomb", false)) b.bombs.Set(i);
            // Clamped before the cast, since a value such as 257 would otherwise wrap to 1 in a
            // byte.
            b.multiplier[static_cast<size_t>(i)] = static_cast<uint8_t>(std::clamp(cell.value("multiplier", 1), 0, 6));
        }
    return b;
}

std::vector<Bot::Shape> ShapesFromState(const json& state) {
    std::vector<Bot::Shape> shapes;
    auto add = [&](const json& s, int slot, bool pocket) {
        if (!s.is_object() || !s.contains("blocks")) return;
        std::vector<std::pair<int, int>> cells;
        for (const json& b : s["blocks"]) cells.emplace_back(b[0].get<int>(), b[1].get<int>());
        std::string error;
        // Shapes that FromCells rejects are left out. Turn 0 means the blocks are taken exactly as
        // the reply gives them.
        if (auto shape = rules::Shape::FromCells(cells, error)) shapes.push_back({slot, pocket, *shape, 0});
    };
    const json& tray = state["tray"];
    // The slot is the index in the tray, empty places included: with shapes only at 0 and 2, the
    // results carry slots 0 and 2, not 0 and 1.
    for (size_t i = 0; i < tray.size(); ++i) add(tray[i], static_cast<int>(i), false);
    if (state.contains("pocket")) add(state["pocket"], 0, true);
    return shapes;
}

std::optional<std::string> AnswerToCover(const json& objectsReply) {
    static const char* const kAnswers[] = {"BtnContinue", "BtnClose",      "BtnNoThanks",   "BtnNotNow",
                                           "BtnLater",    "BtnMessageClose", "BtnRescueClose", "BtnCloseAdvert",
                                           "BtnResume",   "BtnReplay"};
    const json names = objectsReply.value("objects", json::array());
    // The order of kAnswers decides, not the order of the reply: if both BtnReplay and BtnClose
    // are listed, BtnClose is returned.
    for (const char* answer : kAnswers)
        if (std::find(names.begin(), names.end(), answer) != names.end()) return std::string(answer);
    return std::nullopt;
}

}  // namespace tessel::app
