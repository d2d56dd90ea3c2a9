#pragma once
// Deployment settings of the rewarded adverts, designer data loaded by the name "AdsSettings".
// The member initialisers are the values a field takes when the resource leaves it out.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/DesignerData.h"

struct AdsSettings {
    /// The ad network's rewarded-advert unit, given to every rewarded-advert request.
    std::string rewardedAdUnitId = "tessel-rewarded-local";
    /// Local adverts: seconds a load takes.
    float loadSeconds = 0.5f;
    /// Local adverts: seconds an advert runs before its reward is earned.
    float advertSeconds = 5.0f;
    /// Local adverts: every load fails (to try the game without adverts).
    bool failLoads = false;
};

/// Reads the settings; absent members keep their defaults.
inline void from_json(const nlohmann::json& j, AdsSettings& s) {
    engine::data::Optional(j, "rewardedAdUnitId", s.rewardedAdUnitId);
    engine::data::Optional(j, "loadSeconds", s.loadSeconds);
    engine::data::Optional(j, "advertSeconds", s.advertSeconds);
    engine::data::Optional(j, "failLoads", s.failLoads);
}
