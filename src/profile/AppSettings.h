#pragma once
// The application settings, designer data loaded by the name "AppSettings". The member
// initialisers are the values a field takes when the resource leaves it out.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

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
    /// False turns vibration off whatever the player chose, and hides its switch.
    bool enableVibrations = true;
    int defaultGemsAmount = 240;
    int rescueGameGemsAmount = 35;
    bool useDailyRewards = true;
    /// None when the resource gives no table.
    std::optional<DailyRewardSettings> dailyRewardsSettings;
};

/// Reads the settings; absent (or null) members keep their defaults.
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
}

}  // namespace Tessel
