/*
 * Builds the table of sprites by name. MakeSprites hands one map to the Add functions in turn, and
 * Put turns a finished canvas into a named entry of such a map. SpriteNames lists the names
 * separately and here only sizes the map, so the keys come from the painters and a name listed
 * alone draws nothing.
 */
#include "art/Art.h"

#include <memory>

#include "art/Painters.h"
#include "art/Palette.h"

namespace art {

// The pixmap is a converted copy, so the canvas can change afterwards. A name already in the map
// has its sprite replaced.
void Put(SpriteMap& out, const std::string& name, const Canvas& canvas, Border border) {
    auto sprite = engine::Sprite::FromPixmap(name, std::make_shared<engine::Pixmap>(canvas.ToPixmap()));
    // The border array runs left, bottom, right, top; swapping two indices would swap those edges.
    sprite->border[0] = border.left;
    sprite->border[1] = border.bottom;
    sprite->border[2] = border.right;
    sprite->border[3] = border.top;
    out[name] = std::move(sprite);
}

std::unordered_map<std::string, engine::SpriteRef> MakeSprites() {
    SpriteMap out;
    out.reserve(SpriteNames().size());
    AddBoardSprites(out);
    AddItemSprites(out);
    AddIconSprites(out);
    AddUiSprites(out);
    AddBonusSprites(out);
    AddPatternSprites(out);
    AddPuzzleSprites(out);
    return out;
}

const std::vector<std::string>& SpriteNames() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n{"tile-a", "tile-b"};
        // A hue added to kBlocks gets both its names from these two loops: one called red would
        // give block-red and block-soft-red.
        for (const auto& hue : palette::kBlocks) n.push_back("block-" + std::string(hue.name));
        for (const auto& hue : palette::kBlocks) n.push_back("block-soft-" + std::string(hue.name));
        for (const char* s : {"block-highlight-shape", "block-highlight-line", "block-gray", "badge-empty", "badge-quiet"}) n.push_back(s);
        for (int i = 1; i <= 6; ++i) n.push_back("badge-" + std::to_string(i));
        for (int i = 1; i <= 6; ++i) n.push_back("cube-" + std::to_string(i));
        for (const char* s : {"gem", "bomb", "bomb-ring", "hand", "star-empty", "star-full", "star-half", "dot"}) n.push_back(s);
        for (int i = 1; i <= 6; ++i) n.push_back("dice-" + std::to_string(i));
        for (const char* s :
             {"pause", "play", "settings", "sound", "sound-off", "music", "music-off", "vibration", "vibration-off",
              "home", "replay", "close", "rotate", "row", "column", "back", "language", "theme", "lock", "check",
              "moon", "sun", "pocket", "star", "gift", "calendar", "trophy", "ad", "plus", "info", "share", "privacy", "support"})
            n.push_back(std::string("icon-") + s);
        for (const char* s :
             {"ui-rounded", "ui-rounded-small", "ui-rounded-outline", "ui-pill", "ui-circle", "ui-ring", "ui-shadow",
              "ui-glow", "ui-gradient", "ui-white", "ui-checker", "ui-slider-track", "ui-slider-fill",
              "ui-toggle-knob", "ui-toggle-track", "ui-sparkle", "app-icon"})
            n.push_back(s);
        for (const char* s : {"bonus-armed", "bonus-selection-light", "bonus-selection-dark", "block-rotate"}) n.push_back(s);
        for (const std::string& s : PatternSpriteNames()) n.push_back(s);
        for (const std::string& s : PuzzleSpriteNames()) n.push_back(s);
        return n;
    }();
    return names;
}

}  // namespace art
