#pragma once
// The owner of the screens and the screen stack. Only what the game session uses is here so
// far (the screens it opens and the tips of the timed and bomb games); the home screen,
// start-up, the back key, pop-ups and dialogues arrive with the screens work.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "utils/Singleton.h"

namespace Tessel {

class ShapePocket;
class TipView;

class UIController : public Singleton<UIController> {
public:
    /// Names of the open screens, oldest first.
    std::vector<std::string> screenStack;
    engine::Ref<engine::GameObject> pauseGameScreen;
    engine::Ref<engine::GameObject> rescueGameScreen;
    engine::Ref<engine::GameObject> gameOverScreen;
    /// The tip bubble; found in the scene on first use when the scene did not set it.
    engine::Ref<TipView> tipView;
    /// The shape pocket beside the tray.
    engine::Ref<ShapePocket> pocket;

    /// Records an opened screen (once).
    void Push(const std::string& screenName) {
        if (std::find(screenStack.begin(), screenStack.end(), screenName) == screenStack.end())
            screenStack.push_back(screenName);
    }
    /// Forgets a closed screen.
    void Pop(const std::string& screenName) {
        screenStack.erase(std::remove(screenStack.begin(), screenStack.end(), screenName), screenStack.end());
    }
    /// The top screen's name, "" when none is open.
    std::string Peek() const { return screenStack.empty() ? std::string() : screenStack.back(); }

    /// Shows `tipText` in the tip bubble at `tipPosition` from `anchor`, until something hides it.
    void ShowTipAtPosition(engine::Vector2 tipPosition, engine::Vector2 anchor, const std::string& tipText);
    /// The same, hidden again after `duration` seconds.
    void ShowTipAtPosition(engine::Vector2 tipPosition, engine::Vector2 anchor, const std::string& tipText, float duration);
    /// Shows the localised text of `textId` in the tip bubble.
    void ShowTipWithTextIdAtPosition(engine::Vector2 tipPosition, engine::Vector2 anchor, const std::string& textId);
    /// The same, hidden again after `duration` seconds.
    void ShowTipWithTextIdAtPosition(engine::Vector2 tipPosition, engine::Vector2 anchor, const std::string& textId,
                                     float duration);
    /// The two tips of the timed game, once per player (the key "timeTip" remembers them).
    void ShowTimeModeTip();
    /// The tip shown when a game's first bomb appears.
    void ShowBombPlaceTip();

private:
    void ShowTimeModeTip2();
    TipView* FindTipView();
};

}  // namespace Tessel
