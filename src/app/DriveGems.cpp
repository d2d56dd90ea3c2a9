/*
 * Reads and changes the gem balance and reports the bonuses. Gems() and Bonuses() build the JSON
 * used by both the commands and the state members, so the two views agree. The commands that
 * change the balance parse the amount, fetch the manager, act, and then answer with a fresh
 * Gems(), which shows the balance after the change.
 */
#include "app/DriveGems.h"

#include <limits>

#include "app/Drive.h"
#include "core/GamePlay.h"
#include "engine/Engine.h"
#include "engine/ui/Graphic.h"
#include "mechanics/BonusesScript.h"
#include "profile/CurrencyDisplay.h"
#include "profile/CurrencyManager.h"
#include "ui/UIController.h"

namespace tessel::app {

using nlohmann::json;

namespace {

// Indexed by currentBonus, so the order must match the bonus numbering, and there must be a name
// for every index below NumberOfBonuses.
const char* const kBonusNames[] = {"Rotate", "Row", "Column"};

/// {"balance": the true balance, "shown": the balance button's text, "alpha": its opacity}.
json Gems() {
    // Starts as an object, so the result is {} rather than null when nothing is found. Each part
    // is added by itself: the balance can be there while the button, its text or its canvas group
    // is missing.
    json gems = json::object();
    if (Tessel::CurrencyManager* manager = Tessel::CurrencyManager::Instance())
        gems["balance"] = manager->GetCurrentGemsBalance();
    auto* screens = Tessel::UIController::Existing();
    engine::GameObject* button = screens ? screens->currencyBalanceButton.get() : nullptr;
    auto* display = button ? button->GetComponent<Tessel::CurrencyDisplay>() : nullptr;
    if (display && display->txtGemsBalance) {
        gems["shown"] = display->txtGemsBalance->text;
        gems["onShake"] = display->onShake;
    }
    if (auto* group = button ? button->GetComponent<engine::CanvasGroup>() : nullptr) gems["alpha"] = group->alpha;
    return gems;
}

/// {"counts": [rotate, row, column], "armed": bool, "current": "Rotate" | "Row" | "Column"}, or null.
json Bonuses() {
    // Null when there is no game or it has no bonus bar; the "bonuses" command still succeeds and
    // passes the null on.
    Tessel::GamePlay* gp = Tessel::GamePlay::Existing();
    BonusesScript* bonuses = gp ? gp->bonuses.get() : nullptr;
    if (!bonuses) return nullptr;
    // Before the game screen first shows, the bar has not read the store yet: say what it will read.
    const std::vector<int> owned = bonuses->isActiveAndEnabled() ? bonuses->playerBonuses : BonusesScript::StoredCounts();
    json counts = json::array();
    for (int count : owned) counts.push_back(count);
    // Checked against both ends before it is used as an index; a value outside the names is
    // reported as "?".
    const int current = bonuses->currentBonus;
    return {{"counts", std::move(counts)},
            {"armed", bonuses->bonusActivated},
            {"current", current >= 0 && current < NumberOfBonuses ? kBonusNames[current] : "?"}};
}

/// Reads "amount" as a 32-bit integer.
bool Amount(const json& cmd, int& amount, std::string& error) {
    // The type test guards the get calls, which throw on a string. The range is checked in 64 bits
    // before narrowing, so 2147483648 is refused instead of wrapping to a negative amount. Zero
    // and negative amounts pass.
    auto it = cmd.find("amount");
    if (it == cmd.end() || !it->is_number_integer() || it->get<int64_t>() < std::numeric_limits<int32_t>::min() ||
        it->get<int64_t>() > std::numeric_limits<int32_t>::max()) {
        error = "\"amount\" must be a whole number of gems (32-bit)";
        return false;
    }
    amount = static_cast<int>(it->get<int64_t>());
    return true;
}

Tessel::CurrencyManager* Manager(std::string& error) {
    Tessel::CurrencyManager* manager = Tessel::CurrencyManager::Instance();
    if (!manager) error = "no scene is running";
    return manager;
}

}  // namespace

void AddGemsCommands(Drive& drive) {
    drive.AddCommand("gems", [](const json&, json& r, std::string&) {
        r["gems"] = Gems();
        return true;
    });
    drive.AddCommand("gems.add", [](const json& c, json& r, std::string& e) {
        int amount = 0;
        // The amount is read before the manager is fetched, so a malformed command gets the error
        // about its amount even when no scene is running.
        if (!Amount(c, amount, e)) return false;
        Tessel::CurrencyManager* manager = Manager(e);
        if (!manager) return false;
        manager->AddGems(amount);
        r["gems"] = Gems();
        return true;
    });
    drive.AddCommand("gems.deduct", [](const json& c, json& r, std::string& e) {
        int amount = 0;
        if (!Amount(c, amount, e)) return false;
        Tessel::CurrencyManager* manager = Manager(e);
        if (!manager) return false;
        // "paid" carries what DeductGems returned. The command itself succeeds whatever that is,
        // so a caller must read "paid" to learn the outcome.
        r["paid"] = manager->DeductGems(amount);
        r["gems"] = Gems();
        return true;
    });
    drive.AddCommand("bonuses", [](const json&, json& r, std::string&) {
        r["bonuses"] = Bonuses();
        return true;
    });
    drive.AddState("gems", [](json& st) { st["gems"] = Gems(); });
    drive.AddState("bonuses", [](json& st) { st["bonuses"] = Bonuses(); });
}

}  // namespace tessel::app
