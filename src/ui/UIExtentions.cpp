/*
 * Shows and hides screen objects and reports the change to the UIController, which knows a screen
 * by its object's name. Closing takes one of two paths, at once or through CloseLater, and both
 * call Pop only after the object is inactive, because Pop may open the next queued pop-up.
 */
#include "ui/UIExtentions.h"

#include "engine/Engine.h"
#include "engine/Runtime.h"
#include "engine/ui/Animator.h"
#include "profile/UIFeedback.h"
#include "ui/UIController.h"
#include "utils/InputManager.h"

namespace Tessel {

using namespace engine;

namespace {
constexpr double kCloseTime = 0.3;

Coroutine CloseLater(Ref<GameObject> target) {
    co_await Seconds(kCloseTime);
    // The screen can be destroyed during the wait, so the reference is tested again before use.
    if (!target) co_return;
    target->SetActive(false);
    if (UIController* ui = UIController::Existing()) ui->Pop(target->name);
}
}  // namespace

void UIExtentions::Activate(GameObject* target, bool addToStack) {
    if (!target) return;
    target->SetActive(true);
    target->SetAsLastSibling();
    if (addToStack)
        if (UIController* ui = UIController::Existing()) ui->Push(target->name);
}

void UIExtentions::Deactivate(GameObject* target) {
    if (!target) return;
    UIController* ui = UIController::Existing();
    Animator* anim = target->GetComponent<Animator>();
    // The wait runs as a coroutine on the controller, so without an active, enabled one the screen
    // closes at once.
    if (anim && anim->HasState("Close") && ui && ui->isActiveAndEnabled()) {
        anim->Play("Close");
        ui->StartCoroutine(CloseLater(target));
        return;
    }
    target->SetActive(false);
    if (ui) ui->Pop(target->name);
}

bool UIExtentions::AcceptPress(UIFeedback* feedback) {
    if (!InputManager::canInput(0.25f, true)) return false;
    if (feedback) feedback->PlayButtonPressEffect();
    return true;
}

Coroutine UIExtentions::OpenURLAfterDelay(std::string url) {
    co_await Seconds(0.2);
    if (url.empty()) co_return;
    if (Runtime* rt = Runtime::Current()) rt->platform().OpenURL(url);
}

}  // namespace Tessel
