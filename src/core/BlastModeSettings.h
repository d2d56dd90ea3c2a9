#pragma once
// The bombs of the bomb variant.
#include <nlohmann/json.hpp>

#include "engine/DesignerData.h"

struct BlastModeSettings {
    /// Moves a new bomb counts down from.
    int blastModeCounter = 9;
    /// A bomb is placed after every this many placements.
    int addBombAfterMoves = 5;
};

/// Reads the record; absent members keep their defaults.
inline void from_json(const nlohmann::json& j, BlastModeSettings& s) {
    engine::data::Optional(j, "blastModeCounter", s.blastModeCounter);
    engine::data::Optional(j, "addBombAfterMoves", s.addBombAfterMoves);
}
