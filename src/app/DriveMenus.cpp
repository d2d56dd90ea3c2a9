/*
 * Reports the settings switches, the sandbox options and the recorded analytics events, and
 * delivers a made-up push message. Switches() and Sandbox() serve both the state, where each sits
 * under its own name, and the commands, which merge the same members into the top level of the
 * reply. The analytics and push commands need the local clients and fail with an explanation when
 * the run uses a real service.
 */
#include "app/DriveMenus.h"

#include "app/Drive.h"
#include "engine/Prefs.h"
#include "mechanics/SandboxScript.h"
#include "profile/ProfileManager.h"
#include "services/GAManager.h"
#include "services/LocalAnalyticsClient.h"
#include "services/LocalPushClient.h"
#include "services/PushNotification.h"
#include "ui/SettingsScreen.h"
#include "utils/GameMode.h"

namespace tessel::app {

using nlohmann::json;

namespace {

// The status goes out both as a name and as its number. "score" is left out when the event has
// none, which keeps that apart from a score of 0.
json EventJson(const AnalyticsEvent& e) {
    json j = {{"status", GAProgressionStatusName(e.status)},
              {"value", static_cast<int>(e.status)},
              {"progression", e.progression}};
    if (e.score) j["score"] = *e.score;
    return j;
}

// Null when there is no profile manager. The state passes the null on, but the "settings" command
// has to test for it, because update() throws when given something that is not an object.
json Switches() {
    Tessel::ProfileManager* p = Tessel::ProfileManager::Existing();
    if (!p) return nullptr;
    return {{"sound", p->IsSoundEnabled()},
            {"music", p->IsMusicEnabled()},
            {"vibration", p->IsVibrationEnabled()},
            {"notifications", p->IsNotificationEnabled()},
            {"consentRequired", Tessel::SettingsScreen::StoredConsentRequired()}};
}

// The casts turn the two settings into a plain int and bool, so that they become a JSON number and
// boolean.
json Sandbox() { return {{"holes", static_cast<int>(SandboxScript::holes)}, {"asBlock", static_cast<bool>(SandboxScript::asBlock)}}; }

}  // namespace

void AddMenusCommands(Drive& drive) {
    drive.AddState("switches", [](json& state) { state["switches"] = Switches(); });
    drive.AddState("sandbox", [](json& state) { state["sandbox"] = Sandbox(); });
    drive.AddCommand("analytics", [](const json&, json& r, std::string& e) {
        LocalAnalyticsClient* local = GAManager::Local();
        if (!local) {
            e = "events go to an analytics service in this run; only the local client keeps them";
            return false;
        }
        json events = json::array();
        for (const AnalyticsEvent& ev : local->Events()) events.push_back(EventJson(ev));
        r["events"] = std::move(events);
        r["dropped"] = local->Dropped();
        // An empty path becomes null, so a reader can tell that there is no file without comparing
        // strings.
        r["file"] = local->Path().empty() ? json(nullptr) : json(local->Path());
        return true;
    });
    drive.AddCommand("sandbox", [](const json&, json& r, std::string&) {
        r.update(Sandbox());
        return true;
    });
    drive.AddCommand("settings", [](const json&, json& r, std::string& e) {
        json s = Switches();
        if (s.is_null()) {
            e = "the profile is not running";
            return false;
        }
        r.update(s);
        return true;
    });
    drive.AddCommand("push.message", [](const json& c, json& r, std::string& e) {
        // "from" is checked before the client is looked up, so a malformed command gets the same
        // error in any run. "body" is optional and defaults to an empty string.
        auto it = c.find("from");
        if (it == c.end() || !it->is_string()) {
            e = "\"from\" must be a string (the sender)";
            return false;
        }
        LocalPushClient* local = PushNotification::Local();
        if (!local) {
            e = "messages come from a push service in this run";
            return false;
        }
        local->Deliver(PushMessage{it->get<std::string>(), c.value("body", std::string())});
        // Sent after the delivery, so the reply carries a token only when a message was handed to
        // the local client.
        r["token"] = LocalPushClient::Token();
        return true;
    });
}

}  // namespace tessel::app
