#pragma once
// The campaign's meta levels in play order, designer data loaded by the name "MetaLevels".
#include <vector>

#include <nlohmann/json.hpp>

#include "mechanics/MetaLevel.h"

struct MetaLevelList {
    std::vector<MetaLevel> allLevels;
};

/// Reads {"allLevels": [...]}.
inline void from_json(const nlohmann::json& j, MetaLevelList& list) {
    list.allLevels = j.value("allLevels", std::vector<MetaLevel>{});
}
