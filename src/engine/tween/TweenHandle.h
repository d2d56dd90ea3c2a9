#pragma once
// The handle of a single tween.
#include "engine/tween/BasicHandle.h"

namespace engine::tween {

class TweenHandle : public BasicHandle<TweenHandle> {
public:
    using BasicHandle::BasicHandle;
};

}  // namespace engine::tween
