#include "ui/UIController.h"

#include "ui/UIExtentions.h"

namespace Tessel {

using namespace engine;

void UIController::Push(const std::string& screenName) {
    if (std::find(screenStack.begin(), screenStack.end(), screenName) == screenStack.end())
        screenStack.push_back(screenName);
}

void UIController::Pop(const std::string& screenName) {
    auto it = std::find(screenStack.begin(), screenStack.end(), screenName);
    if (it == screenStack.end()) return;
    screenStack.erase(it);
    auto queued = std::find(orderedPopupStack.begin(), orderedPopupStack.end(), screenName);
    if (queued == orderedPopupStack.end()) return;
    orderedPopupStack.erase(queued);
    if (!orderedPopupStack.empty()) ShowDailogFromStack();
}

bool UIController::IsGamePlay() const { return Peek() == "GamePlay"; }

void UIController::ShowConsentDialogue() {
    orderedPopupStack.push_back("ConsentSetting");
    ShowDailogFromStack();
}

void UIController::ShowDailyRewardsPopup() {
    orderedPopupStack.push_back("DailyRewardScreen");
    ShowDailogFromStack();
}

void UIController::ShowReviewPopup() {
    orderedPopupStack.push_back("ReviewAppScreen");
    ShowDailogFromStack();
}

void UIController::ShowDailogFromStack() {
    if (orderedPopupStack.empty()) return;
    const std::string& head = orderedPopupStack.front();
    GameObject* screen = nullptr;
    if (head == "ConsentSetting") screen = consentScreen.get();
    else if (head == "DailyRewardScreen") screen = dailyRewardScreen.get();
    else if (head == "ReviewAppScreen") screen = reviewScreen.get();
    if (screen && !screen->activeSelf()) UIExtentions::Activate(screen);
}

void UIController::Awake() {}
void UIController::Start() {}
void UIController::OnEnable() {}
void UIController::OnDisable() {}
void UIController::Update() {}

}  // namespace Tessel
