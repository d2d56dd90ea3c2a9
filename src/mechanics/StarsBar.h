#pragma once
// A row of stars; rating it lights the first few.
#include <vector>

#include "engine/Engine.h"
#include "engine/Media.h"
#include "engine/ui/Graphic.h"

class StarsBar : public engine::Component {
public:
    /// The stars, left to right.
    std::vector<engine::Ref<engine::Image>> stars;
    /// The lit star.
    engine::SpriteRef star;
    /// The unlit star, for Clear.
    engine::SpriteRef emptyStar;

    /// Lights the first `number` stars; the others keep their picture.
    void RateTo(int number);
    /// Puts every star back to the unlit picture.
    void Clear();
};
