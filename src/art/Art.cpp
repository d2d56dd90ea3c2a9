/*
 * Builds the game's sprites as a map from name to sprite, either all at once or in steps
 * beforehand. The work is split into an ordered list of groups, each of which paints some sprites
 * into a map. MakeAhead runs one group per call and keeps the results in a shared static store;
 * MakeSprites takes that store, runs the groups still missing and resets it. Both change the store
 * without a lock, so they must not run at the same time.
 */
#include "art/Art.h"

#include <functional>
#include <memory>
#include <utility>

#include "art/Painters.h"
#include "art/Palette.h"

namespace art {

void Put(SpriteMap& out, const std::string& name, const Canvas& canvas, Border border) {
    auto sprite = engine::Sprite::FromPixmap(name, std::make_shared<engine::Pixmap>(canvas.ToPixmap()));
    // The array order is left, bottom, right, top, so the fields are copied by name rather than by
    // position.
    sprite->border[0] = border.left;
    sprite->border[1] = border.bottom;
    sprite->border[2] = border.right;
    sprite->border[3] = border.top;
    // A second sprite under the same name replaces the first.
    out[name] = std::move(sprite);
}

namespace {

/// The sprites in pieces of a few tens of milliseconds, in MakeSprites' order.
const std::vector<std::function<void(SpriteMap&)>>& SpriteGroups() {
    static const std::vector<std::function<void(SpriteMap&)>> groups = [] {
        std::vector<std::function<void(SpriteMap&)>> g{AddTileSprites,  AddMarkSprites,    AddItemSprites, AddIconSprites,
                                                       AddUiSprites,    AddBonusSprites,   AddPatternSprites};
        // Each puzzle picture is its own group, so the list grows with PuzzleSpriteNames. The
        // index is captured by value because the function outlives the loop.
        for (size_t i = 0; i < PuzzleSpriteNames().size(); ++i) g.emplace_back([i](SpriteMap& out) { AddPuzzleSprite(i, out); });
        return g;
    }();
    return groups;
}

/// The groups made ahead of the next MakeSprites: the first `held` of them, in `made`.
struct SpritesAhead {
    SpriteMap made;
    // Also the index of the next group to run, so it must advance in step with `made`.
    size_t held = 0;
};

SpritesAhead& Ahead() {
    static SpritesAhead ahead;
    return ahead;
}

}  // namespace

std::unordered_map<std::string, engine::SpriteRef> MakeSprites() {
    SpritesAhead& ahead = Ahead();
    // Moves the prepared sprites out and leaves the store empty.
    SpriteMap out = std::exchange(ahead.made, {});
    // The name count serves only as a size hint here, sparing rehashes while the groups insert.
    out.reserve(SpriteNames().size());
    // With `held` at 3, groups 0 to 2 are already in `out` and work resumes at AddIconSprites.
    for (size_t i = ahead.held; i < SpriteGroups().size(); ++i) SpriteGroups()[i](out);
    // Matches the emptied store; a stale count would make the next call skip groups whose sprites
    // are gone.
    ahead.held = 0;
    return out;
}

bool MakeAhead() {
    SpritesAhead& ahead = Ahead();
    if (ahead.held < SpriteGroups().size()) {
        // Runs the group at the old count, then leaves the count one higher.
        SpriteGroups()[ahead.held++](ahead.made);
        return true;
    }
    // Sounds get their turn only once every sprite group is held.
    return MakeSoundAhead();
}

const std::vector<std::string>& SpriteNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n{"tile-a", "tile-b"};
        for (const auto& hue : palette::kBlocks) n.push_back("block-" + std::string(hue.name));
        for (const auto& hue : palette::kBlocks) n.push_back("block-soft-" + std::string(hue.name));
        for (const char* s : {"block-highlight-shape", "block-highlight-line", "block-gray", "badge-empty", "badge-quiet"}) n.push_back(s);
        for (int i = 1; i <= 6; ++i) n.push_back("badge-" + std::to_string(i));
        for (int i = 1; i <= 6; ++i) n.push_back("cube-" + std::to_string(i));
        for (const char* s : {"gem", "bomb", "bomb-ring", "hand", "star-empty", "star-full", "star-half", "dot"}) n.push_back(s);
        for (int i = 1; i <= 6; ++i) n.push_back("dice-" + std::to_string(i));
        for (const char* s :
             {"pause", "play", "settings", "sound", "sound-off", "effects", "music", "music-off", "vibration", "vibration-off",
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
