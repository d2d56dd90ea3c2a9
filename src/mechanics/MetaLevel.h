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
    std::string levelName;
    int stageAmount = 0;
    /// The picture is cut into tilesPerPuzzleLine × tilesPerPuzzleLine tiles.
    int tilesPerPuzzleLine = 0;
    /// Name of the picture's sprite.
    std::string imageName;

    /// The picture, or null while the art has none of that name.
    engine::SpriteRef image() const { return engine::Assets::Sprite(imageName); }
};

/// Reads one meta level: {"name", "levelName", "stageAmount", "tilesPerPuzzleLine", "image"}.
inline void from_json(const nlohmann::json& j, MetaLevel& m) {
    m.name = j.value("name", std::string());
    m.levelName = j.value("levelName", std::string());
    m.stageAmount = j.value("stageAmount", 0);
    m.tilesPerPuzzleLine = j.value("tilesPerPuzzleLine", 0);
    m.imageName = j.value("image", std::string());
}
