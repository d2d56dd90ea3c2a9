#pragma once
// Paints a cell's two multiplier badges: the free-cell picture and the picture on a block.
#include <vector>

#include "engine/Component.h"
#include "engine/Media.h"

namespace Tessel {
class Block;
}

class BlockUIUpdater : public engine::Component {
public:
    /// Free-cell pictures under the theme "Theme-0": index m − 1 for multiplier m, index 6 for none.
    std::vector<engine::SpriteRef> lightImages;
    /// Free-cell pictures under every other theme, and the pictures on blocks under every theme.
    std::vector<engine::SpriteRef> darkImages;

    /// Shows multiplier `multiplayer` on the cell's badges.
    void ChangeUIMuiltiyer(Tessel::Block* block, int multiplayer);
};
