#pragma once
// The multiplier panel of the game screen: the highest cell multiplier reached in this game,
// as a cube picture and a caption such as "3X".
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Media.h"
#include "engine/Object.h"
#include "engine/ui/Graphic.h"

class CubesPanel : public engine::Component {
public:
    engine::Ref<engine::Image> block;
    engine::Ref<engine::Text> text;
    /// Cube picture per multiplier, index multiplier − 1.
    std::vector<engine::SpriteRef> sprites;
    /// Highest multiplier reached minus 1.
    int32_t unlockedBlocks = 0;

    /// Reports a multiplier just reached; the panel keeps the highest.
    void OpenFor(int multi);
    /// Forgets the highest multiplier (the caption stays until the next OpenFor).
    void Reset();
    /// The highest multiplier reached in this game.
    int GetMaxMulti() const { return maxMulti; }

private:
    engine::SpriteRef SpriteFor(int multi) const;
    int32_t maxMulti = 0;
};
