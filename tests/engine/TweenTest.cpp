// The tweening library: eases, timing, loops, kills, dead targets, shakes and sequences.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/tween/ShakeTweener.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Graphic.h"

using namespace engine;
namespace tw = engine::tween;

namespace {

// Exercises the tween library: easing curves, single tweens, shakes and sequences. A factory call
// such as LocalMoveX makes a tween and returns a handle; chained setters configure it, and later
// runtime steps advance it. A step is a sixtieth of a second, so expected values come from frame
// counts, such as 30 frames for half of a one-second move. Callbacks write into counters or a
// shared log, which shows their order. A finished tween is killed unless SetAutoKill(false) keeps
// it, and a nested tween is driven by its sequence.
constexpr float kFrame = 1.0f / 60;

struct TweenTest : ::testing::Test {
    // Declared ahead of go, because members are built in order and the object has to be created
    // while a runtime exists.
    Runtime rt{Runtime::Options{.seed = 11}};
    GameObject* go = GameObject::Create("box");
    Transform* tr = go->transform();
    std::vector<std::string> log;
    // The callback holds its own copy of what, so it stays valid after Note returns; it writes to
    // the fixture's log, so it must not run after the fixture is gone.
    std::function<void()> Note(std::string what) {
        return [this, what] { log.push_back(what); };
    }
    float X() const { return tr->localPosition().x; }
};

/// Runs `make` once, in its first Update: a tween made during a frame.
struct MakeInUpdate : Component {
    std::function<void()> make;
    void Update() override {
        // exchange empties make before the call, so later Updates find nothing to run, and the
        // function being run lives in a local.
        if (auto fn = std::exchange(make, nullptr)) fn();
    }
};

TEST(TweenEase, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (int i = 0; i <= static_cast<int>(tw::Ease::Flash); ++i) {
        const auto e = static_cast<tw::Ease>(i);
        EXPECT_NEAR(tw::Evaluate(e, 0), 0, 1e-6) << "ease " << i;
        EXPECT_NEAR(tw::Evaluate(e, 1), 1, 1e-6) << "ease " << i;
        EXPECT_NEAR(tw::Evaluate(e, -1), 0, 1e-6) << "clamped below, ease " << i;
        EXPECT_NEAR(tw::Evaluate(e, 2), 1, 1e-6) << "clamped above, ease " << i;
    }
}

TEST(TweenEase, KnownMidpoints) {
    struct Case {
        tw::Ease ease;
        float t, expected;
    };
    // The values come from the formulas: OutQuint at 0.5 is 1 - 0.5^5 = 0.96875, InExpo is 2^-5 =
    // 0.03125, and InCirc at 0.6 is 1 - sqrt(1 - 0.36) = 0.2. Back and elastic eases may leave the
    // range 0 to 1 on the way, which is why InBack is negative at its middle.
    const Case cases[] = {
        {tw::Ease::Linear, 0.3f, 0.3f},       {tw::Ease::InQuad, 0.5f, 0.25f},
        {tw::Ease::OutQuad, 0.5f, 0.75f},     {tw::Ease::InCubic, 0.5f, 0.125f},
        {tw::Ease::OutCubic, 0.5f, 0.875f},   {tw::Ease::InQuart, 0.5f, 0.0625f},
        {tw::Ease::OutQuint, 0.5f, 0.96875f}, {tw::Ease::InSine, 0.5f, 1 - std::sqrt(0.5f)},
        {tw::Ease::OutSine, 0.5f, std::sqrt(0.5f)}, {tw::Ease::InExpo, 0.5f, 0.03125f},
        {tw::Ease::OutExpo, 0.5f, 0.96875f},  {tw::Ease::InCirc, 0.6f, 0.2f},
        {tw::Ease::OutCirc, 0.4f, 0.8f},      {tw::Ease::InBack, 0.5f, -0.0876975f},
        {tw::Ease::OutBack, 0.5f, 1.0876975f}, {tw::Ease::OutBounce, 0.5f, 0.765625f},
        {tw::Ease::InBounce, 0.5f, 0.234375f}, {tw::Ease::OutElastic, 0.5f, 1.015625f},
        {tw::Ease::InElastic, 0.5f, -0.015625f}, {tw::Ease::Flash, 2.0f / 3, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(tw::Evaluate(c.ease, c.t), c.expected, 1e-5) << "ease " << static_cast<int>(c.ease);
    // Every in-out ease is symmetric about its middle.
    for (tw::Ease e : {tw::Ease::InOutSine, tw::Ease::InOutQuad, tw::Ease::InOutCubic, tw::Ease::InOutQuart,
                       tw::Ease::InOutQuint, tw::Ease::InOutExpo, tw::Ease::InOutCirc, tw::Ease::InOutElastic,
                       tw::Ease::InOutBack, tw::Ease::InOutBounce}) {
        EXPECT_NEAR(tw::Evaluate(e, 0.5f), 0.5f, 1e-5) << "ease " << static_cast<int>(e);
        EXPECT_NEAR(tw::Evaluate(e, 0.2f) + tw::Evaluate(e, 0.8f), 1, 1e-5) << "ease " << static_cast<int>(e);
    }
}

TEST_F(TweenTest, MoveReachesItsEndExactlyWithTheDefaultEaseAndCompletesOnce) {
    tr->SetLocalPosition({1, 2, 0});
    int completions = 0, kills = 0;
    auto h = tw::LocalMove(tr, {0.3f, 0.7f, 5}, 1.0f).OnComplete([&] { ++completions; }).OnKill([&] { ++kills; });
    EXPECT_TRUE(h.IsPlaying());
    rt.Step(30);  // half-way in time; OutQuad is three quarters of the way there
    // OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, so x is 1 - 0.7 * 0.75 = 0.475.
    EXPECT_NEAR(X(), 1 + (0.3f - 1) * 0.75f, 1e-4);
    rt.Step(30);
    // Compared exactly: the last update must give the end value itself, since 0.3 and 0.7 have no
    // exact float form and a value reached by arithmetic could be a bit off.
    EXPECT_EQ(tr->localPosition(), (Vector3{0.3f, 0.7f, 5}));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(kills, 1);  // auto-killed
    EXPECT_FALSE(h.IsValid());
    h.Restart();  // a dead handle does nothing
    rt.Step(30);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tr->localPosition(), (Vector3{0.3f, 0.7f, 5}));
}

TEST_F(TweenTest, TimeCountsFromCreationWhetherMadeBetweenOrDuringFrames) {
    // Made between frames: the next frame's whole time counts.
    auto between = tw::LocalMoveX(tr, 1, 1).SetEase(tw::Ease::Linear);
    rt.Step(1);
    EXPECT_NEAR(between.Elapsed(), kFrame, 1e-6);
    between.Kill();

    // Made in an Update: it starts at that frame's tween update with no time yet.
    GameObject* other = GameObject::Create("other");
    tw::TweenHandle during;
    other->AddComponent<MakeInUpdate>()->make = [&] {
        during = tw::LocalMoveX(other->transform(), 1, 1).SetEase(tw::Ease::Linear);
    };
    rt.Step(1);
    EXPECT_TRUE(during.IsPlaying());
    EXPECT_EQ(during.Elapsed(), 0);
    rt.Step(59);
    // The frame that made it gave it no time, so 59 more reach 59/60 s and the tween is still
    // alive; the next one completes and kills it.
    EXPECT_TRUE(during.IsValid());
    rt.Step(1);
    EXPECT_FALSE(during.IsValid());
    EXPECT_EQ(other->transform()->localPosition().x, 1);
}

TEST_F(TweenTest, DelayLeavesTheValueAloneAndStartValueIsReadWhenItEnds) {
    int starts = 0;
    tw::LocalMoveX(tr, 10, 1).SetDelay(0.5f).SetEase(tw::Ease::Linear).OnStart([&] { ++starts; });
    rt.Step(20);
    tr->SetLocalPosition({4, 0, 0});  // moved during the delay: the tween starts from here
    rt.Step(10);
    EXPECT_EQ(starts, 1);
    EXPECT_NEAR(X(), 4, 1e-5);
    rt.Step(30);
    // The delay used up 30 frames; 30 more are half of the linear way from 4 to 10, which is 7.
    EXPECT_NEAR(X(), 7, 1e-4);
    rt.Step(30);
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(starts, 1);
}

TEST_F(TweenTest, ZeroDurationAppliesTheEndOnItsFirstUpdate) {
    bool done = false;
    tw::LocalMoveX(tr, 5, 0).OnComplete([&] { done = true; });
    EXPECT_EQ(X(), 0);
    rt.Step(1);
    EXPECT_EQ(X(), 5);
    EXPECT_TRUE(done);
}

TEST_F(TweenTest, LoopsCountPassesAndEndWhereTheirKindSays) {
    struct Case {
        int loops;
        tw::LoopType type;
        float atQuarterOfSecondPass, end;
    };
    // 75 frames are 1.25 s, a quarter into the second pass. Restart is at 0.25 again, Yoyo is
    // coming back at 1 - 0.25 = 0.75, and Incremental builds on the first pass at 1.25. Yoyo ends
    // at 0 after an even number of passes and at 1 after an odd one.
    const Case cases[] = {
        {3, tw::LoopType::Restart, 0.25f, 1},
        {2, tw::LoopType::Yoyo, 0.75f, 0},
        {3, tw::LoopType::Yoyo, 0.75f, 1},
        {3, tw::LoopType::Incremental, 1.25f, 3},
    };
    for (const Case& c : cases) {
        tr->SetLocalPosition({});
        int steps = 0, completions = 0;
        tw::LocalMoveX(tr, 1, 1)
            .SetEase(tw::Ease::Linear)
            .SetLoops(c.loops, c.type)
            .OnStepComplete([&] { ++steps; })
            .OnComplete([&] { ++completions; });
        rt.Step(75);
        EXPECT_NEAR(X(), c.atQuarterOfSecondPass, 1e-4) << "loops " << c.loops << " type " << static_cast<int>(c.type);
        EXPECT_EQ(steps, 1);
        rt.Step(60 * c.loops);
        EXPECT_EQ(X(), c.end) << "loops " << c.loops << " type " << static_cast<int>(c.type);
        EXPECT_EQ(steps, c.loops);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilled) {
    int steps = 0;
    auto h = tw::LocalMoveX(tr, 1, 0.5f).SetLoops(-1, tw::LoopType::Yoyo).OnStepComplete([&] { ++steps; });
    rt.Advance(10);
    EXPECT_EQ(steps, 20);
    EXPECT_TRUE(h.IsPlaying());
    // 20 passes are over, so the current one, the 21st, runs forward from 0 to 1, and completing
    // it leaves x at 1. Complete also ends the tween although its loops are endless.
    h.Complete();  // ends the current pass
    EXPECT_FALSE(h.IsValid());
    EXPECT_EQ(X(), 1);
}

TEST_F(TweenTest, KillWithAndWithoutCompleting) {
    struct Case {
        bool complete;
        float x;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {false, 0.5f, {"kill"}},
        {true, 1, {"complete", "kill"}},
    };
    for (const Case& c : cases) {
        tr->SetLocalPosition({});
        log.clear();
        auto h = tw::LocalMoveX(tr, 1, 1).SetEase(tw::Ease::Linear).OnComplete(Note("complete")).OnKill(Note("kill"));
        rt.Step(30);
        h.Kill(c.complete);
        EXPECT_FALSE(h.IsValid());
        rt.Step(60);
        EXPECT_NEAR(X(), c.x, 1e-4);
        EXPECT_EQ(log, c.log);
    }
}

TEST_F(TweenTest, LibraryLevelControlByTargetAndId) {
    auto* img = GameObject::CreateUI("img")->AddComponent<Image>();
    auto move = tw::LocalMoveX(tr, 1, 1);
    auto scale = tw::Scale(tr, 2, 1).SetId("pulse");
    auto fade = tw::Fade(img, 0, 1);
    EXPECT_TRUE(tw::IsTweening(tr));
    EXPECT_TRUE(tw::IsTweening(go));  // an object stands for its components

    // Counts move and scale. The fade targets an image on another object, so it goes on running
    // and its alpha falls below 1.
    EXPECT_EQ(tw::Pause(go), 2);
    rt.Step(10);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(img->color.a < 1, true);
    EXPECT_EQ(tw::Play(tr), 2);
    rt.Step(1);
    EXPECT_GT(X(), 0);

    EXPECT_EQ(tw::Kill(std::string("pulse")), 1);
    EXPECT_FALSE(scale.IsValid());
    EXPECT_TRUE(move.IsValid());
    // pulse is already gone, so the move is the one tween left on tr, and the true argument sends
    // it to its end first.
    EXPECT_EQ(tw::Kill(tr, true), 1);
    EXPECT_EQ(X(), 1);
    EXPECT_FALSE(tw::IsTweening(tr));
    EXPECT_EQ(tw::KillAll(), 1);
    EXPECT_FALSE(fade.IsValid());
}

TEST_F(TweenTest, ADestroyedTargetTakesItsTweensWithItSilently) {
    int calls = 0;
    auto count = [&] { ++calls; };
    auto move = tw::LocalMoveX(tr, 1, 1).OnUpdate(count).OnComplete(count).OnKill(count);
    GameObject* other = GameObject::Create("other");
    // The sequence's own target stays alive; it is the shake on tr, not yet reached when tr is
    // destroyed, that brings it down.
    auto seq = tw::NewSequence(other)
                   .Append(tw::LocalMoveX(other->transform(), 1, 1))
                   .Append(tw::ShakeScale(tr, 1))  // a nested target dying ends the whole sequence
                   .OnKill(count);
    rt.Step(5);
    // Clears the updates counted over the first five frames, so the later check sees what happens
    // from the destruction on.
    calls = 0;
    Destroy(go);
    rt.Step(1);  // the object goes at the end of this frame
    EXPECT_FALSE(move.IsValid());
    EXPECT_FALSE(seq.IsValid());
    rt.Step(10);
    EXPECT_LE(calls, 1);  // at most the update of the frame it was still alive in
    EXPECT_EQ(tw::TweenManager::Current()->ActiveCount(), 0);
    move.Complete();  // on a dead handle: nothing
    seq.Restart();
}

TEST_F(TweenTest, PausePlayRestartGotoAndKeepingACompletedTween) {
    auto h = tw::LocalMoveX(tr, 1, 1).SetEase(tw::Ease::Linear).SetAutoKill(false);
    rt.Step(30);
    h.Pause();
    rt.Step(30);
    EXPECT_NEAR(X(), 0.5f, 1e-4);
    EXPECT_FALSE(h.IsPlaying());
    h.Play();
    rt.Step(30);
    EXPECT_EQ(X(), 1);
    EXPECT_TRUE(h.IsValid());  // kept for replays
    EXPECT_TRUE(h.IsComplete());
    // Goto takes seconds and applies the value at once, without a step; on a one-second linear
    // move 0.25 s is x 0.25.
    h.Goto(0.25f);
    EXPECT_NEAR(X(), 0.25f, 1e-6);
    h.Restart();
    EXPECT_EQ(X(), 0);
    rt.Step(15);
    EXPECT_NEAR(X(), 0.25f, 1e-4);
}

TEST_F(TweenTest, RelativeFromAndUnscaled) {
    tr->SetLocalPosition({2, 0, 0});
    tw::LocalMoveX(tr, 3, 0.5f).SetRelative();
    rt.Advance(0.5);
    EXPECT_EQ(X(), 5);

    tw::LocalMoveX(tr, 0, 0.5f).From();  // jumps to 0 now, goes back to 5
    EXPECT_EQ(X(), 0);
    rt.Advance(0.5);
    EXPECT_EQ(X(), 5);

    // Game time stops here. SetUpdate(true) puts real on unscaled time, so it finishes, while
    // scaled stays at its start and is still playing.
    Time::timeScale = 0;
    auto scaled = tw::ScaleX(tr, 3, 0.5f);
    auto real = tw::LocalMoveX(tr, 6, 0.5f).SetUpdate(true);
    rt.Advance(0.5);
    EXPECT_EQ(X(), 6);
    EXPECT_EQ(tr->localScale().x, 1);
    EXPECT_TRUE(scaled.IsPlaying());
    EXPECT_FALSE(real.IsValid());
}

TEST_F(TweenTest, ColoursFadesFillsAndCustomValues) {
    auto* img = GameObject::CreateUI("img")->AddComponent<Image>();
    img->color = Color{0.2f, 0.4f, 0.6f, 1};
    img->fillAmount = 0;
    auto* group = img->gameObject()->AddComponent<CanvasGroup>();
    tw::Fade(img, 0.5f, 0.5f);
    tw::FillAmount(img, 1, 0.5f);
    tw::Fade(group, 0, 0.5f);
    float value = 0;
    tw::Float(img, 10, 20, 0.5f, [&](float v) { value = v; });
    rt.Advance(0.5);
    EXPECT_EQ(img->color, (Color{0.2f, 0.4f, 0.6f, 0.5f}));
    EXPECT_EQ(img->fillAmount, 1);
    EXPECT_EQ(group->alpha, 0);
    EXPECT_EQ(value, 20);

    // Starts from the faded colour (0.2, 0.4, 0.6, 0.5), so half-way red is (0.2 + 1) / 2 = 0.6
    // and alpha (0.5 + 1) / 2 = 0.75.
    tw::Color(img, Color{1, 0, 0, 1}, 1).SetEase(tw::Ease::Linear);
    rt.Step(30);
    EXPECT_NEAR(img->color.r, 0.6f, 1e-4);
    EXPECT_NEAR(img->color.a, 0.75f, 1e-4);
}

// Runs a one-second shake in a runtime of its own and returns the position after each of its 60
// frames. The new runtime restarts the random numbers from the seed, so runs with the same seed
// can be compared exactly.
std::vector<Vector3> ShakeSamples(uint64_t seed) {
    Runtime rt{Runtime::Options{.seed = seed}};
    Transform* t = GameObject::Create("s")->transform();
    t->SetLocalPosition({3, 4, 0});
    tw::ShakePosition(t, 1, 2, 10, 90, false, false);
    std::vector<Vector3> out;
    for (int i = 0; i < 60; ++i) {
        rt.Step(1);
        out.push_back(t->localPosition());
    }
    return out;
}

TEST(TweenShake, StaysWithinStrengthEndsWhereItStartedAndRepeatsForASeed) {
    const std::vector<Vector3> a = ShakeSamples(5);
    float furthest = 0;
    for (const Vector3& p : a) {
        const float d = Vector3::Distance(p, {3, 4, 0});
        EXPECT_LE(d, 2 + 1e-4);
        EXPECT_EQ(p.z, 0);  // a float strength shakes in the screen plane
        furthest = std::max(furthest, d);
    }
    EXPECT_GT(furthest, 1.5f);  // it does shake
    EXPECT_EQ(a.back(), (Vector3{3, 4, 0}));
    EXPECT_EQ(ShakeSamples(5), a);
    EXPECT_NE(ShakeSamples(6), a);
}

TEST(TweenShake, PathSegmentsSwingAcrossAndFadeOut) {
    Runtime rt{Runtime::Options{.seed = 9}};
    const auto path = tw::ShakeTweener::ShakePath(1, {10, 10, 0}, 10, 90, true);
    // 10 shakes a second for 1 s make 10 points, and the last one is the rest position.
    ASSERT_EQ(path.size(), 10u);
    EXPECT_EQ(path.back(), Vector3{});
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        // With fading on, the strength drops evenly from 10 at point 0 to 0 at point 9; point 3 is
        // at 10 * (1 - 3/9) = 6.67.
        EXPECT_NEAR(path[i].Magnitude(), 10 * (1 - i / 9.0f), 1e-3) << i;
        if (i > 0) {
            // Each segment heads to the far side of the last: within ±90° of straight across.
            const float dot = path[i].x * path[i - 1].x + path[i].y * path[i - 1].y;
            EXPECT_LE(dot, 1e-3) << i;
        }
    }
    const auto punch = tw::ShakeTweener::PunchPath(0.5f, {0, 1, 0}, 10, 0.5f);
    ASSERT_EQ(punch.size(), 5u);
    EXPECT_EQ(punch[0], (Vector3{0, 1, 0}));
    // The second of five points has faded to 1 - 1/4 = 0.75, and the last argument, 0.5, halves
    // the swing back: -0.375.
    EXPECT_NEAR(punch[1].y, -0.5f * 0.75f, 1e-6);
    EXPECT_EQ(punch.back(), Vector3{});
}

TEST_F(TweenTest, PunchAndRotationShakesReturnHome) {
    tr->SetLocalScale({1, 1, 1});
    tr->SetLocalEulerAngles({0, 0, 30});
    tw::PunchScale(tr, {0.2f, 0.2f, 0}, 0.5f);
    tw::ShakeRotation(tr, 0.5f, 15);
    rt.Step(10);
    EXPECT_NE(tr->localScale(), (Vector3{1, 1, 1}));
    EXPECT_NE(tr->localEulerAngles().z, 30);
    EXPECT_EQ(tr->localEulerAngles().x, 0);
    // 40 frames in total go past the 30 of both effects, which must put back the starting values
    // exactly.
    rt.Step(30);
    EXPECT_EQ(tr->localScale(), (Vector3{1, 1, 1}));
    EXPECT_EQ(tr->localEulerAngles(), (Vector3{0, 0, 30}));
}

TEST_F(TweenTest, SequencePlacesTweensIntervalsAndCallbacksInOrder) {
    auto* rt2 = GameObject::CreateUI("ui")->rectTransform();
    auto seq = tw::NewSequence(go);
    // Before the shift the move runs from 0 to 1 s with the scale beside it from 0 to 0.5, the
    // interval lasts to 1.5 and the anchor move to 2. Insert and InsertCallback use absolute times
    // on that line. PrependInterval comes after them and pushes what is already there back by 0.5,
    // so the total is 2.5 and "half" fires at 1.0 s.
    seq.AppendCallback(Note("begin"))
        .Append(tw::LocalMoveX(tr, 1, 1).SetEase(tw::Ease::Linear).OnComplete(Note("moved")))
        .Join(tw::ScaleX(tr, 3, 0.5f).SetEase(tw::Ease::Linear))
        .AppendCallback(Note("after move"))
        .AppendInterval(0.5f)
        .Append(tw::AnchorPosY(rt2, 100, 0.5f).SetEase(tw::Ease::Linear))
        .Insert(0.25f, tw::Fade(rt2->gameObject()->AddComponent<Image>(), 0, 0.25f))
        .InsertCallback(0.5f, Note("half"))
        .PrependInterval(0.5f)
        .OnComplete(Note("done"));
    EXPECT_EQ(seq.Duration(), 2.5f);
    rt.Step(30);  // in the prepended wait
    EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
    EXPECT_NEAR(X(), 0, 1e-6);
    rt.Step(30);  // 1.0 s: half-way through the move; the joined scale is done
    EXPECT_NEAR(X(), 0.5f, 1e-4);
    EXPECT_EQ(tr->localScale().x, 3);
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "half"}));
    rt.Step(60);  // 2.0 s: the interval is over
    EXPECT_EQ(X(), 1);
    EXPECT_NEAR(rt2->anchoredPosition().y, 0, 1e-3);
    rt.Step(15);
    EXPECT_NEAR(rt2->anchoredPosition().y, 50, 1e-3);
    rt.Step(15);
    EXPECT_EQ(rt2->anchoredPosition().y, 100);
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "half", "moved", "after move", "done"}));
    EXPECT_FALSE(seq.IsValid());
}

