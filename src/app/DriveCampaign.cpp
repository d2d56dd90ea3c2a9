/*
 * Reports the campaign's progress and lets a driver choose the die's face. Campaign() gathers one
 * snapshot from the level manager, the profile, the stored puzzle data and, if it exists, the meta
 * screen's dice; the state member and the command share it. "dice.fix" writes a static field of
 * the die, which the next snapshot shows as "fixedFace".
 */
#include "app/DriveCampaign.h"

#include "app/Drive.h"
#include "engine/Prefs.h"
#include "mechanics/DiceRoll.h"
#include "mechanics/FreeRoll.h"
#include "mechanics/MetaGameLevelsManager.h"
#include "mechanics/PuzzleScript.h"
#include "mechanics/RollcastDiceRoll.h"
#include "mechanics/StageScript.h"
#include "profile/ProfileManager.h"

namespace tessel::app {

using nlohmann::json;

namespace {

// Lower-case "none" means there is no die object; "None" means there is one, in a state other than
// Roll or Stop.
const char* DieState(const Rollcast::DiceRoll* die) {
    if (!die) return "none";
    switch (die->state) {
        case Rollcast::Roll: return "Roll";
        case Rollcast::Stop: return "Stop";
        default: return "None";
    }
}

// Gives null when the level manager or the profile is absent. The state member passes that null
// on, while the "campaign" command turns it into an error.
json Campaign() {
    MetaGameLevelsManager* meta = MetaGameLevelsManager::Instance();
    Tessel::ProfileManager* profile = Tessel::ProfileManager::Instance();
    if (!meta || !profile) return nullptr;
    const int level = profile->GetCurrentLevel(MetaGame);
    const int id = meta->OwnerOf(level);
    // A negative owner means no meta level holds this level; the pointer stays null and both names
    // go out as null.
    const MetaLevel* current = id >= 0 ? &meta->allLevels[static_cast<size_t>(id)] : nullptr;
    // The load comes before allMulties is read, so the list is filled even if nothing has loaded
    // it earlier.
    StageScript::LoadData();
    const std::vector<int>& multies = StageScript::allMulties;
    DiceRoll* dice = DiceRoll::Existing();
    const bool showing = dice && dice->isActiveAndEnabled();
    FreeRoll* freeRoll = dice ? dice->freeRoll.get() : nullptr;
    json j = {
        {"level", level},
        {"metaLevel", id},
        {"metaLevelName", current ? json(current->name) : json(nullptr)},
        {"levelName", current ? json(current->levelName) : json(nullptr)},
        {"stage", meta->StageOf(level)},
        {"passedStages", meta->passedStages},
        {"multies", multies},
        {"openedTiles", PuzzleScript::LoadPuzzles()},
        // While the meta screen shows, its own count; otherwise what is stored for the next visit.
        {"rollsLeft", showing ? dice->attempts : DiceRoll::StoredAttempts()},
        {"adsTries", showing && freeRoll ? freeRoll->tries : FreeRoll::StoredTries()},
        {"metaScreen", showing},
        {"rolling", showing && dice->IsRolling()},
    };
    // Without a die the pip is -1. fixedFace is static, so it is reported either way.
    const Rollcast::DiceRoll* die = dice ? dice->dice.get() : nullptr;
    j["dice"] = {{"state", DieState(die)}, {"pip", die ? die->pip() : -1}, {"fixedFace", static_cast<int>(Rollcast::DiceRoll::fixedFace)}};
    return j;
}

}  // namespace

void AddCampaignCommands(Drive& drive) {
    drive.AddState("campaign", [](json& state) { state["campaign"] = Campaign(); });
    drive.AddCommand("campaign", [](const json&, json& r, std::string& e) {
        json c = Campaign();
        if (c.is_null()) {
            e = "the campaign is not loaded";
            return false;
        }
        r["campaign"] = std::move(c);
        return true;
    });
    drive.AddCommand("dice.fix", [](const json& c, json& r, std::string& e) {
        auto it = c.find("face");
        // The type test must come first, since get on a string would throw. Reading 64 bits keeps
        // a large number from wrapping into range: 4294967299 would become 3 in 32 bits, but here
        // it is refused.
        if (it == c.end() || !it->is_number_integer() || it->get<int64_t>() < 1 || it->get<int64_t>() > 6) {
            e = "\"face\" must be a whole number from 1 to 6";
            return false;
        }
        Rollcast::DiceRoll::fixedFace = it->get<int>();
        r["face"] = it->get<int>();
        return true;
    });
}

}  // namespace tessel::app
