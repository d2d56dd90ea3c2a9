/*
 * Keeps the colour-blind switch in the stored preferences and answers lookups between sprites,
 * block tags and patterns. The lookups share one table, so a colour added there reaches them
 * together. Going from a block's sprite to its pattern takes two steps: TagForSprite turns the
 * sprite name into a tag, then PatternForTag turns the tag into a pattern name.
 */
#include "profile/ColorBlindPatterns.h"


#include "engine/Prefs.h"
#include "profile/ProfileManager.h"
#include "profile/ThemeManager.h"

namespace Tessel {

namespace {

struct TagPattern {
    const char* tag;
    const char* hue;      // the art's colour name, as in "block-red" and "block-soft-red"
    const char* pattern;  // chosen so that neighbouring hues get the least alike patterns
};

// Row order matters: BlockTags returns the tags in it, and the first matching row wins a lookup.
constexpr TagPattern kPatterns[] = {
    {"BlockRed", "red", "pattern-stripes"},         {"BlockOrange", "orange", "pattern-dots"},
    {"BlockYellow", "yellow", "pattern-crosshatch"}, {"BlockGreen", "green", "pattern-rings"},
    {"BlockCyan", "cyan", "pattern-chevrons"},       {"BlockBlue", "blue", "pattern-grid"},
    {"BlockPurple", "purple", "pattern-diamonds"},   {"BlockPink", "pink", "pattern-bars"},
};

}  // namespace

bool ColorBlindPatterns::IsEnabled() {
    return ProfileManager::ReadStoredInt(ProfileManager::Keys::colorBlindPatterns, ProfileManager::kFlag).value_or(0) == 1;
}

void ColorBlindPatterns::SetEnabled(bool on) {
    // Read before the write; afterwards the old and new states would agree and no change would be
    // announced.
    const bool was = IsEnabled();
    engine::Prefs::SetInt(ProfileManager::Keys::colorBlindPatterns, on ? 1 : 0);
    if (was != on) OnColorBlindPatternsChanged.Raise(on);
}

std::string ColorBlindPatterns::PatternForTag(const std::string& spriteTag) {
    for (const TagPattern& p : kPatterns)
        if (spriteTag == p.tag) return p.pattern;
    return "";
}

std::string ColorBlindPatterns::TagForSprite(const std::string& spriteName) {
    if (spriteName.empty()) return "";
    // The theme decides which sprite a tag shows; without one the art's own names tell.
    if (ThemeManager* themes = ThemeManager::Existing()) {
        for (const TagPattern& p : kPatterns)
            if (engine::SpriteRef s = themes->GetBlockSpriteWithTag(p.tag); s && s->name == spriteName) return p.tag;
    }
    // Reached also when a theme exists but shows no block sprite of this name: "block-soft-red"
    // still gives "BlockRed".
    for (const TagPattern& p : kPatterns)
        if (spriteName == std::string("block-") + p.hue || spriteName == std::string("block-soft-") + p.hue) return p.tag;
    return "";
}

const std::vector<std::string>& ColorBlindPatterns::BlockTags() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::vector<std::string> tags = [] {
        std::vector<std::string> t;
        for (const TagPattern& p : kPatterns) t.push_back(p.tag);
        return t;
    }();
    return tags;
}

}  // namespace Tessel