TEST_F(TweenTest, NestedTweensReadTheirStartWhenReachedAndPlayBackInReverseOrder) {
    auto seq = tw::NewSequence(go)
                   .Append(tw::LocalMoveX(tr, 2, 0.5f).SetEase(tw::Ease::Linear))
                   .Append(tw::LocalMoveX(tr, 1, 0.5f).SetEase(tw::Ease::Linear).SetRelative())  // from 2, not 0
                   .SetLoops(2, tw::LoopType::Yoyo);
    rt.Advance(1.0);
    EXPECT_EQ(X(), 3);
    // 1.75 s is 0.75 s into the way back, the same as 0.25 s forward: half of the first move, x 1.
    rt.Advance(0.75);  // going back: the first move owns the value again
    EXPECT_NEAR(X(), 1, 1e-4);
    rt.Advance(0.25);
    EXPECT_EQ(X(), 0);
    EXPECT_FALSE(seq.IsValid());

    auto kept = tw::NewSequence(go)
                    .Append(tw::LocalMoveX(tr, 2, 0.5f).SetEase(tw::Ease::Linear))
                    .Append(tw::LocalMoveX(tr, 4, 0.5f))
                    .SetAutoKill(false);
    rt.Advance(1.0);
    EXPECT_EQ(X(), 4);
    // Jumping back past the second move hands x to the first again: half of 0 to 2 is 1.
    kept.Goto(0.25f);
    EXPECT_NEAR(X(), 1, 1e-4);
}

