/*
 * Starts game modes, places blocks by script and reports the running session. "start" and "place"
 * check their input in full before they touch the game, and fill the error text on refusal. The
 * state members look the session up afresh at every query through Existing(), so they follow
 * whichever game is there and leave their key out when the object they read is missing. "start"
 * also steps the runtime once if an old board has to be cleared.
 */
#include "app/DriveCore.h"

#include "app/Drive.h"
#include "core/Block.h"
#include "core/Bomb.h"
#include "core/GamePlay.h"
#include "core/GamePlayUI.h"
#include "core/ScoreManager.h"
#include "core/ScriptedPlacement.h"
#include "engine/Runtime.h"
#include "mechanics/CubesPanel.h"
#include "profile/ThemeManager.h"
#include "ui/UIController.h"
#include "ui/UIExtentions.h"

namespace tessel::app {

using nlohmann::json;
using Tessel::Block;
using Tessel::GamePlay;
using Tessel::GamePlayUI;
using Tessel::ScoreManager;

namespace {

GamePlayUI* Session() { return GamePlayUI::Existing(); }

// Null when there is no game screen or the screen has no score manager; the score members of the
// state are then left out.
ScoreManager* Score() {
    GamePlayUI* ui = Session();
    return ui ? ui->scoreManager.get() : nullptr;
}

// Rows may be present yet hold nothing but null cells, so this looks for a live cell instead of
// testing whether allRows is empty.
bool HasBoard() {
    GamePlay* gp = GamePlay::Existing();
    if (!gp) return false;
    for (const auto& row : gp->allRows)
        for (const auto& cell : row)
            if (cell) return true;
    return false;
}

// "remainingCounter" appears just for bomb cells, and is 0 when the cell is marked as a bomb but
// has no bomb object.
json CellState(const Block& b) {
    json c = {{"isFilled", b.isFilled},       {"isAvailable", b.isAvailable}, {"isBomb", b.isBomb},
              {"isHole", b.isHole},           {"multiplier", b.multiplier},   {"assignedSpriteTag", b.assignedSpriteTag}};
    if (b.isBomb) c["remainingCounter"] = b.thisBomb ? b.thisBomb->remainingCounter : 0;
    return c;
}

// The mode and the game screen are both checked before anything changes, so a refused command
// leaves the running game as it was. The order after that matters: clear the old board, step once,
// hide the home screen, show the game screen, then start the mode.
bool StartMode(engine::Runtime& rt, const json& cmd, std::string& error) {
    auto it = cmd.find("mode");
    if (it == cmd.end() || !it->is_string()) {
        error = "\"mode\" must be a string (Tutorial, Mode_6X6, Mode_8X8, Mode_9X9, Mode_12X12 or MetaGame)";
        return false;
    }
    GameMode mode;
    if (!ParseGameMode(it->get<std::string>(), mode)) {
        error = "unknown mode \"" + it->get<std::string>() + "\" (Tutorial, Mode_6X6, Mode_8X8, Mode_9X9, Mode_12X12 or MetaGame)";
        return false;
    }
    GamePlayUI* ui = Session();
    if (!ui) {
        error = "the scene has no game screen";
        return false;
    }
    // As the screen controller does on the way back home: the running game is cleared first.
    if (HasBoard()) {
        ui->ResetGame();
        rt.Step(1);  // the old cells go
    }
    // The game comes to the front as the home screen's buttons bring it, so that presses and
    // drags reach it; the tutorial is not put first.
    if (Tessel::UIController* screens = Tessel::UIController::Existing())
        if (screens->homeScreen) Tessel::UIExtentions::Deactivate(screens->homeScreen.get());
    Tessel::UIExtentions::Activate(ui->gameObject());
    ui->StartGamePlay(mode);
    return true;
}

// Stops at the first bad pair, with the earlier pairs already in `cells`, so the caller must drop
// the list on failure. An empty list is refused; duplicates are passed on as they are.
bool ReadCells(const json& cmd, std::vector<Tessel::XYstruct>& cells, std::string& error) {
    auto it = cmd.find("cells");
    if (it == cmd.end() || !it->is_array() || it->empty()) {
        error = "\"cells\" must be a list of [row, column] pairs";
        return false;
    }
    for (const json& pair : *it) {
        if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number_integer() || !pair[1].is_number_integer()) {
            error = "each cell must be [row, column] with two whole numbers";
            return false;
        }
        const int64_t r = pair[0].get<int64_t>(), c = pair[1].get<int64_t>();
        // A coarse bound that makes the casts to int below lossless; the real board size is not
        // looked at here. For example [3, 1001] is refused at this point, while [3, 1000] goes on
        // to the placement, whatever the board's size.
        if (r < 0 || c < 0 || r > 1000 || c > 1000) {
            error = "cell [" + std::to_string(r) + ", " + std::to_string(c) + "] is not on the board";
            return false;
        }
        cells.emplace_back(static_cast<int>(r), static_cast<int>(c));
    }
    return true;
}

// Accepts a tag that is non-empty, free of the save format's separators and known to the current
// theme. `tag` is already overwritten when one of the later checks fails, so its value counts only
// on success.
bool ReadTag(const json& cmd, std::string& tag, std::string& error) {
    auto it = cmd.find("tag");
    if (it == cmd.end() || !it->is_string() || it->get<std::string>().empty()) {
        error = "\"tag\" must name a block sprite tag (for example \"BlockRed\")";
        return false;
    }
    tag = it->get<std::string>();
    // A saved board splits cells at "," and a cell's state from its tag at "-".
    if (tag.find_first_of(",-") != std::string::npos) {
        error = "sprite tags never contain \"-\" or \",\" (a saved game could not be read back): \"" + tag + "\"";
        return false;
    }
    Tessel::ThemeManager* themes = Tessel::ThemeManager::Existing();
    auto theme = themes ? themes->GetCurrentTheme() : nullptr;
    // With no theme manager or no current theme there is nothing to compare with, and the tag
    // passes unchecked.
    if (theme && !theme->FindSprite(tag)) {
        std::string known;
        // rfind with position 0 tests for the prefix "Block". The separator is added before every
        // name but the first, so BlockRed and BlockBlue give "BlockRed, BlockBlue".
        for (const auto& t : theme->spriteTags)
            if (t.tagName.rfind("Block", 0) == 0) known += (known.empty() ? "" : ", ") + t.tagName;
        error = "the theme has no sprite tag \"" + tag + "\" (block tags: " + known + ")";
        return false;
    }
    return true;
}

// The tag is read before the cells, so if both are bad the error names the tag. The reply is
// filled only after the placement succeeds, which keeps a failed command from carrying half a
// result.
bool PlaceBlocks(const json& cmd, json& reply, std::string& error) {
    std::string tag;
    std::vector<Tessel::XYstruct> cells;
    if (!ReadTag(cmd, tag, error) || !ReadCells(cmd, cells, error)) return false;
    Tessel::ScriptedPlacement::Result result;
    if (!Tessel::ScriptedPlacement::Place(cells, tag, result, error)) return false;
    reply["rows"] = result.rows;
    reply["columns"] = result.columns;
    reply["grids"] = result.grids;
    reply["linesCompleted"] = result.linesCompleted;
    return true;
}

}  // namespace

