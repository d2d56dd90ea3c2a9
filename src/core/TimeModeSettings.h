#pragma once
// The timer of the timed variant.
#include <nlohmann/json.hpp>

#include "engine/DesignerData.h"

struct TimeModeSettings {
    /// Seconds on the timer at start, and its upper bound.
    int initialTime = 60;
    /// Seconds added for every cleared line.
    int addSecondsOnLineBreak = 10;
};

/// Reads the record; absent members keep their defaults.
inline void from_json(const nlohmann::json& j, TimeModeSettings& s) {
    engine::data::Optional(j, "initialTime", s.initialTime);
    engine::data::Optional(j, "addSecondsOnLineBreak", s.addSecondsOnLineBreak);
}
