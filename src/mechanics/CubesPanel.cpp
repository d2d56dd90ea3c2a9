/*
 * Keeps a running maximum: OpenFor ignores a multiplier equal to or below the stored one, and
 * Reset drops it to 0 so that the next game's first report is taken.
 */
#include "mechanics/CubesPanel.h"

#include <algorithm>
#include <string>

engine::SpriteRef CubesPanel::SpriteFor(int multi) const {
    if (sprites.empty() || multi < 1) return sprites.empty() ? nullptr : sprites.front();
    // Multiplier 3 takes index 2; one beyond the list takes the last sprite.
    return sprites[std::min(static_cast<size_t>(multi - 1), sprites.size() - 1)];
}

void CubesPanel::OpenFor(int multi) {
    if (maxMulti >= multi) return;
    maxMulti = multi;
    if (block) block->sprite = SpriteFor(multi);
    if (text) text->text = std::to_string(multi) + "X";
    unlockedBlocks = multi - 1;
}

void CubesPanel::Reset() {
    unlockedBlocks = 0;
    maxMulti = 0;
    if (block) block->sprite = SpriteFor(1);
}
