#include "utils/tween/TSTweenCore.h"

#include <algorithm>

#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/Time.h"
#include "utils/tween/TSTweenUtility.h"

namespace Tessel::UITween {

namespace {
// Frame times arrive as floats: an elapsed time a hair short of the duration has reached it.
constexpr float kTimeEpsilon = 1e-5f;
}  // namespace

void TSTweenCore::OnAttach() { thisTransform = transform(); }

void TSTweenCore::Play() {
    scheduled_ = true;
    // On an inactive object the schedule starts when the object is next enabled.
    StopCoroutine(schedule_.handle);
    schedule_.handle = StartCoroutine(StartAfterDelay());
}

void TSTweenCore::OnEnable() {
    // Deactivation stopped a pending schedule: start it again.
    engine::Scene* scene = gameObject()->scene();
    if (scheduled_ && !scene->scheduler().IsRunning(schedule_.handle))
        schedule_.handle = StartCoroutine(StartAfterDelay());
}

void TSTweenCore::OnCloned(const engine::CloneMap& map) {
    if (auto it = map.find(thisTransform); it != map.end())
        thisTransform = dynamic_cast<engine::Transform*>(it->second);
}

engine::Coroutine TSTweenCore::StartAfterDelay() {
    co_await engine::EndOfFrame();
    if (delay > 0) co_await engine::Seconds(delay);
    scheduled_ = false;
    isPlaying = true;
}

float TSTweenCore::Progress() const {
    if (duration <= 0 || elapsedTime >= duration - kTimeEpsilon) return 1;
    return std::min(elapsedTime, duration) / duration;
}

float TSTweenCore::EvaluateEase(float t) const {
    switch (easeType) {
        case Ease::Linear: return linearAnimationCurve.Evaluate(t);
        case Ease::EaseIn: return TSTweenUtility::EaseIn(t);
        case Ease::EaseOut: return TSTweenUtility::EaseOut(t);
        case Ease::Custom: return animationCurve.Evaluate(t);
    }
    return t;
}

void TSTweenCore::Update() {
    if (!isPlaying || isPaused) return;
    elapsedTime += engine::Time::deltaTime;
    ApplyEased(EvaluateEase(Progress()));
    if (elapsedTime >= duration - kTimeEpsilon) EndPass();
}

void TSTweenCore::EndPass() {
    isPlaying = false;
    ++elapsedLoop;
    if (loopCount >= 0 && elapsedLoop >= std::max(loopCount, 1)) {
        auto done = OnCompleteDeletegate;
        if (done) done();
        engine::Destroy(this);  // taken off at the end of this frame
        return;
    }
    if (loopType == LoopType::Loop) {
        ReportLoop(elapsedLoop);
    } else {
        SwapEnds();
        if (elapsedLoop % 2 == 0) ReportLoop(elapsedLoop / 2);
    }
    elapsedTime = 0;
    isPlaying = true;
}

void TSTweenCore::ReportLoop(int loop) {
    auto report = OnLoopCompleteDelegate;
    if (report) report(loop);
}

}  // namespace Tessel::UITween
