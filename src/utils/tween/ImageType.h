#pragma once
// Which kind of picture an interface tween works on.

namespace Tessel::UITween {

enum class ImageType {
    Image = 0,
    SpriteRenderer = 1,
};

}  // namespace Tessel::UITween
