// The headless backends that tests and headless runs use in place of SDL.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/NullBackends.h"

using namespace engine;

namespace {

TEST(ApproxFontMetrics, CountsCodePointsWithScriptAdvances) {
    ApproxFontMetrics m;
    EXPECT_FLOAT_EQ(m.MeasureWidth("Hello", 20, false), 5 * 0.55f * 20);
    // The width is letters times advance times pixel size, here 6 × 0.6 × 20 = 72. Counting bytes
    // would double it for Cyrillic.
    EXPECT_FLOAT_EQ(m.MeasureWidth("Привет", 20, false), 6 * 0.6f * 20);      // 12 bytes, 6 letters
    // The space takes the Latin advance, so three characters at 0.55 and two at 0.6 give 2.85 × 10
    // = 28.5.
    EXPECT_FLOAT_EQ(m.MeasureWidth("Ok Да", 10, false), (3 * 0.55f + 2 * 0.6f) * 10);
    EXPECT_FLOAT_EQ(m.MeasureWidth("Hello", 20, true), 5 * 0.55f * 20 * 1.05f);
    // A lead byte with nothing after it still counts as one character, so a string cut mid-letter
    // measures as three: 16.5.
    EXPECT_FLOAT_EQ(m.MeasureWidth("\xC3\xA9t\xC3", 10, false), 3 * 0.55f * 10); // "ét" + a cut-off byte
    EXPECT_FLOAT_EQ(m.MeasureWidth("", 20, false), 0);
    EXPECT_FLOAT_EQ(m.LineHeight(20, false), 1.17f * 20);
    EXPECT_FLOAT_EQ(m.LineHeight(20, true), 1.17f * 20);
}

TEST(NullRenderer, CountsPerFrame) {
    NullRenderer r;
    Vertex v[6]{};
    r.BeginFrame(100, 200, Color::black());
    r.DrawTriangles(nullptr, v, 6);
    // Triangles are vertices over three, summed across calls: 6 / 3 + 3 / 3 = 3.
    r.DrawTriangles(nullptr, v, 3);
    TextRunDraw t;
    t.utf8 = "Score";
    r.DrawText(t);
    EXPECT_EQ(r.CurrentFrame().triangles, 3);
    r.EndFrame();
    EXPECT_EQ(r.LastFrame().triangles, 3);
    EXPECT_EQ(r.LastFrame().textRuns, 1);
    EXPECT_EQ(r.LastFrame().texts, std::vector<std::string>{"Score"});
    // Beginning a frame starts its counts from zero, so the empty second frame replaces the first
    // one's text run in LastFrame once it ends.
    r.BeginFrame(100, 200, Color::black());
    EXPECT_EQ(r.CurrentFrame().triangles, 0);
    r.EndFrame();
    EXPECT_EQ(r.LastFrame().textRuns, 0);
    EXPECT_EQ(r.FramesEnded(), 2);
    Pixmap out;
    EXPECT_FALSE(r.ReadPixels(out));
}

TEST(NullAudio, VoicesLastAsLongAsTheirClipOnTheDeviceClock) {
    NullAudio audio;
    auto clip = std::make_shared<PcmClip>();
    clip->name = "pop";
    clip->sampleRate = 1000;
    clip->samples.resize(500); // half a second
    const int shot = audio.Play(clip, 0.8f, false);
    const int loop = audio.Play(clip, 0.3f, true);
    ASSERT_GT(shot, 0);
    ASSERT_NE(shot, loop);
    ASSERT_EQ(audio.Plays().size(), 2u);
    EXPECT_EQ(audio.Plays()[0].clip, "pop");
    EXPECT_FLOAT_EQ(audio.Plays()[0].volume, 0.8f);
    EXPECT_TRUE(audio.Plays()[1].loop);

    // The clip has 0.2 s left after this step, which the pause below must preserve.
    audio.AdvanceClock(0.3);
    EXPECT_TRUE(audio.IsPlaying(shot));
    audio.Pause(shot);
    EXPECT_FALSE(audio.IsPlaying(shot));
    audio.AdvanceClock(1.0); // paused time does not count
    audio.Resume(shot);
    EXPECT_TRUE(audio.IsPlaying(shot));
    // 0.3 s before the pause and 0.2 s after it add up to the clip's 0.5 s; a voice is over as
    // soon as its full length is reached.
    audio.AdvanceClock(0.2);
    EXPECT_FALSE(audio.IsPlaying(shot));
    EXPECT_TRUE(audio.IsPlaying(loop));
    audio.SetVolume(loop, 0.1f);
    EXPECT_FLOAT_EQ(audio.VolumeOf(loop), 0.1f);
    audio.Stop(loop);
    EXPECT_FALSE(audio.IsPlaying(loop));

    // A null clip and one without samples get 0, which is no voice's id, yet both requests are
    // logged: two real plays and these two make four.
    EXPECT_EQ(audio.Play(nullptr, 1, false), 0);
    EXPECT_EQ(audio.Play(std::make_shared<PcmClip>(), 1, false), 0);
    EXPECT_EQ(audio.Plays().size(), 4u);
    audio.ClearPlays();
    EXPECT_TRUE(audio.Plays().empty());
}

TEST(NullAudio, KeepsOnlyTheLatestPlaysOfALongRun) {
    NullAudio audio;
    auto clip = std::make_shared<PcmClip>();
    clip->sampleRate = 1000;
    clip->samples.resize(10);
    for (int i = 0; i < 100000; ++i) {
        // One clip object is renamed on each pass, so the checks below hold only if the log keeps
        // the name as it was at the time of the play.
        clip->name = fmt::format("s{}", i);
        audio.Play(clip, 1, false);
        // 0.1 s outlasts the 10 ms clip, so no voices pile up over the run.
        audio.AdvanceClock(0.1);
    }
    EXPECT_GE(audio.Plays().size(), NullAudio::kKeptPlays);
    EXPECT_LE(audio.Plays().size(), 2 * NullAudio::kKeptPlays);
    EXPECT_EQ(audio.Plays().back().clip, "s99999");
    // The newest kKeptPlays entries must be consecutive, ending at s99999.
    EXPECT_EQ(audio.Plays()[audio.Plays().size() - NullAudio::kKeptPlays].clip,
              "s" + std::to_string(100000 - NullAudio::kKeptPlays));
}

TEST(HeadlessWindow, DeliversPushedEventsOnce) {
    HeadlessWindow w;
    EXPECT_EQ(w.Width(), 1080);
    EXPECT_EQ(w.Height(), 1920);
    InputEvent down;
    down.type = InputEvent::Type::PointerDown;
    down.x = 5;
    w.Push(down);
    w.Push(InputEvent{InputEvent::Type::BackKey});
    std::vector<InputEvent> got;
    w.PollEvents(got);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].type, InputEvent::Type::PointerDown);
    EXPECT_EQ(got[1].type, InputEvent::Type::BackKey);
    // Polling appends to the list without clearing it: a size of 2 means nothing was delivered
    // again.
    w.PollEvents(got);
    EXPECT_EQ(got.size(), 2u);
    w.SetNow(2.5);
    EXPECT_EQ(w.Now(), 2.5);
    EXPECT_FLOAT_EQ(w.Renderer().Fonts().LineHeight(10, false), 11.7f);
}

TEST(RecordingPlatform, RecordsRequests) {
    RecordingPlatform p;
    p.OpenURL("https://example.org");
    p.MoveToBackground();
    p.language = "de-DE";
    EXPECT_EQ(p.openedUrls, std::vector<std::string>{"https://example.org"});
    EXPECT_EQ(p.backgroundCalls, 1);
    EXPECT_EQ(p.SystemLanguage(), "de-DE");
    EXPECT_EQ(p.SafeArea(100, 200), (Rect{0, 0, 100, 200}));
}

}  // namespace
