#pragma once
// The colour-blind aid: a switch that lays a quiet pattern over every block, one pattern per
// block colour, so that the colours never differ by hue alone.
#include <string>
#include <vector>

#include "engine/Event.h"

namespace Tessel {

class ColorBlindPatterns {
public:
    /// Raised with the new state whenever the switch changes.
    static inline engine::Event<bool> OnColorBlindPatternsChanged;

    /// Whether the patterns are on (stored under "colorBlindPatterns", 1 when on).
    static bool IsEnabled();
    /// Stores the switch and, when it changed, raises OnColorBlindPatternsChanged.
    static void SetEnabled(bool on);

    /// The pattern sprite of a block sprite tag ("BlockRed" ...); empty for any other tag.
    static std::string PatternForTag(const std::string& spriteTag);
    /// The block sprite tag shown by a sprite of this name under the current theme; empty when
    /// the sprite is no coloured block (a tile, a highlight, the grey block).
    static std::string TagForSprite(const std::string& spriteName);
    /// The eight coloured block tags, in tray order.
    static const std::vector<std::string>& BlockTags();
};

}  // namespace Tessel
