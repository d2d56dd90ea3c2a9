#pragma once
// The application settings, designer data loaded by the name "AppSettings". The member
// initialisers are the values a field takes when the resource leaves it out.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Address.h"
#include "engine/DesignerData.h"

#include "profile/DailyRewardSettings.h"

namespace Tessel {

struct AppSettings {
    /// Store the review prompt opens: 0 the game's own page, 1 amazonReviewURL, 2 samsungReviewURL.
    int currentAndroidStore = 0;
    std::string privacyPolicyURL;
    bool enableSupportURL = true;
    std::string supportURL;
    bool showReviewPopupOnLaunch = true;
    /// Comma-separated session numbers at which the launch prompt shows ("" for none).
    std::string reviewPopupAppLaunchCount;
    bool showReviewPopupOnGameOver = true;
    /// Comma-separated game-over numbers at which the game-over prompt shows ("" for none).
    std::string reviewPopupGameOverCount;
    float minRatingToNavigateToStore = 4.5f;
    bool neverShowReviewPopupIfRated = true;
    std::string amazonReviewURL;
    std::string samsungReviewURL;
    /// The game's own store page is storePageURL followed by applicationIdentifier.
    std::string storePageURL;
    std::string applicationIdentifier;
    /// The game's own store page; none ("") when the settings give no page.
    std::string GameStorePageURL() const { return storePageURL.empty() ? std::string() : storePageURL + applicationIdentifier; }
    /// False turns vibration off whatever the player chose, and hides its switch.
    bool enableVibrations = true;
    int defaultGemsAmount = 240;
    int rescueGameGemsAmount = 35;
    bool useDailyRewards = true;
    /// None when the resource gives no table.
    std::optional<DailyRewardSettings> dailyRewardsSettings;
};

/// An address of the settings that its button could never open: `key` names it, `url` is what
/// the button opens. None ("") is fine, the button then has nowhere to go; a store page must be
/// a web page, any other address a web page or a mail address.
inline void RequireOpenableAddress(const char* key, const std::string& url, bool storePage) {
    if (url.empty()) return;
    const engine::AddressKind kind = engine::KindOfAddress(url);
    if (kind == engine::AddressKind::Web || (kind == engine::AddressKind::Mail && !storePage)) return;
    throw engine::data::Error(key, "\"" + engine::PrintableAddress(url) + "\" is no address its button can open: " +
                                       (storePage ? "a store page is an http:// or https:// address"
                                                  : "only http://, https:// and mailto: addresses are opened"));
}

/// Reads the settings; absent members (and null strings and table) keep their defaults; an
/// address no button can open is refused.
inline void from_json(const nlohmann::json& j, AppSettings& s) {
    using engine::data::Optional;
    Optional(j, "currentAndroidStore", s.currentAndroidStore);
    Optional(j, "privacyPolicyURL", s.privacyPolicyURL);
    Optional(j, "enableSupportURL", s.enableSupportURL);
    Optional(j, "supportURL", s.supportURL);
    Optional(j, "showReviewPopupOnLaunch", s.showReviewPopupOnLaunch);
    Optional(j, "reviewPopupAppLaunchCount", s.reviewPopupAppLaunchCount);
    Optional(j, "showReviewPopupOnGameOver", s.showReviewPopupOnGameOver);
    Optional(j, "reviewPopupGameOverCount", s.reviewPopupGameOverCount);
    Optional(j, "minRatingToNavigateToStore", s.minRatingToNavigateToStore);
    Optional(j, "neverShowReviewPopupIfRated", s.neverShowReviewPopupIfRated);
    Optional(j, "amazonReviewURL", s.amazonReviewURL);
    Optional(j, "samsungReviewURL", s.samsungReviewURL);
    Optional(j, "storePageURL", s.storePageURL);
    Optional(j, "applicationIdentifier", s.applicationIdentifier);
    Optional(j, "enableVibrations", s.enableVibrations);
    Optional(j, "defaultGemsAmount", s.defaultGemsAmount);
    Optional(j, "rescueGameGemsAmount", s.rescueGameGemsAmount);
    Optional(j, "useDailyRewards", s.useDailyRewards);
    if (auto it = j.find("dailyRewardsSettings"); it != j.end() && !it->is_null()) {
        DailyRewardSettings table;
        Optional(j, "dailyRewardsSettings", table);
        s.dailyRewardsSettings = std::move(table);
    }
    RequireOpenableAddress("privacyPolicyURL", s.privacyPolicyURL, false);
    RequireOpenableAddress("supportURL", s.supportURL, false);
    RequireOpenableAddress("amazonReviewURL", s.amazonReviewURL, true);
    RequireOpenableAddress("samsungReviewURL", s.samsungReviewURL, true);
    // The game's own page is the two joined. The fault is the page's when no identifier could
    // mend it (a wrong scheme, a space in it), else the identifier's.
    const bool pageAtFault = engine::KindOfAddress(s.storePageURL + "x") != engine::AddressKind::Web;
    if (pageAtFault) RequireOpenableAddress("storePageURL", s.storePageURL, true);
    RequireOpenableAddress("applicationIdentifier", s.GameStorePageURL(), true);
}

}  // namespace Tessel