TEST_F(TweenTest, EndlessSequenceRewindsEachPassAndKeepsRunning) {
    // The hand of a hint: jump to the start, wait, glide, wait, again and again.
    auto* hand = GameObject::CreateUI("hand")->rectTransform();
    int passes = 0, calls = 0;
    // One pass is 0 + 1 + 2 + 1 = 4 s, and the zero-length move puts the hand back at 10 at the
    // start of a pass. The glide covers 1 to 3 s, so at 2 s it is half-way from 10 to 50.
    auto seq = tw::NewSequence(hand)
                   .Append(tw::AnchorPos(hand, {10, 0}, 0))
                   .AppendInterval(1)
                   .Append(tw::AnchorPos(hand, {50, 0}, 2).SetEase(tw::Ease::Linear))
                   .AppendInterval(1)
                   .InsertCallback(0.5f, [&] { ++calls; })
                   .SetLoops(-1)
                   .OnStepComplete([&] { ++passes; });
    rt.Step(1);
    EXPECT_EQ(hand->anchoredPosition().x, 10);
    rt.Step(119);  // 2 s: half-way through the glide
    EXPECT_NEAR(hand->anchoredPosition().x, 30, 1e-3);
    rt.Advance(2);
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(hand->anchoredPosition().x, 10);  // back at the start of the next pass
    rt.Advance(40);
    // 44 s in total are 11 passes of 4 s; the callback at 0.5 s falls once in each.
    EXPECT_EQ(passes, 11);
    EXPECT_EQ(calls, 11);  // once a pass, not again while a pass rewinds
    EXPECT_TRUE(seq.IsPlaying());
    seq.Kill();
    EXPECT_FALSE(tw::IsTweening(hand));
}

