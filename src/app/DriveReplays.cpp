#include "app/DriveReplays.h"

#include <string>

#include "app/Drive.h"
#include "app/Replays.h"
#include "app/TurningPoint.h"
#include "core/GamePlayUI.h"
#include "engine/Random.h"
#include "rules/DailySeed.h"

namespace tessel::app {

using nlohmann::json;

namespace {

/// The replay of the game being played, or false with why there is none.
bool CurrentReplay(rules::Replay& out, std::string& error) {
    Tessel::GamePlayUI* ui = Tessel::GamePlayUI::Existing();
    const rules::Match* match = ui ? ui->match() : nullptr;
    if (!match) {
        error = "no game is being played";
        return false;
    }
    if (!match->Record().fromStart) {
        error = "this game was resumed from a save: its record starts with a new game";
        return false;
    }
    // The live game's streams are the run's: its seed is the record's.
    out = {static_cast<int>(ui->currentGameMode), engine::Random::Seed(), match->Record()};
    return true;
}

/// {"cmd":"replay.record"} → "code", "moves" (placements and parks) and "steps".
bool Record(const json&, json& reply, std::string& error) {
    rules::Replay replay;
    if (!CurrentReplay(replay, error)) return false;
    reply["code"] = rules::EncodeReplay(replay);
    reply["mode"] = GameModeName(static_cast<GameMode>(replay.mode));
    reply["moves"] = replay.record.Moves();
    reply["steps"] = replay.record.steps.size();
    return true;
}

json Where(bool pocket, int slot, int row, int column) {
    return {{"from", pocket ? json("pocket") : json(slot)}, {"row", row}, {"col", column}};
}

/// {"cmd":"replay.turningPoint","code":"A..."} (no code: the game being played) → "found", and
/// when found "move", "played" and "better" ({"from": slot or "pocket", "row", "col"}, the
/// corner of the shape's box), "playedMoves", "betterMoves" and "reachesTarget".
bool TurningPointOf(const json& cmd, json& reply, std::string& error) {
    rules::Replay replay;
    ModeData data;
    if (auto it = cmd.find("code"); it != cmd.end()) {
        if (!it->is_string()) {
            error = "\"code\" must be the text of a replay code";
            return false;
        }
        if (const rules::CodeProblem p = OpenReplayCode(it->get<std::string>(), replay, data); p != rules::CodeProblem::None) {
            error = rules::ProblemText(p);
            return false;
        }
    } else if (!CurrentReplay(replay, error) || !LoadModeData(static_cast<GameMode>(replay.mode), data, error)) {
        return false;
    }
    const std::optional<TurningPoint> tp = FindTurningPoint(replay.record, data, replay.seed);
    reply["found"] = tp.has_value();
    if (!tp) return true;
    reply["move"] = tp->move;
    reply["played"] = Where(tp->played.pocket, tp->played.slot, tp->played.row, tp->played.column);
    reply["better"] = Where(tp->better.pocket, tp->better.slot, tp->better.row, tp->better.column);
    reply["playedMoves"] = tp->playedMoves;
    reply["betterMoves"] = tp->betterMoves;
    reply["reachesTarget"] = tp->reachesTarget;
    return true;
}

/// {"cmd":"daily.seed","year":2027,"month":1,"day":3} → "seed" (decimal text: it needs all 64 bits).
bool DailySeedOf(const json& cmd, json& reply, std::string& error) {
    rules::CalendarDate date;
    for (auto [name, field] : {std::pair{"year", &date.year}, {"month", &date.month}, {"day", &date.day}}) {
        auto it = cmd.find(name);
        if (it == cmd.end() || !it->is_number_integer() || it->get<int64_t>() < -100000 || it->get<int64_t>() > 100000) {
            error = std::string("\"") + name + "\" must be a whole number";
            return false;
        }
        *field = it->get<int>();
    }
    if (!rules::IsCalendarDate(date)) {
        error = std::to_string(date.year) + "-" + std::to_string(date.month) + "-" + std::to_string(date.day) +
                " is not a calendar date (a year from 1 to 9999, a month from 1 to 12, a day the month has)";
        return false;
    }
    reply["seed"] = std::to_string(rules::DailySeed(date));
    return true;
}

}  // namespace

void AddReplaysCommands(Drive& drive) {
    drive.AddCommand("replay.record", Record);
    drive.AddCommand("replay.turningPoint", TurningPointOf);
    drive.AddCommand("daily.seed", DailySeedOf);
}

}  // namespace tessel::app
