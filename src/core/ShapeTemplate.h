#pragma once
// One shape template as the designers write it: a rowSize × columnSize grid of slots, some
// present (the shape's blocks) and some absent, the object name a saved game keeps, and the
// sprite its blocks show when the theme has none for the catalogue's tag.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Tessel {

struct ShapeTemplate {
    /// Object name of every shape made from it; what a saved tray stores.
    std::string name;
    int rowSize = 0;
    int columnSize = 0;
    /// Row-major, rowSize × columnSize entries: true for a present block.
    std::vector<bool> present;
    /// Sprite of the blocks before the theme's sprite for the catalogue tag is applied.
    std::string blockSprite = "block-gray";

    /// Number of present blocks.
    int PresentCount() const;
    /// Whether the slot at (row, column) holds a block.
    bool IsPresent(int row, int column) const { return present[static_cast<size_t>(row * columnSize + column)]; }
};

/// Reads {"name", "rowSize", "columnSize", "grid": ["X.X", ...], "blockSprite"}: one string per
/// row, "X" for a present slot and "." for an absent one. A grid that does not match its sizes
/// is refused with a message naming the template.
void from_json(const nlohmann::json& j, ShapeTemplate& t);

/// The designers' file of templates: {"templates": [...]}.
struct ShapeTemplateList {
    std::vector<ShapeTemplate> templates;
};

/// Reads the list; a template that cannot be read is refused with its message.
void from_json(const nlohmann::json& j, ShapeTemplateList& list);

}  // namespace Tessel
