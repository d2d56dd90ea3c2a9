// The game's interface tween components: timing, passes, eases, properties, removal.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Graphic.h"
#include "utils/tween/TSFloatRoteteBy.h"
#include "utils/tween/TSTweenExtentions.h"
#include "utils/tween/TSTweenManager.h"
#include "utils/tween/TSTweenUtility.h"

using namespace engine;
using namespace Tessel::UITween;

namespace {

/// Runs `make` in its first Update: tweens made during a frame, as game code makes them.
struct MakeInUpdate : Component {
    std::function<void()> make;
    void Update() override {
        // The callback is moved out of `make` before it runs, so later Updates find an empty
        // function and the tween is made once. An empty `make` is simply skipped.
        if (auto fn = std::exchange(make, nullptr)) fn();
    }
};

// Members initialise in the order they are declared, so the runtime exists before `panel` is
// created and outlives the other members. The step counts in the tests rest on 60 frames to the
// second: a 0.5 s tween takes 30 steps.
struct UITweenTest : ::testing::Test {
    Runtime rt{Runtime::Options{.seed = 4}};
    GameObject* panel = GameObject::CreateUI("panel");
    // Belongs to `panel`: once a test destroys the panel, neither this pointer nor X() may be
    // used.
    RectTransform* rt2 = panel->rectTransform();
    std::vector<int> loops;
    int completions = 0;

