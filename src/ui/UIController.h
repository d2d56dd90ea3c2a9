#pragma once
// The owner of the screens and the screen stack. Only what the game session uses is here so
// far; the home screen, start-up, the back key, pop-ups, dialogues and tips arrive with the
// screens work.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "utils/Singleton.h"

namespace Tessel {

class UIController : public Singleton<UIController> {
public:
    /// Names of the open screens, oldest first.
    std::vector<std::string> screenStack;
    engine::Ref<engine::GameObject> pauseGameScreen;
    engine::Ref<engine::GameObject> rescueGameScreen;
    engine::Ref<engine::GameObject> gameOverScreen;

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
};

}  // namespace Tessel
