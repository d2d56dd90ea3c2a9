#pragma once
// The bombs of the bomb variant.
#include <nlohmann/json.hpp>

struct BlastModeSettings {
    /// Moves a new bomb counts down from.
    int blastModeCounter = 9;
    /// A bomb is placed after every this many placements.
    int addBombAfterMoves = 5;
};

/// Reads the record; absent members keep their defaults.
inline void from_json(const nlohmann::json& j, BlastModeSettings& s) {
    s.blastModeCounter = j.value("blastModeCounter", s.blastModeCounter);
    s.addBombAfterMoves = j.value("addBombAfterMoves", s.addBombAfterMoves);
}
