/*
 * Shows the reason a game ended as a bubble that scales up from nothing, holds and scales back
 * down. The second tween is started from the completion of the first, so the whole run takes about
 * 0.2 + 1.0 + 0.2 = 1.4 seconds.
 */
#include "ui/InGameMessage.h"

#include "engine/GameObject.h"
#include "profile/LocalizationManager.h"
#include "utils/tween/TSTweenExtentions.h"

namespace Tessel {

using namespace engine;
using UITween::TSTweenExtentions;

namespace {
constexpr float kScaleTime = 0.2f;
constexpr float kHoldTime = 1.0f;
}  // namespace

std::string InGameMessage::GetRescueReason(GameOverReason reason) const {
    const char* tag = "txtGameOver_gridfull";
    if (reason == TIME_OVER) tag = "txtGameOver_timeover";
    else if (reason == BOMB_BLAST) tag = "txtGameOver_bombexplode";
    return Localization::LocalizationManager::GetTextWithTag(tag);
}

void InGameMessage::ShowMessage(GameOverReason reason) {
    if (!messageView) return;
    Transform* view = messageView->transform();
    // Scale and text are set before activation, so the bubble never appears at full size or with
    // the previous message.
    view->SetLocalScale(Vector3::zero());
    if (txtMessageText) txtMessageText->text = GetRescueReason(reason);
    messageView->SetActive(true);
    // The callback runs after this method has returned, so it holds its own reference and curve
    // and checks the reference before use.
    Ref<GameObject> target = messageView;
    const UITween::AnimationCurve curve = animationCurve;
    TSTweenExtentions::LocalScale(view, Vector3::one(), kScaleTime)
        ->SetAnimation(curve)
        ->OnComplete([target, curve] {
            if (!target) return;
            // It stays active at scale 0, ready for the next message.
            TSTweenExtentions::LocalScale(target->transform(), Vector3::zero(), kScaleTime)
                ->SetAnimation(curve)
                ->SetDelay(kHoldTime);
        });
}

}  // namespace Tessel
