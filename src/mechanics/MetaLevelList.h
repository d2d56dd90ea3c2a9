#pragma once
// The campaign's meta levels in play order, designer data loaded by the name "MetaLevels".
#include <vector>

#include <nlohmann/json.hpp>

#include "mechanics/MetaLevel.h"

struct MetaLevelList {
    std::vector<MetaLevel> allLevels;
};

/// Reads {"allLevels": [...]}: the campaign needs at least one meta level.
inline void from_json(const nlohmann::json& j, MetaLevelList& list) {
    engine::data::Required(j, "allLevels", list.allLevels);
    if (list.allLevels.empty()) throw engine::data::Error("allLevels", "is empty");
}
