#pragma once
// The daily reward table: the gems of streak day 1, 2, 3, ... (days past the end get the last entry).
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/DesignerData.h"

namespace Tessel {

struct DailyRewardSettings {
    std::vector<int> allDayRewards;
};

/// Reads the table; a missing list is an empty table.
inline void from_json(const nlohmann::json& j, DailyRewardSettings& s) {
    engine::data::Optional(j, "allDayRewards", s.allDayRewards);
}

}  // namespace Tessel
