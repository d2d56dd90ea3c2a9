/*
 * Drives the wall clock and the application's trips to the background, and reports what sessions,
 * the review prompt and the daily rewards made of them. Each report is built by one function that
 * serves both the "state" member and the command of the same name, so the two cannot differ in
 * form. Reports mix values read from the store with values held by live managers and screens;
 * where a live object is absent its value becomes null, false or an empty list. The clock and
 * lifecycle commands answer with the clock as it stands after they have acted.
 */
#include "app/DriveSessions.h"

#include <cmath>

#include "app/Drive.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Prefs.h"
#include "profile/DailyRewardManager.h"
#include "profile/DailyRewardPanel.h"
#include "profile/DailyRewards.h"
#include "profile/ProfileManager.h"
#include "profile/ReviewAppScreen.h"
#include "profile/SessionManager.h"
#include "shapes/BlockShapesController.h"
#include "ui/UIController.h"

namespace tessel::app {

using nlohmann::json;
using namespace engine;
using Keys = Tessel::ProfileManager::Keys;

namespace {

// A hundred years either way is more than any test of streaks or sessions needs.
constexpr double kMaxStep = 100.0 * 366 * 86400;

// A stored moment as ISO text, or null when none can be read under `key`.
json Moment(const std::string& key) {
    std::optional<DateTime> m = Tessel::SessionManager::ReadDateTime(key);
    return m ? json(m->ToIso()) : json(nullptr);
}

json ClockState() {
    return {{"now", Clock::Now().ToIso()}, {"fake", Clock::IsFake()}, {"inBackground", Application::InBackground()}};
}

// The counts and dates come from static calls and need no live manager. "latest" and
// "isFreshLauched" come from the SessionManager instance and are null without one; "latest" is
// also null while the manager holds no session info.
json SessionsState() {
    // Read once and passed on, so "today" is counted for a single moment.
    const DateTime now = Clock::Now();
    json j = {{"count", Tessel::SessionManager::StoredSessionCount()},
              {"today", Tessel::SessionManager::StoredSessionsOn(now)},
              {"firstOpen", Moment(Keys::firstOpenDate)},
              {"lastAccess", Moment(Keys::lastAccessedDate)},
              {"lastPause", Moment(Keys::lastPauseTime)}};
    Tessel::SessionManager* m = Tessel::SessionManager::Existing();
    if (m && m->currentSessionInfo) {
        const Tessel::SessionInfo& i = *m->currentSessionInfo;
        j["latest"] = {{"currentSessionCount", i.currentSessionCount},
                       {"currentSessionOfDay", i.currentSessionOfDay},
                       {"durationSinceLastAccessed", i.durationSinceLastAccessed},
                       {"durationSinceFirstTimeAccessed", i.durationSinceFirstTimeAccessed}};
    } else {
        j["latest"] = nullptr;
    }
    j["isFreshLauched"] = m ? json(m->isFreshLauched) : json(nullptr);
    return j;
}

// Tells whether a pop-up of this name stands in the ordered pop-up list. A null `ui` counts as not
// queued, so callers need no test of their own.
bool Queued(const Tessel::UIController* ui, const char* name) {
    return ui && std::find(ui->orderedPopupStack.begin(), ui->orderedPopupStack.end(), name) != ui->orderedPopupStack.end();
}

// Each step of the lookup may come up empty and the next one allows for it, so the report can be
// asked for at any time. "rated" tells only that the key is stored, not what it holds.
json ReviewState() {
    Tessel::UIController* ui = Tessel::UIController::Existing();
    GameObject* screen = ui ? ui->reviewScreen.get() : nullptr;
    Tessel::ReviewAppScreen* review = screen ? screen->GetComponent<Tessel::ReviewAppScreen>() : nullptr;
    GameObject* rateUs = nullptr;
    // The rate-us pop-up is reached through the game screen's shape supply, not through the review
    // screen, so it is reported even when the review screen is absent.
    if (GameObject* game = ui ? ui->gameScreen.get() : nullptr)
        if (auto* supply = game->GetComponentInChildren<Tessel::BlockShapesController>(true)) rateUs = supply->rateUsPopUp.get();
    return {{"shown", screen && screen->activeSelf()},
            {"queued", Queued(ui, "ReviewAppScreen")},
            {"rating", review ? json(review->currentRating) : json(nullptr)},
            {"rated", Prefs::HasKey(Keys::appRated)},
            {"rateUs", {{"shown", rateUs && rateUs->activeSelf()}}}};
}

// Gives "locked" for every status other than Past and Today.
const char* StatusName(Tessel::DailyRewardPanel::Status s) {
    switch (s) {
        case Tessel::DailyRewardPanel::Status::Past: return "collected";
        case Tessel::DailyRewardPanel::Status::Today: return "today";
        default: return "locked";
    }
}

// "currentRewardDay" is the live manager's value and null without one, while "streakDay" comes
// from a static call and needs no manager. "strip" describes the panels of the reward screen and
// stays empty without that screen.
json DailyState() {
    Tessel::UIController* ui = Tessel::UIController::Existing();
    GameObject* screen = ui ? ui->dailyRewardScreen.get() : nullptr;
    json strip = json::array();
    if (auto* rewards = screen ? screen->GetComponent<Tessel::DailyRewards>() : nullptr)
        for (const auto& p : rewards->allDayRewards)
            if (p) strip.push_back({{"day", p->day}, {"amount", p->rewardAmount}, {"status", StatusName(p->status)}});
    Tessel::DailyRewardManager* m = Tessel::DailyRewardManager::Existing();
    return {{"shown", screen && screen->activeSelf()},
            {"queued", Queued(ui, "DailyRewardScreen")},
            {"currentRewardDay", m ? json(m->currentRewardDay) : json(nullptr)},
            {"streakDay", Tessel::DailyRewardManager::StoredRewardDay()},
            {"lastCollection", Moment(Keys::lastRewardCollectionDate)},
            {"strip", std::move(strip)}};
}

// Queues the event and runs one frame, so that it has been handled before the caller builds its
// reply.
void Lifecycle(Runtime& rt, InputEvent::Type type) {
    rt.PushInput(InputEvent{type});
    rt.Step(1);
}

}  // namespace

void AddSessionsCommands(Drive& drive) {
    Runtime* rt = &drive.runtime();
    drive.AddState("clock", [](json& s) { s["clock"] = ClockState(); });
    drive.AddState("sessions", [](json& s) { s["sessions"] = SessionsState(); });
    drive.AddState("review", [](json& s) { s["review"] = ReviewState(); });
    drive.AddState("daily", [](json& s) { s["daily"] = DailyState(); });

    drive.AddCommand("clock.set", [](const json& c, json& r, std::string& e) {
        auto it = c.find("now");
        // Stays empty when "now" is missing, is not a string or does not parse, so the single test
        // below covers all three.
        std::optional<DateTime> moment;
        if (it != c.end() && it->is_string()) moment = DateTime::ParseIso(it->get<std::string>());
        if (!moment) {
            e = "\"now\" must be a local date and time like \"2026-12-31T23:59:00\"";
            return false;
        }
        Clock::SetNow(*moment);
        r["clock"] = ClockState();
        return true;
    });
    drive.AddCommand("clock.advance", [](const json& c, json& r, std::string& e) {
        auto it = c.find("seconds");
        // The type is tested before the value is read. The finite test is needed beside the range
        // test because a NaN compares false with everything and would pass the latter. The limit
        // is 3,162,240,000 seconds in either direction, and a step of exactly that size is
        // accepted.
        if (it == c.end() || !it->is_number() || !std::isfinite(it->get<double>()) ||
            std::fabs(it->get<double>()) > kMaxStep) {
            e = "\"seconds\" must be a number of seconds within a hundred years (negative turns the clock back)";
            return false;
        }
        Clock::Advance(it->get<double>());
        r["clock"] = ClockState();
        return true;
    });
    drive.AddCommand("app.background", [rt](const json&, json& r, std::string&) {
        Lifecycle(*rt, InputEvent::Type::WentToBackground);
        // Read after the frame has run, so "inBackground" shows the result of the event.
        r["clock"] = ClockState();
        return true;
    });
    drive.AddCommand("app.foreground", [rt](const json&, json& r, std::string&) {
        Lifecycle(*rt, InputEvent::Type::CameToForeground);
        r["clock"] = ClockState();
        return true;
    });
    drive.AddCommand("sessions", [](const json&, json& r, std::string&) {
        r["sessions"] = SessionsState();
        return true;
    });
    drive.AddCommand("review", [](const json&, json& r, std::string&) {
        r["review"] = ReviewState();
        return true;
    });
    drive.AddCommand("daily", [](const json&, json& r, std::string&) {
        r["daily"] = DailyState();
        return true;
    });
}

}  // namespace tessel::app
