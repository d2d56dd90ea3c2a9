#pragma once
// One entry of a shape catalogue: which shape template to build, the theme sprite tag its
// blocks take, and its weight in the shape supply.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Scene.h"

struct BlockShapeInfo {
    /// The shape template, named like the shape (the name is what a saved game keeps).
    engine::Template blockShape;
    std::string blockSpriteTag;
    /// Integer weight: how many copies of the shape go into the supply's pool.
    int spawnProbability = 0;
};

/// Reads an entry: {"blockShape": "<template name>", "blockSpriteTag": "...", "spawnProbability": n}.
inline void from_json(const nlohmann::json& j, BlockShapeInfo& info) {
    info.blockShape.name = j.value("blockShape", std::string());
    info.blockSpriteTag = j.value("blockSpriteTag", std::string());
    info.spawnProbability = j.value("spawnProbability", 0);
}