TEST_F(TweenTest, PausedLoopingShakeSequenceMovesOnlyWhilePlayed) {
    // A board cell's highlight shake: built paused, played and paused again and again.
    tr->SetLocalPosition({5, 5, 0});
    auto seq = tw::NewSequence(go).Append(tw::ShakePosition(tr, 1, 2, 10, 90, false, false)).SetLoops(-1)
                   .SetAutoKill(false).Pause();
    rt.Advance(2);
    EXPECT_EQ(tr->localPosition(), (Vector3{5, 5, 0}));
    seq.Play();
    rt.Step(3);
    EXPECT_NE(tr->localPosition(), (Vector3{5, 5, 0}));
    seq.Pause();
    tr->SetLocalPosition({5, 5, 0});  // the cell goes back in place
    rt.Advance(1);
    EXPECT_EQ(tr->localPosition(), (Vector3{5, 5, 0}));
    seq.Play();
    float furthest = 0;
    // 150 frames are 2.5 s, so the one-second shake starts over more than once. Distances are
    // still measured from (5, 5, 0), which shows that passes and pauses do not shift its centre.
    for (int i = 0; i < 150; ++i) {
        rt.Step(1);
        furthest = std::max(furthest, Vector3::Distance(tr->localPosition(), {5, 5, 0}));
    }
    EXPECT_GT(furthest, 1);
    EXPECT_LE(furthest, 2 + 1e-4);
    EXPECT_TRUE(seq.IsPlaying());  // still looping past its first passes
}

