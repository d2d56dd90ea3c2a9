/*
 * Ties the life of one reward animation to the time this panel is enabled. Enabling creates it
 * from a scene template as a child of the panel, disabling destroys it, and the stored reference
 * carries it from one call to the other.
 */
#include "ui/GemsRewardAnimationPlacer.h"

#include "ui/RewardAddAnimation.h"
#include "utils/InputManager.h"

namespace Tessel {

using namespace engine;

void GemsRewardAnimationPlacer::OnEnable() {
    if (InputManager* input = InputManager::Instance()) input->DisableTouchForDelay(kTouchBlock);
    Scene* scene = Scene::Current();
    // Touch is already blocked by now, so the pause happens even when there is no animation to
    // show.
    if (!scene || !scene->HasTemplate("RewardAnimation")) return;
    GameObject* go = scene->Instantiate(Template{"RewardAnimation"}, gameObject());
    if (!go) return;
    if (RectTransform* rt = go->rectTransform()) rt->SetAnchoredPosition3D({0, 0, 0});
    else go->transform()->SetLocalPosition({0, 0, 0});
    go->transform()->SetLocalScale(Vector3::one());
    rewardAddAnimation = go->GetComponent<RewardAddAnimation>();
}

void GemsRewardAnimationPlacer::OnDisable() {
    if (RewardAddAnimation* animation = rewardAddAnimation.get()) engine::Destroy(animation->gameObject());
    rewardAddAnimation = nullptr;
}

}  // namespace Tessel
