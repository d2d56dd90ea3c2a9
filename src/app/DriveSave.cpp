/*
 * Reports a stored unfinished game and the live board's bombs and timer. The "progress" command
 * reads the store directly, so it needs no game on screen, and hands back the stored text, its
 * JSON form and the game's own verdict on it. The two state members look at the live objects
 * instead, and leave their key out when those objects are absent.
 */
#include "app/DriveSave.h"

#include "app/Drive.h"
#include "core/Block.h"
#include "core/Bomb.h"
#include "core/GamePlay.h"
#include "core/GamePlayUI.h"
#include "core/ProgressData.h"
#include "core/TimeModeProgresssBar.h"
#include "engine/Prefs.h"
#include "profile/ProfileManager.h"
#include "utils/GameMode.h"

namespace tessel::app {

using nlohmann::json;

namespace {

const char* kModes = "Tutorial, Mode_6X6, Mode_8X8, Mode_9X9, Mode_12X12 or MetaGame";

/// {"cmd":"progress","mode":"Mode_9X9"} → "exists", "text" (the stored text as it stands) and
/// "progress" (that text as JSON, or null when there is none or it cannot be read, with
/// "problem" saying why the game would not resume it).
bool Progress(const json& cmd, json& reply, std::string& error) {
    auto it = cmd.find("mode");
    GameMode mode;
    // The order of the tests matters: the text is read only once it is known to be a string, and
    // `mode` has no value until ParseGameMode succeeds.
    if (it == cmd.end() || !it->is_string() || !ParseGameMode(it->get<std::string>(), mode)) {
        error = std::string("\"mode\" must name a mode (") + kModes + ")";
        return false;
    }
    const std::string key = Tessel::ProfileManager::GameProgressKey(mode);
    reply["key"] = key;
    reply["exists"] = engine::Prefs::HasKey(key);
    reply["progress"] = nullptr;
    if (!engine::Prefs::HasKey(key)) return true;
    const std::string text = engine::Prefs::GetString(key);
    reply["text"] = text;
    // With exceptions turned off, bad text gives a discarded value and "progress" keeps its null.
    json parsed = json::parse(text, nullptr, false);
    if (!parsed.is_discarded()) reply["progress"] = std::move(parsed);
    Tessel::ProgressData data;
    std::string problem;
    // A separate test from the parse above: if well-formed JSON is refused here, the reply holds
    // both "progress" and "problem".
    if (!Tessel::ProgressData::FromJson(text, data, problem)) reply["problem"] = problem;
    return true;
}

}  // namespace

void AddSaveCommands(Drive& drive) {
    drive.AddCommand("progress", Progress);
    drive.AddState("bombs", [](json& st) {
        Tessel::GamePlay* gp = Tessel::GamePlay::Existing();
        // No live game leaves "bombs" out of the state; a game without bombs gives an empty list.
        if (!gp) return;
        json bombs = json::array();
        for (const Tessel::BombInfo& b : gp->GetAllBombInfo())
            bombs.push_back({{"row", b.rowId}, {"col", b.columnId}, {"counter", b.remainCounter}});
        st["bombs"] = std::move(bombs);
    });
    drive.AddState("timer", [](json& st) {
        Tessel::GamePlayUI* ui = Tessel::GamePlayUI::Existing();
        Tessel::TimeModeProgresssBar* bar = ui ? ui->timeModeProgresssBar.get() : nullptr;
        if (!bar) return;
        st["timer"] = {{"remaining", bar->remainingTime},
                       {"running", bar->IsRunning()},
                       {"max", bar->maxTimer},
                       {"shown", bar->gameObject()->activeInHierarchy()}};
    });
}

}  // namespace tessel::app
