// Timed sequences, delayed calls and the manual clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"

using namespace engine;

namespace {

// Checks coroutine waits, delayed calls and the fixed-step clock. Seq's coroutines log a label,
// mostly with the frame number, when they resume, so a test starts them, steps the runtime and
// compares the log with the frames the waits should end on. Some rules checked along the way: a
// sequence runs to its first wait inside StartCoroutine, deactivating the object ends its
// sequences, and delayed calls outlive deactivation but not destruction.
struct Seq : Component {
    std::vector<std::string> log;
    Coroutine Waits() {
        log.push_back("start@" + std::to_string(Time::frameCount));
        co_await Seconds(0.5);
        log.push_back("seconds@" + std::to_string(Time::frameCount));
        co_await NextFrame();
        log.push_back("frame@" + std::to_string(Time::frameCount));
        co_await EndOfFrame();
        log.push_back("eof@" + std::to_string(Time::frameCount));
        co_await Child();
        log.push_back("after-child@" + std::to_string(Time::frameCount));
    }
    Coroutine Child() {
        log.push_back("child@" + std::to_string(Time::frameCount));
        co_await NextFrame();
        log.push_back("child-end@" + std::to_string(Time::frameCount));
    }
    bool flag = false;
    // The predicate reads flag through this, so a test can release the wait from outside by
    // setting it.
    Coroutine WaitFlag() {
        co_await Until([this] { return flag; });
        log.push_back("flag@" + std::to_string(Time::frameCount));
    }
    Coroutine RealWait() {
        co_await RealSeconds(1.0);
        log.push_back("real@" + std::to_string(Time::frameCount));
    }
    // Has no end of its own: it adds one tick per frame until it is stopped, so the log size
    // counts the frames it ran.
    Coroutine Forever() {
        for (;;) {
            co_await NextFrame();
            log.push_back("tick");
        }
    }
};

struct TimingTest : ::testing::Test {
    Runtime rt{Runtime::Options{.seed = 1}};
    Seq* seq = nullptr;
    void SetUp() override { seq = GameObject::Create("s")->AddComponent<Seq>(); }
};

TEST_F(TimingTest, SequenceRunsToFirstWaitAtOnceThenByTheClock) {
    seq->StartCoroutine(seq->Waits());
    EXPECT_EQ(seq->log, (std::vector<std::string>{"start@0"}));
    rt.Step(40);
    // 0.5 s at 60 fps is frame 30; then one frame; end of that same frame; the child runs at
    // once and ends a frame later, when the parent goes on in the same frame.
    EXPECT_EQ(seq->log, (std::vector<std::string>{"start@0", "seconds@30", "frame@31", "eof@31", "child@31",
                                                  "child-end@32", "after-child@32"}));
}

TEST_F(TimingTest, UntilAndRealSecondsAndTimeScale) {
    seq->StartCoroutine(seq->WaitFlag());
    seq->StartCoroutine(seq->RealWait());
    Time::timeScale = 0;  // paused game time does not hold up real time
    rt.Step(10);
    EXPECT_TRUE(seq->log.empty());
    seq->flag = true;
    rt.Step(1);
    EXPECT_EQ(seq->log, (std::vector<std::string>{"flag@11"}));
    rt.Step(60);
    // 71 frames have passed by now, and 1 s of real time fell due at frame 60, although game time
    // has stood still since the start.
    EXPECT_EQ(seq->log.back(), "real@60");
}

TEST_F(TimingTest, DeactivationAndDestructionStopSequences) {
    seq->StartCoroutine(seq->Forever());
    rt.Step(3);
    EXPECT_EQ(seq->log.size(), 3u);
    seq->gameObject()->SetActive(false);
    rt.Step(3);
    EXPECT_EQ(seq->log.size(), 3u);
    EXPECT_EQ(rt.scene().scheduler().RunningCount(seq), 0);
    // Refused while inactive.
    EXPECT_FALSE(seq->StartCoroutine(seq->Forever()));
    seq->gameObject()->SetActive(true);
    CoroutineHandle h = seq->StartCoroutine(seq->Forever());
    rt.Step(2);
    seq->StopCoroutine(h);
    rt.Step(2);
    // 3 ticks from before the deactivation plus 2 from the new sequence. Reactivating the object
    // does not bring the old one back, or the count would be higher.
    EXPECT_EQ(seq->log.size(), 5u);
    seq->StartCoroutine(seq->Forever());
    Destroy(seq->gameObject());
    rt.Step(2);
    EXPECT_EQ(rt.scene().scheduler().RunningCount(), 0);
}

TEST_F(TimingTest, SequenceThatDeactivatesItsOwnObjectStopsCleanly) {
    struct SelfStop : Component {
        int after = 0;
        Coroutine Run() {
            co_await NextFrame();
            // The object goes inactive while its own sequence is still executing, so the body
            // carries on to the next wait and is not resumed from there.
            gameObject()->SetActive(false);
            co_await NextFrame();
            ++after;
        }
    };
    auto* s = GameObject::Create("x")->AddComponent<SelfStop>();
    s->StartCoroutine(s->Run());
    rt.Step(5);
    EXPECT_EQ(s->after, 0);
}

TEST_F(TimingTest, DelayedCallsByNameFireInDueThenRequestOrder) {
    std::vector<std::string> calls;
    seq->Invoke("b", 0.2f, [&] { calls.push_back("b"); });
    // Asked for second but due first. b and c fall due together at 0.2 s and keep the order they
    // were requested in.
    seq->Invoke("a", 0.1f, [&] { calls.push_back("a"); });
    seq->Invoke("c", 0.2f, [&] { calls.push_back("c"); });
    seq->Invoke("gone", 0.1f, [&] { calls.push_back("gone"); });
    EXPECT_TRUE(seq->IsInvoking("gone"));
    seq->CancelInvoke("gone");
    EXPECT_FALSE(seq->IsInvoking("gone"));
    rt.Advance(0.1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    rt.Advance(0.1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_FALSE(seq->IsInvoking("b"));

    // Deactivation keeps delayed calls; destruction drops them.
    seq->Invoke("late", 0.5f, [&] { calls.push_back("late"); });
    seq->gameObject()->SetActive(false);
    rt.Advance(0.5);
    EXPECT_EQ(calls.back(), "late");
    seq->Invoke("never", 0.5f, [&] { calls.push_back("never"); });
    Destroy(seq->gameObject());
    // This goes past the 0.5 s the call was due at, so its absence shows that it was dropped, not
    // just late.
    rt.Advance(1.0);
    EXPECT_EQ(calls.back(), "late");
}

TEST_F(TimingTest, RepeatingCallsAndDelayedDestroy) {
    int n = 0;
    seq->InvokeRepeating("tick", 0.0f, 0.25f, [&] { ++n; });
    rt.Advance(1.0);
    EXPECT_EQ(n, 5);  // at 0, 0.25, 0.5, 0.75, 1.0
    seq->CancelInvoke();
    rt.Advance(1.0);
    EXPECT_EQ(n, 5);

    GameObject* temp = GameObject::Create("temp");
    // Ref does not keep the object alive: it turns false once the object is destroyed. 0.4 s is
    // short of the delay and 0.6 s is past it.
    Ref<GameObject> ref(temp);
    Destroy(temp, 0.5f);
    rt.Advance(0.4);
    EXPECT_TRUE(ref);
    rt.Advance(0.2);
    EXPECT_FALSE(ref);
}

TEST_F(TimingTest, ManualClockStepsSixtiethsOfASecond) {
    rt.Advance(1.0);
    EXPECT_EQ(Time::frameCount, 60);
    EXPECT_NEAR(Time::time, 1.0f, 1e-4f);
    EXPECT_NEAR(Time::deltaTime, 1.0f / 60, 1e-6f);
    // 0.001 s is 0.06 of a frame, yet a whole one runs.
    rt.Advance(0.001);  // always at least one frame
    EXPECT_EQ(Time::frameCount, 61);
}

}  // namespace
