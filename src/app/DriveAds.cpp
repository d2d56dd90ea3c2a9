/*
 * Exposes the rewarded adverts to the drive's commands. "ads" reads the manager and the local card
 * side by side, "ads.show" asks the manager for an advert, and "ads.watch" and "ads.close" act on
 * the card, so they fail until one is showing. The lookup helpers set the error text whenever they
 * return null, which lets a command just return false after them.
 */
#include "app/DriveAds.h"

#include "app/Drive.h"
#include "services/AdsManager.h"
#include "services/LocalAdClient.h"
#include "services/LocalAdvertCard.h"

namespace tessel::app {

using nlohmann::json;

namespace {

// A type other than coins or roll goes out as its number, so a reader of "currentReward" must
// accept a string or an integer.
json RewardName(AdsManager::RewardType type) {
    switch (type) {
        case AdsManager::coins: return "coins";
        case AdsManager::roll: return "roll";
        default: return static_cast<int>(type);
    }
}

AdsManager* Manager(std::string& error) {
    AdsManager* ads = AdsManager::Existing();
    if (!ads) error = "the scene has no advert manager";
    return ads;
}

// Needs a non-null manager. The cast gives null both for a client of another class and for no
// client, so both cases report the same error.
LocalAdClient* Local(AdsManager* ads, std::string& error) {
    auto* local = dynamic_cast<LocalAdClient*>(ads->Client());
    if (!local) error = "the adverts come from a network, not the local card";
    return local;
}

// A card can exist without an advert on it, so existence alone is not enough; both cases give the
// same error.
LocalAdvertCard* ShowingCard(std::string& error) {
    LocalAdvertCard* card = LocalAdClient::Card();
    if (!card || !card->IsShowing()) {
        error = "no advert is showing";
        return nullptr;
    }
    return card;
}

}  // namespace

void AddAdsCommands(Drive& drive) {
    drive.AddCommand("ads", [](const json&, json& r, std::string& e) {
        AdsManager* ads = Manager(e);
        if (!ads) return false;
        // Cast here rather than through Local(), because another kind of client is no error for a
        // status query: "failLoads" is then simply false.
        auto* local = dynamic_cast<LocalAdClient*>(ads->Client());
        LocalAdvertCard* card = LocalAdClient::Card();
        r["loaded"] = ads->IsLoaded();
        r["showing"] = ads->IsShowing();
        r["currentReward"] = RewardName(ads->currentReward);
        r["currentTag"] = ads->currentTag;
        r["failLoads"] = local && local->FailLoads();
        r["rewardsGiven"] = ads->rewardsGiven;
        r["secondsLeft"] = card ? card->Remaining() : 0.0f;
        return true;
    });
    drive.AddCommand("ads.fail", [](const json& c, json&, std::string& e) {
        auto it = c.find("on");
        if (it == c.end() || !it->is_boolean()) {
            e = "\"on\" must be true or false";
            return false;
        }
        AdsManager* ads = Manager(e);
        LocalAdClient* local = ads ? Local(ads, e) : nullptr;
        if (!local) return false;
        local->SetFailLoads(it->get<bool>());
        return true;
    });
    drive.AddCommand("ads.show", [](const json& c, json&, std::string& e) {
        AdsManager* ads = Manager(e);
        if (!ads) return false;
        // "tag" is looked at first and decides the outcome: a command with both members ignores
        // "reward", and a bad tag fails instead of falling back to it.
        if (auto tag = c.find("tag"); tag != c.end()) {
            if (!tag->is_string() || tag->get<std::string>().empty()) {
                e = "\"tag\" must be a non-empty string";
                return false;
            }
            ads->ShowRewardedForTag(tag->get<std::string>());
            return true;
        }
        auto reward = c.find("reward");
        if (reward != c.end() && reward->is_string() && (*reward == "coins" || *reward == "roll")) {
            ads->ShowRewarded(*reward == "coins" ? AdsManager::coins : AdsManager::roll);
            return true;
        }
        e = "give \"reward\" (\"coins\" or \"roll\") or \"tag\" (a string)";
        return false;
    });
    drive.AddCommand("ads.watch", [](const json&, json&, std::string& e) {
        LocalAdvertCard* card = ShowingCard(e);
        if (!card) return false;
        card->WatchToEnd();
        return true;
    });
    drive.AddCommand("ads.close", [](const json&, json&, std::string& e) {
        LocalAdvertCard* card = ShowingCard(e);
        if (!card) return false;
        card->CloseEarly();
        return true;
    });
}

}  // namespace tessel::app
