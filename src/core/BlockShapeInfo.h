#pragma once
// One entry of a shape catalogue: which shape template to build, the theme sprite tag its
// blocks take, and its weight in the shape supply.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/DesignerData.h"
#include "engine/Scene.h"

struct BlockShapeInfo {
    /// The shape template, named like the shape (the name is what a saved game keeps).
    engine::Template blockShape;
    std::string blockSpriteTag;
    /// Integer weight: how many copies of the shape go into the supply's pool (none at 0 or
    /// below, see rules::Copies).
    int spawnProbability = 0;
};

/// Reads an entry: {"blockShape": "<template name>", "blockSpriteTag": "...", "spawnProbability": n};
/// the template name is required. Any whole weight is taken: one of 0 or less deals no copy.
inline void from_json(const nlohmann::json& j, BlockShapeInfo& info) {
    engine::data::Required(j, "blockShape", info.blockShape.name);
    if (info.blockShape.name.empty()) throw engine::data::Error("blockShape", "is empty");
    engine::data::Optional(j, "blockSpriteTag", info.blockSpriteTag);
    engine::data::Optional(j, "spawnProbability", info.spawnProbability);
}