    /// Makes the tween inside frame 1; its motion begins in frame 2.
    void MakeDuringFrame(std::function<void()> make) {
        // Each call adds its own maker object, so tweens can be made repeatedly in one test and
        // even while `panel` is inactive. The single step runs the maker's Update, and the
        // callback has finished by the time this returns, which makes capturing locals by
        // reference sound.
        GameObject::Create("maker")->AddComponent<MakeInUpdate>()->make = std::move(make);
        rt.Step(1);
    }
    float X() const { return rt2->anchoredPosition().x; }
};

TEST(UITweenEase, CubicEasesAndTheStraightCurve) {
    // Ease-in is t cubed, 0.5³ = 0.125; ease-out is its mirror, 1 − 0.5³ = 0.875.
    EXPECT_FLOAT_EQ(TSTweenUtility::EaseIn(0.5f), 0.125f);
    EXPECT_FLOAT_EQ(TSTweenUtility::EaseOut(0.5f), 0.875f);
    const AnimationCurve line = AnimationCurve::Linear(0, 0, 1, 1);
    for (float t : {0.0f, 0.25f, 0.5f, 0.9f, 1.0f}) EXPECT_NEAR(line.Evaluate(t), t, 1e-6) << t;
    EXPECT_EQ(line.Evaluate(-1), 0);  // flat outside its keys
    EXPECT_EQ(line.Evaluate(2), 1);
}

TEST_F(UITweenTest, ZeroDurationAppliesTheEndOnTheFirstFrameAndRemovesItself) {
    MakeDuringFrame([&] { TSTweenExtentions::AnchorX(rt2, 50, 0)->OnComplete([&] { ++completions; }); });
    // The frame of creation must not move the property, even with no duration to wait for; the
    // component is there but has yet to act.
    EXPECT_EQ(X(), 0);
    ASSERT_NE(panel->GetComponent<TSFloatTweener>(), nullptr);
    rt.Step(1);
    EXPECT_EQ(X(), 50);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(panel->GetComponent<TSFloatTweener>(), nullptr);  // gone at the end of that frame
    rt.Step(5);
    EXPECT_EQ(completions, 1);
}

TEST_F(UITweenTest, DelayLeavesThePropertyAloneForItsSecondsAfterTheFrameOfCreation) {
    // The delay covers 60 frames and the motion 30. Frame 61 after creation is the first of
    // motion, so x is 100/30, and 29 more frames reach the end exactly.
    MakeDuringFrame([&] { TSTweenExtentions::AnchorX(rt2, 100, 0.5f)->SetDelay(1.0f)->SetEase(Ease::Linear); });
    rt.Step(60);  // one second after frame 1
    EXPECT_EQ(X(), 0);
    rt.Step(1);
    EXPECT_NEAR(X(), 100.0f / 30, 1e-3);
    rt.Step(29);
    EXPECT_EQ(X(), 100);
}

TEST_F(UITweenTest, LoopPlaysEveryPassFromTheStartAndCompletesAfterTheLast) {
    MakeDuringFrame([&] {
        // Three passes of 30 frames make 90 in all, and the steps below add up to that: 30 + 1 +
        // 58 + 1. No frame is spent on the rewind between passes.
        TSTweenExtentions::AnchorX(rt2, 1, 0.5f)
            ->SetEase(Ease::Linear)
            ->SetLoop(3, LoopType::Loop)
            ->OnLoopComplete([&](int n) { loops.push_back(n); })
            ->OnComplete([&] { ++completions; });
    });
    rt.Step(30);  // the first pass ends
    EXPECT_EQ(X(), 1);
    EXPECT_EQ(loops, (std::vector<int>{1}));
    rt.Step(1);
    EXPECT_NEAR(X(), 1.0f / 30, 1e-4);  // back to the start
    // This stops at frame 89, one short of the end: the second pass has been reported at frame 60
    // and completion must still be pending.
    rt.Step(58);
    EXPECT_EQ(loops, (std::vector<int>{1, 2}));
    EXPECT_EQ(completions, 0);
    rt.Step(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(loops, (std::vector<int>{1, 2}));  // the last pass is a completion, not a loop
    EXPECT_EQ(X(), 1);
    EXPECT_EQ(panel->GetComponent<TSTweenCore>(), nullptr);
}

TEST_F(UITweenTest, PingPongSwapsEndsAndReportsEverySecondPass) {
    struct Case {
        int loopCount;
        int passes;
        std::vector<int> reports;
        float x;
        bool finished;
    };
    // Two passes make one round trip, and a report comes after each round trip unless the tween
    // ends there. With 4 passes x goes 1, 0, 1, 0: report 1 comes after the second, and the fourth
    // is the completion. With 3 it stops at the far end, 1. A count of -1 never finishes, so six
    // passes give three reports.
    const Case cases[] = {
        {4, 4, {1}, 0, true},
        {3, 3, {1}, 1, true},
        {-1, 6, {1, 2, 3}, 0, false},
    };
    for (const Case& c : cases) {
        // The panel is shared by the cases, so its position and both records start afresh each
        // time.
        rt2->SetAnchoredPosition({});
        loops.clear();
        completions = 0;
        // Filled in by the maker's callback. It may be used only while the tween is unfinished,
        // because a finished one has removed itself and leaves this pointer dangling.
        TSFloatTweener* tween = nullptr;
        MakeDuringFrame([&] {
            // SetLoop gets no loop type here, so the test also relies on ping-pong being the
            // default.
            tween = TSTweenExtentions::AnchorX(rt2, 1, 0.25f)
                        ->SetLoop(c.loopCount)
                        ->OnLoopComplete([&](int n) { loops.push_back(n); })
                        ->OnComplete([&] { ++completions; });
        });
        // One pass of 0.25 s is 15 frames, so the checks fall exactly on the end of a pass, where
        // x is 0 or 1 whatever the ease.
        rt.Step(15 * c.passes);
        EXPECT_EQ(loops, c.reports) << "loopCount " << c.loopCount;
        EXPECT_EQ(X(), c.x) << "loopCount " << c.loopCount;
        EXPECT_EQ(completions, c.finished ? 1 : 0) << "loopCount " << c.loopCount;
        EXPECT_EQ(panel->GetComponent<TSFloatTweener>() == nullptr, c.finished) << "loopCount " << c.loopCount;
        // The endless tween has to be removed by hand, or it would go on moving x during a later
        // case. The step that follows lets the removal take effect.
        if (!c.finished) Destroy(tween);
        rt.Step(1);
    }
}

TEST_F(UITweenTest, CustomCurveAboveOneOvershootsAndStillEndsOnTheEndValue) {
    // The middle key lifts the curve to 1.5 at half time, which takes x to 100 × 1.5 = 150 before
    // it settles back to 100.
    const AnimationCurve bump({{0, 0, 0, 0}, {0.5f, 1.5f, 0, 0}, {1, 1, 0, 0}});
    MakeDuringFrame([&] {
        auto* t = TSTweenExtentions::AnchorX(rt2, 100, 1)->SetAnimation(bump);
        EXPECT_EQ(t->easeType, Ease::Custom);
    });
    float highest = 0;
    for (int i = 0; i < 60; ++i) {
        rt.Step(1);
        highest = std::max(highest, X());
    }
    EXPECT_NEAR(highest, 150, 0.5f);
    EXPECT_EQ(X(), 100);
}

TEST_F(UITweenTest, DefaultEaseIsEaseInAndTheManagerStartsFromItsOwnValue) {
    MakeDuringFrame([&] {
        // The arguments are the start, the end and the seconds: x begins at 20 although the panel
        // stands at 0. Half-way, ease-in gives 20 + 80 × 0.125 = 30.
        auto* t = TSTweenManager::AnchorX(rt2, 20, 100, 1);
        EXPECT_EQ(t->easeType, Ease::EaseIn);
        EXPECT_EQ(t->loopType, LoopType::PingPong);
        EXPECT_EQ(t->duration, 1);
    });
    rt.Step(30);
    EXPECT_NEAR(X(), 20 + 80 * 0.125f, 1e-3);
    rt.Step(30);
    EXPECT_EQ(X(), 100);
}

TEST_F(UITweenTest, EachCreationSetsItsOwnPropertyAndKeepsTheRest) {
    GameObject* parent = GameObject::Create("parent");
    // The offset makes world and local positions differ, so a creation that confused the two would
    // fail. The world cases expect the target less this offset: {12, 24, 36} becomes {2, 4, 6}.
    parent->transform()->SetLocalPosition({10, 20, 30});
    Transform* t = GameObject::Create("thing", parent)->transform();
    struct Case {
        const char* name;
        std::function<void()> make;
        std::function<Vector3()> read;
        Vector3 expected;
    };
    const std::function<Vector3()> anchored = [&] { return rt2->anchoredPosition3D(); };
    const std::function<Vector3()> local = [&] { return t->localPosition(); };
    const std::function<Vector3()> angles = [&] { return t->localEulerAngles(); };
    const std::function<Vector3()> scale = [&] { return t->localScale(); };
    using Ext = TSTweenExtentions;
    const Case cases[] = {
        {"AnchorY", [&] { Ext::AnchorY(rt2, 7, 0.1f); }, anchored, {1, 7, 3}},
        {"AnchorZ", [&] { Ext::AnchorZ(rt2, 7, 0.1f); }, anchored, {1, 2, 7}},
        {"AnchoredPosition", [&] { Ext::AnchoredPosition(rt2, {7, 8}, 0.1f); }, anchored, {7, 8, 3}},
        {"AnchoredPosition3D", [&] { Ext::AnchoredPosition3D(rt2, {7, 8, 9}, 0.1f); }, anchored, {7, 8, 9}},
        {"PositionX", [&] { Ext::PositionX(t, 17, 0.1f); }, local, {7, 2, 3}},  // world x 17 under a parent at 10
        {"PositionZ", [&] { Ext::PositionZ(t, 37, 0.1f); }, local, {1, 2, 7}},
        {"Position", [&] { Ext::Position(t, {12, 24, 36}, 0.1f); }, local, {2, 4, 6}},
        {"LocalPositionY", [&] { Ext::LocalPositionY(t, 7, 0.1f); }, local, {1, 7, 3}},
        {"LocalPosition", [&] { Ext::LocalPosition(t, {4, 5, 6}, 0.1f); }, local, {4, 5, 6}},
        {"LocalRotationToZ", [&] { Ext::LocalRotationToZ(t, 90, 0.1f); }, angles, {1, 2, 90}},
        {"LocalRotationTo", [&] { Ext::LocalRotationTo(t, {4, 5, 6}, 0.1f); }, angles, {4, 5, 6}},
        {"LocalScaleX", [&] { Ext::LocalScaleX(t, 7, 0.1f); }, scale, {7, 2, 3}},
        {"LocalScaleY", [&] { Ext::LocalScaleY(t, 7, 0.1f); }, scale, {1, 7, 3}},
        {"LocalScale", [&] { Ext::LocalScale(t, {4, 5, 6}, 0.1f); }, scale, {4, 5, 6}},
    };
    for (const Case& c : cases) {
        // Every case starts from 1, 2, 3 on all four properties, so a component that a tween
        // should have left alone shows up if it changed.
        rt2->SetAnchoredPosition3D({1, 2, 3});
        t->SetLocalPosition({1, 2, 3});
        t->SetLocalEulerAngles({1, 2, 3});
        t->SetLocalScale({1, 2, 3});
        MakeDuringFrame(c.make);
        // The tweens last 6 frames; ten steps see each one finished before the next case resets
        // the values.
        rt.Step(10);
        const Vector3 v = c.read();
        EXPECT_NEAR(v.x, c.expected.x, 1e-4) << c.name;
        EXPECT_NEAR(v.y, c.expected.y, 1e-4) << c.name;
        EXPECT_NEAR(v.z, c.expected.z, 1e-4) << c.name;
    }
}

TEST_F(UITweenTest, StandAloneTweensSetTheirOwnTargetAndAlphaKeepsTheOtherChannels) {
    auto* img = panel->AddComponent<Image>();
    auto* text = GameObject::CreateUI("label")->AddComponent<Text>();
    auto* sprite = GameObject::Create("sprite")->AddComponent<SpriteRenderer>();
    auto* group = GameObject::CreateUI("group")->AddComponent<CanvasGroup>();
    auto* bar = GameObject::CreateUI("bar")->AddComponent<Image>();
    img->color = {0.1f, 0.2f, 0.3f, 1};
    text->color = {0.4f, 0.5f, 0.6f, 1};
    bar->fillAmount = 1;
    MakeDuringFrame([&] {
        TSTweenExtentions::SetAlpha(img, 0, 0.5f);
        TSTweenExtentions::SetAlpha(group, 0.25f, 0.5f);
        TSTweenExtentions::SetColor(sprite, Color{1, 0, 0, 0.5f}, 0.5f);
        TSTweenExtentions::FillAmount(bar, 0.5f, 0.5f);
        TSTweenManager::SetAlpha(text, 1, 0.2f, 0.5f)->SetEase(Ease::EaseOut);
    });
    // A third of the way through the 30 frames; the 25 steps after the repaint carry all five
    // tweens past their end.
    rt.Step(10);
    img->color = {1, 1, 1, img->color.a};  // repainted mid-tween: the set-up colour wins
    rt.Step(25);
    EXPECT_EQ(img->color, (Color{0.1f, 0.2f, 0.3f, 0}));
    EXPECT_EQ(text->color, (Color{0.4f, 0.5f, 0.6f, 0.2f}));
    EXPECT_EQ(group->alpha, 0.25f);
    EXPECT_EQ(sprite->color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(bar->fillAmount, 0.5f);
    EXPECT_EQ(img->gameObject()->GetComponent<TSImageAlpha>(), nullptr);

    // The misnamed one fades an image too.
    img->color = {0.1f, 0.2f, 0.3f, 1};
    MakeDuringFrame([&] {
        auto* fade = img->gameObject()->AddComponent<TSFloatRoteteBy>();
        // Set up by hand on the component: target, ends and duration are all given before Play,
        // within the frame of creation.
        fade->SetTarget(img);
        fade->SetValues(1, 0.5f);
        fade->duration = 0.5f;
        fade->Play();
    });
    rt.Step(31);
    EXPECT_EQ(img->color, (Color{0.1f, 0.2f, 0.3f, 0.5f}));
}

TEST_F(UITweenTest, PauseAndResumeByTarget) {
    auto* img = panel->AddComponent<Image>();
    MakeDuringFrame([&] {
        TSTweenExtentions::AnchorX(rt2, 100, 1)->SetEase(Ease::Linear);
        TSTweenExtentions::SetAlpha(img, 0, 2)->SetEase(Ease::Linear);
    });
    rt.Step(30);
    // Pausing goes by target, not by object: both tweens sit on the same panel, yet only the one
    // made for the RectTransform stops, half-way at 50.
    TSTweenExtentions::Pause(rt2);
    const float alphaThen = img->color.a;
    rt.Step(30);
    EXPECT_NEAR(X(), 50, 1e-3);
    EXPECT_LT(img->color.a, alphaThen);  // the image's tween is not the transform's
    TSTweenExtentions::Pause(img);
    // Resuming through the base class pointer must find the tween that was made and paused through
    // the RectTransform pointer.
    TSTweenExtentions::Resume(static_cast<Transform*>(rt2));
    rt.Step(30);
    EXPECT_EQ(X(), 100);
    EXPECT_GT(img->color.a, 0);
    TSTweenExtentions::Resume(img);
    // The image's tween ran for 60 of its 120 frames before its pause, so it needs exactly these
    // 60 to reach 0; time spent paused does not count.
    rt.Step(60);
    EXPECT_EQ(img->color.a, 0);
}

TEST_F(UITweenTest, ATweenGoesWithItsObject) {
    MakeDuringFrame([&] { TSTweenExtentions::LocalScale(rt2, {2, 2, 2}, 1)->OnComplete([&] { ++completions; }); });
    rt.Step(10);
    // The handle tells whether the object still exists, which the raw `panel` pointer cannot do
    // after the Destroy.
    Ref<GameObject> ref(panel);
    Destroy(panel);
    // Well past the 50 frames the tween had left, so a completion that outlived the object would
    // have shown by now.
    rt.Step(100);
    EXPECT_FALSE(ref);
    EXPECT_EQ(completions, 0);
    // A null target yields a null tween, so a caller that may pass null must not chain SetEase or
    // the like onto the result.
    EXPECT_EQ(TSTweenExtentions::AnchorX(nullptr, 1, 1), nullptr);  // refused with a message
}

TEST_F(UITweenTest, ATweenMadeOnAHiddenObjectStartsWhenItIsShown) {
    panel->SetActive(false);
    MakeDuringFrame([&] { TSTweenExtentions::AnchorX(rt2, 10, 0); });
    // On an active object a tween of zero duration would have applied its end in the first of
    // these frames.
    rt.Step(5);
    EXPECT_EQ(X(), 0);
    panel->SetActive(true);
    rt.Step(2);  // the end of the next frame, then its first frame of motion
    EXPECT_EQ(X(), 10);
}

TEST_F(UITweenTest, ACopyOfAnObjectInMotionAnimatesItself) {
    auto* img = panel->AddComponent<Image>();
    MakeDuringFrame([&] {
        TSTweenExtentions::AnchorX(rt2, 100, 1)->SetEase(Ease::Linear);
        TSTweenExtentions::SetAlpha(img, 0, 1)->SetEase(Ease::Linear);
    });
    rt.Step(30);
    // Copied half-way through, with 30 of 60 frames played. The copied tweens must act on the
    // copy's own RectTransform and Image and carry on from the same point, since only 30 more
    // frames are given to reach the end.
    GameObject* copy = Instantiate(panel);
    Destroy(panel);  // the original goes; its copy's tweens must not follow it
    rt.Step(30);
    EXPECT_EQ(copy->rectTransform()->anchoredPosition().x, 100);
    EXPECT_EQ(copy->GetComponent<Image>()->color.a, 0);
    EXPECT_EQ(copy->GetComponent<TSTweenCore>(), nullptr);
}

}  // namespace
