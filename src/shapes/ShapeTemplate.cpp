/*
 * Reads shape templates from JSON and refuses a malformed one with an exception that names it and
 * says why. Reading a list runs the single-template reader on its entries first and compares their
 * names afterwards, so one bad entry fails the whole list. Both readers fill the caller's object
 * as they go, so its contents mean nothing after a throw.
 */
#include "shapes/ShapeTemplate.h"

#include <algorithm>
#include <stdexcept>

namespace Tessel {

int ShapeTemplate::PresentCount() const { return static_cast<int>(std::count(present.begin(), present.end(), true)); }

namespace {

/// The largest template edge the tray and the feasibility tables are laid out for.
constexpr int kMaxEdge = 8;

[[noreturn]] void Refuse(const std::string& name, const std::string& why) {
    throw std::runtime_error("shape template \"" + name + "\": " + why);
}

}  // namespace

void from_json(const nlohmann::json& j, ShapeTemplate& t) {
    t.name = j.at("name").get<std::string>();
    t.rowSize = j.at("rowSize").get<int>();
    t.columnSize = j.at("columnSize").get<int>();
    // The one optional key: without it the sprite already in the template stays.
    t.blockSprite = j.value("blockSprite", t.blockSprite);
    if (t.name.empty()) Refuse(t.name, "has no name");
    if (t.rowSize < 1 || t.columnSize < 1 || t.rowSize > kMaxEdge || t.columnSize > kMaxEdge)
        Refuse(t.name, "rowSize and columnSize must be 1 to " + std::to_string(kMaxEdge));
    const auto& grid = j.at("grid");
    if (!grid.is_array() || static_cast<int>(grid.size()) != t.rowSize)
        Refuse(t.name, "\"grid\" must list " + std::to_string(t.rowSize) + " rows");
    t.present.clear();
    for (const auto& row : grid) {
        const std::string text = row.get<std::string>();
        if (static_cast<int>(text.size()) != t.columnSize)
            Refuse(t.name, "grid row \"" + text + "\" must have " + std::to_string(t.columnSize) + " slots");
        // Slots are stored row by row, so slot (r, c) is present[r * columnSize + c]: rows "X."
        // and "XX" give true, false, true, true.
        for (char ch : text) {
            if (ch != 'X' && ch != '.') Refuse(t.name, "grid slots are \"X\" (block) or \".\" (gap), not '" + std::string(1, ch) + "'");
            t.present.push_back(ch == 'X');
        }
    }
    if (t.PresentCount() == 0) Refuse(t.name, "has no block");
}

void from_json(const nlohmann::json& j, ShapeTemplateList& list) {
    list.templates = j.at("templates").get<std::vector<ShapeTemplate>>();
    for (size_t i = 0; i < list.templates.size(); ++i)
        for (size_t k = 0; k < i; ++k)
            if (list.templates[i].name == list.templates[k].name)
                throw std::runtime_error("shape template \"" + list.templates[i].name + "\" is listed twice");
}

}  // namespace Tessel
