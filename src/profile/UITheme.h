#pragma once
// A colour theme: named colours and named sprites that tagged elements and game code look up.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Math.h"
#include "engine/Media.h"
#include "engine/Resources.h"

namespace Tessel {

/// One named colour of a theme.
struct ColorThemeTag {
    std::string tagName;
    engine::Color tagColor = engine::Color::white();
};

/// One named sprite of a theme. The sprite is kept by name and resolved on use, because the
/// sprites are generated at start-up and may not exist yet when the theme is read.
struct SpriteThemeTag {
    std::string tagName;
    std::string tagSprite;

    /// The sprite of that name in the running game, or null when there is none.
    engine::SpriteRef Sprite() const { return engine::Assets::Sprite(tagSprite); }
};

/// A theme resource, e.g. "UIThemes/Theme-0".
struct UITheme {
    /// The theme's own name; "Theme-0" marks the dark theme that a few screens treat specially.
    std::string name;
    std::vector<ColorThemeTag> colorTags;
    std::vector<SpriteThemeTag> spriteTags;

    /// The first colour entry of that name (exact, case-sensitive), or null.
    const ColorThemeTag* FindColor(const std::string& tagName) const {
        for (const auto& t : colorTags)
            if (t.tagName == tagName) return &t;
        return nullptr;
    }
    /// The first sprite entry of that name (exact, case-sensitive), or null.
    const SpriteThemeTag* FindSprite(const std::string& tagName) const {
        for (const auto& t : spriteTags)
            if (t.tagName == tagName) return &t;
        return nullptr;
    }
};

/// Reads {"tagName": ..., "tagColor": "#RRGGBBAA"}; both are required.
inline void from_json(const nlohmann::json& j, ColorThemeTag& t) {
    engine::data::Required(j, "tagName", t.tagName);
    if (!j.contains("tagColor") || j["tagColor"].is_null()) throw engine::data::Error("tagColor", "is missing");
    try {
        t.tagColor = j["tagColor"].get<engine::Color>();
    } catch (const std::exception& e) {
        throw engine::data::Error("tagColor", std::string("is not a colour: ") + e.what());
    }
}

/// Reads {"tagName": ..., "tagSprite": "<sprite name>"}; both are required.
inline void from_json(const nlohmann::json& j, SpriteThemeTag& t) {
    engine::data::Required(j, "tagName", t.tagName);
    engine::data::Required(j, "tagSprite", t.tagSprite);
}

/// Reads {"name": ..., "colorTags": [...], "spriteTags": [...]}; the name is required.
inline void from_json(const nlohmann::json& j, UITheme& t) {
    engine::data::Required(j, "name", t.name);
    engine::data::Optional(j, "colorTags", t.colorTags);
    engine::data::Optional(j, "spriteTags", t.spriteTags);
}

}  // namespace Tessel
