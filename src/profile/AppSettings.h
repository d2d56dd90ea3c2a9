#pragma once
// The application settings, designer data loaded by the name "AppSettings". The member
// initialisers are the values a field takes when the resource leaves it out.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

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
    /// False turns vibration off whatever the player chose, and hides its switch.
    bool enableVibrations = true;
    int defaultGemsAmount = 240;
    int rescueGameGemsAmount = 35;
    bool useDailyRewards = true;
    /// None when the resource gives no table.
    std::optional<DailyRewardSettings> dailyRewardsSettings;
};

namespace detail {
/// A string member, where JSON null counts as absent.
inline std::string OptionalString(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}
}  // namespace detail

/// Reads the settings; absent members keep their defaults.
inline void from_json(const nlohmann::json& j, AppSettings& s) {
    s.currentAndroidStore = j.value("currentAndroidStore", s.currentAndroidStore);
    s.privacyPolicyURL = detail::OptionalString(j, "privacyPolicyURL");
    s.enableSupportURL = j.value("enableSupportURL", s.enableSupportURL);
    s.supportURL = detail::OptionalString(j, "supportURL");
    s.showReviewPopupOnLaunch = j.value("showReviewPopupOnLaunch", s.showReviewPopupOnLaunch);
    s.reviewPopupAppLaunchCount = detail::OptionalString(j, "reviewPopupAppLaunchCount");
    s.showReviewPopupOnGameOver = j.value("showReviewPopupOnGameOver", s.showReviewPopupOnGameOver);
    s.reviewPopupGameOverCount = detail::OptionalString(j, "reviewPopupGameOverCount");
    s.minRatingToNavigateToStore = j.value("minRatingToNavigateToStore", s.minRatingToNavigateToStore);
    s.neverShowReviewPopupIfRated = j.value("neverShowReviewPopupIfRated", s.neverShowReviewPopupIfRated);
    s.amazonReviewURL = detail::OptionalString(j, "amazonReviewURL");
    s.samsungReviewURL = detail::OptionalString(j, "samsungReviewURL");
    s.enableVibrations = j.value("enableVibrations", s.enableVibrations);
    s.defaultGemsAmount = j.value("defaultGemsAmount", s.defaultGemsAmount);
    s.rescueGameGemsAmount = j.value("rescueGameGemsAmount", s.rescueGameGemsAmount);
    s.useDailyRewards = j.value("useDailyRewards", s.useDailyRewards);
    if (auto it = j.find("dailyRewardsSettings"); it != j.end() && it->is_object())
        s.dailyRewardsSettings = it->get<DailyRewardSettings>();
}

}  // namespace Tessel
