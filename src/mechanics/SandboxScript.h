#pragma once
// The board-size window: pick a board, scatter some hole cells over it (optionally counting
// as filled) and start. Board generation reads the two shared values below.
#include "engine/Object.h"
#include "engine/Statics.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "utils/GameMode.h"

class SandboxScript : public engine::Component {
public:
    /// Number of hole cells for the next board; 0 at start.
    static inline engine::Static<int> holes{0};
    /// Whether a hole counts as filled for line completion; false at start.
    static inline engine::Static<bool> asBlock{false};

    /// The chosen board.
    GameMode choosedGameMode = Mode_9X9;
    /// The window's animations, fetched when it becomes active.
    engine::Ref<engine::Animator> anim;
    /// Shows the hole count.
    engine::Ref<engine::Text> sliderText;
    /// The hole slider, put back to the current count when the window opens (optional).
    engine::Ref<engine::Slider> slider;

    /// Fetches the animations and shows the current hole count.
    void OnEnable() override;

    void Choose6X6() { choosedGameMode = Mode_6X6; }
    void Choose8X8() { choosedGameMode = Mode_8X8; }
    void Choose9X9() { choosedGameMode = Mode_9X9; }
    void Choose12X12() { choosedGameMode = Mode_12X12; }
    /// The hole slider: the value truncated towards zero becomes the hole count.
    void SliderValueChanged(float value);
    /// The switch that makes hole cells count as filled.
    void CheckBoxChanged(bool value) { asBlock = value; }
    /// Starts the chosen board with the holes asked for; later games draw none.
    void StartGame();

    /// The label for a hole count ("Holes: 3" in English).
    static std::string HolesText(int count);
};