TEST_F(TweenTest, SequenceTakesNothingOnceStartedAndRestartsWhenKept) {
    auto nested = tw::LocalMoveX(tr, 1, 0.5f).SetEase(tw::Ease::Linear);
    auto seq = tw::NewSequence(go).Append(nested).SetAutoKill(false);
    rt.Step(1);
    nested.Kill();  // refused: the sequence drives it
    EXPECT_TRUE(nested.IsValid());
    auto late = tw::ScaleX(tr, 2, 0.5f);
    // A refused tween is left as it was, so late goes on running by itself and the sequence's
    // length stays 0.5.
    seq.Append(late);  // refused: the sequence has started
    EXPECT_TRUE(late.IsPlaying());
    EXPECT_EQ(seq.Duration(), 0.5f);
    rt.Advance(0.5);
    EXPECT_EQ(X(), 1);
    EXPECT_TRUE(seq.IsComplete());
    seq.Restart();
    EXPECT_EQ(X(), 0);
    rt.Step(15);
    EXPECT_NEAR(X(), 0.5f, 1e-4);
}

TEST_F(TweenTest, CallbacksMayKillOrMakeTweensWhileTheyRun) {
    tw::TweenHandle second;
    auto first = tw::LocalMoveX(tr, 1, 0.1f);
    // Set in a statement of its own, because the callback captures first by reference and kills it
    // from inside its own update. The tween made there must survive the update in progress and run
    // on later frames.
    first.OnUpdate([&] {
        first.Kill();
        second = tw::ScaleX(tr, 2, 0.1f);
    });
    rt.Step(1);
    EXPECT_FALSE(first.IsValid());
    EXPECT_TRUE(second.IsPlaying());
    rt.Advance(0.1);
    EXPECT_EQ(tr->localScale().x, 2);
}

}  // namespace
