#pragma once
// One panel of the level-select list: its play button starts the meta level's first stage
// not yet passed.
#include "engine/Engine.h"

class MetaLevelPanel : public engine::Component {
public:
    /// The meta level index of the panel.
    int id = 0;

    /// The play button: starts the meta level's next stage and shows the meta screen over it.
    void Play();
};
