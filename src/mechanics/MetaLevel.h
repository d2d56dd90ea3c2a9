#pragma once
// One meta level of the campaign: a chain of stages and the picture its dice rolls uncover.
// Its `name` (the asset's own name) identifies it.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Media.h"
#include "engine/Resources.h"

struct MetaLevel {
    /// The asset's own name, which identifies the meta level.
    std::string name;
    std::string levelName{};
    int stageAmount = 0;
    /// The picture is cut into tilesPerPuzzleLine × tilesPerPuzzleLine tiles.
    int tilesPerPuzzleLine = 0;
    /// Name of the picture's sprite.
    std::string imageName{};

    /// The picture, or null while the art has none of that name.
    engine::SpriteRef image() const { return engine::Assets::Sprite(imageName); }
};

/// Reads one meta level: {"name", "levelName", "stageAmount", "tilesPerPuzzleLine", "image"}.
/// The name, at least one stage and at least one tile a line are required.
inline void from_json(const nlohmann::json& j, MetaLevel& m) {
    engine::data::Required(j, "name", m.name);
    if (m.name.empty()) throw engine::data::Error("name", "is empty");
    engine::data::Optional(j, "levelName", m.levelName);
    engine::data::Required(j, "stageAmount", m.stageAmount);
    if (m.stageAmount < 1) throw engine::data::Error("stageAmount", "must be at least 1");
    engine::data::Required(j, "tilesPerPuzzleLine", m.tilesPerPuzzleLine);
    if (m.tilesPerPuzzleLine < 1) throw engine::data::Error("tilesPerPuzzleLine", "must be at least 1");
    engine::data::Optional(j, "image", m.imageName);
}
