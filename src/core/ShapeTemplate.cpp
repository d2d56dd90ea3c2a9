/*
 * Reads shape templates from designer JSON and throws at the first broken rule, so a list that
 * loads has unique names and grids that match their stated sizes. The list's entries go through
 * the single-template reader first, and only then are their names compared.
 */
#include "core/ShapeTemplate.h"

#include <algorithm>
#include <stdexcept>

#include "engine/DesignerData.h"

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
    engine::data::Required(j, "name", t.name);
    engine::data::Required(j, "rowSize", t.rowSize);
    engine::data::Required(j, "columnSize", t.columnSize);
    engine::data::Optional(j, "blockSprite", t.blockSprite);
    if (t.name.empty()) Refuse(t.name, "has no name");
    // The edges are settled first because the grid checks below compare against them.
    if (t.rowSize < 1 || t.columnSize < 1 || t.rowSize > kMaxEdge || t.columnSize > kMaxEdge)
        Refuse(t.name, "rowSize and columnSize must be 1 to " + std::to_string(kMaxEdge));
    std::vector<std::string> grid;
    engine::data::Required(j, "grid", grid);
    if (static_cast<int>(grid.size()) != t.rowSize)
        Refuse(t.name, "\"grid\" must list " + std::to_string(t.rowSize) + " rows");
    // Slots are appended below, so entries left from an earlier read would shift the indexes
    // IsPresent computes.
    t.present.clear();
    for (const std::string& text : grid) {
        if (static_cast<int>(text.size()) != t.columnSize)
            Refuse(t.name, "grid row \"" + text + "\" must have " + std::to_string(t.columnSize) + " slots");
        for (char ch : text) {
            if (ch != 'X' && ch != '.') Refuse(t.name, "grid slots are \"X\" (block) or \".\" (gap), not '" + std::string(1, ch) + "'");
            // Row-major order: with columnSize 3, rows "X.X" and ".X." put slot (1, 1) at 1 * 3 +
            // 1 = 4, which is true.
            t.present.push_back(ch == 'X');
        }
    }
    if (t.PresentCount() == 0) Refuse(t.name, "has no block");
}

void from_json(const nlohmann::json& j, ShapeTemplateList& list) {
    engine::data::Required(j, "templates", list.templates);
    if (list.templates.empty()) throw engine::data::Error("templates", "is empty: the shape catalogues have nothing to build");
    // Comparing with earlier entries only meets each pair once; the first template has none to
    // compare.
    for (size_t i = 0; i < list.templates.size(); ++i)
        for (size_t k = 0; k < i; ++k)
            if (list.templates[i].name == list.templates[k].name)
                throw std::runtime_error("shape template \"" + list.templates[i].name + "\" is listed twice");
}

}  // namespace Tessel