void AddCoreCommands(Drive& drive) {
    // A pointer is taken so that the lambda can copy it: the command runs after this function has
    // returned. The runtime must therefore outlive the command.
    engine::Runtime* rt = &drive.runtime();
    drive.AddCommand("start", [rt](const json& c, json&, std::string& e) { return StartMode(*rt, c, e); });
    drive.AddCommand("place", PlaceBlocks);
    drive.AddState("mode", [](json& st) {
        if (GamePlayUI* ui = Session()) st["mode"] = GameModeName(ui->currentGameMode);
    });
    drive.AddState("boardSize", [](json& st) {
        if (GamePlayUI* ui = Session()) st["boardSize"] = ui->GetBoardSize();
    });
    drive.AddState("subGridSize", [](json& st) {
        if (GamePlayUI* ui = Session()) st["subGridSize"] = ui->GetSubGridSize();
    });
    drive.AddState("score", [](json& st) {
        if (ScoreManager* s = Score()) st["score"] = s->GetScore();
    });
    drive.AddState("shownScore", [](json& st) {
        if (ScoreManager* s = Score()) st["shownScore"] = s->oldScore;
    });
    drive.AddState("stepMultiplier", [](json& st) {
        if (ScoreManager* s = Score()) st["stepMultiplier"] = s->stepMultiplier;
    });
    drive.AddState("comboMultiplier", [](json& st) {
        if (ScoreManager* s = Score()) st["comboMultiplier"] = s->comboMultiplier;
    });
    drive.AddState("totalLinesCompleted", [](json& st) {
        if (GamePlayUI* ui = Session()) st["totalLinesCompleted"] = ui->totalLinesCompleted;
    });
    // No game leaves "board" out, while a game without cells gives an empty list. Null cells and
    // rows without cells are skipped, so list positions match board coordinates only on a board
    // without gaps: a row of null, A, B goes out as A, B, with A at index 0.
    drive.AddState("board", [](json& st) {
        GamePlay* gp = GamePlay::Existing();
        if (!gp) return;
        json rows = json::array();
        for (const auto& row : gp->allRows) {
            json cells = json::array();
            for (const auto& cell : row)
                if (cell) cells.push_back(CellState(*cell));
            if (!cells.empty()) rows.push_back(std::move(cells));
        }
        st["board"] = std::move(rows);
    });
    // The panel is optional as well as the score manager; without either the member is left out.
    drive.AddState("cubesMax", [](json& st) {
        ScoreManager* s = Score();
        if (s && s->cubesPanel) st["cubesMax"] = s->cubesPanel->GetMaxMulti();
    });
}

}  // namespace tessel::app
