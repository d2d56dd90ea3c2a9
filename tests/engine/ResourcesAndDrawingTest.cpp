// Resources by name, text layout, the animator, audio sources and the scene drawing walk.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/NullBackends.h"
#include "engine/Resources.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

struct Settings {
    int lives = 3;
    std::string title;
    Color tint;
};
// Only title is required: at() throws when it is missing, and get throws when it is not a string.
// A missing lives becomes 3, and a missing tint keeps the default colour.
void from_json(const nlohmann::json& j, Settings& s) {
    s.lives = j.value("lives", 3);
    s.title = j.at("title").get<std::string>();
    if (j.contains("tint")) s.tint = j.at("tint").get<Color>();
}

// Points TESSEL_ASSETS at a scratch folder for the length of one test. The process id in its name
// keeps test processes running at the same time out of each other's files.
struct TempAssets : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("tessel-res-" + std::to_string(::getpid()));
    void SetUp() override {
        fs::create_directories(dir / "settings");
        fs::create_directories(dir / "UIThemes");
        ::setenv("TESSEL_ASSETS", dir.c_str(), 1);
        // The cache outlives a single test, so it is emptied here and again in TearDown; otherwise
        // a name loaded earlier could be answered without reading this folder.
        Resources::ClearCache();
    }
    void TearDown() override {
        ::unsetenv("TESSEL_ASSETS");
        Resources::ClearCache();
        fs::remove_all(dir);
    }
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // the next Load. The subfolder must already exist, since opening the file does not create it.
    void Write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }
};

TEST_F(TempAssets, LoadsByNameCachesAndNamesBadFiles) {
    Write("settings/Game.json", R"({"title": "Tessel", "tint": "#FF8000"})");
    Write("UIThemes/Dark.json", R"({"title": "dark", "lives": 5})");
    // A bare name is found under settings/, while the theme further down is asked for with its
    // folder.
    auto s = Resources::Load<Settings>("Game");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->lives, 3);
    EXPECT_EQ(s->title, "Tessel");
    EXPECT_EQ(s->tint, Color::RGBA8(255, 128, 0));
    // Compares pointers, not contents: the second load must hand back the very same object.
    EXPECT_EQ(Resources::Load<Settings>("Game"), s);  // cached
    auto d = Resources::Load<Settings>("UIThemes/Dark");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->lives, 5);

    // Three ways to fail, an absent file, JSON cut short and a title of the wrong type, each give
    // null and a message on stderr that names the culprit.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Resources::Load<Settings>("Missing"));
    Write("settings/Broken.json", "{\"title\": ");
    EXPECT_FALSE(Resources::Load<Settings>("Broken"));
    Write("settings/WrongType.json", R"({"title": 12})");
    EXPECT_FALSE(Resources::Load<Settings>("WrongType"));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Missing"), std::string::npos);
    EXPECT_NE(err.find("Broken.json"), std::string::npos);
    EXPECT_NE(err.find("WrongType"), std::string::npos);
}

TEST(TextLayoutTest, WrapsBreaksAndShrinksToFit) {
    ApproxFontMetrics f;  // 0.55 × size per character
    TextLayoutRequest r;
    r.pixelSize = 20;  // 11 px per character
    r.boxWidth = 110;  // ten characters
    r.boxHeight = 200;
    r.text = "one two three four";
    TextLayoutResult res = LayoutText(f, r);
    // "one two three" would be 13 characters, 143 px, so the line breaks after "two". "three four"
    // is exactly 110 px and stays whole: a line may fill the box to its edge.
    EXPECT_EQ(res.lines, (std::vector<std::string>{"one two", "three four"}));
    EXPECT_TRUE(res.fits);

    r.text = "abcdefghijklmnopqrstuvwxyz";  // longer than a line: broken between characters
    res = LayoutText(f, r);
    // 26 letters at ten to a line give 10, 10 and 6.
    EXPECT_EQ(res.lines.size(), 3u);
    EXPECT_EQ(res.lines[0], "abcdefghij");

    r.text = "first\nsecond";
    EXPECT_EQ(LayoutText(f, r).lines.size(), 2u);

    r.text = "a rather long label that cannot fit";
    // At 20 px the 35 characters need at least four lines, far more than 24 px of height. With
    // bestFit the size may drop as low as minPixelSize, where the whole text is about 77 px wide
    // and fits on one line.
    r.boxHeight = 24;
    res = LayoutText(f, r);
    EXPECT_FALSE(res.fits);
    r.bestFit = true;
    r.minPixelSize = 4;
    res = LayoutText(f, r);
    EXPECT_TRUE(res.fits);
    EXPECT_LT(res.pixelSize, 20);

    r.wrap = false;
    r.bestFit = false;
    r.text = "Ünïcödé";  // seven characters, not fourteen bytes
    r.boxHeight = 100;
    EXPECT_NEAR(LayoutText(f, r).widths[0], 7 * 11, 1e-3f);
}

// The window is declared before the runtime that holds its address, so it is built first and
// destroyed last.
struct DrawingTest : ::testing::Test {
    HeadlessWindow window{1080, 1920};
    Runtime rt{Runtime::Options{.seed = 2, .window = &window}};
    GameObject* canvas = nullptr;
    void SetUp() override {
        GameObject::Create("Main Camera")->AddComponent<Camera>();
        canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<CanvasScaler>();
        canvas->AddComponent<Canvas>();
        // Each drawn frame overwrites last, so a test steps the runtime before it reads the
        // counts.
        rt.drawHook = [this](IRenderer& r) { last = DrawScene(rt.scene(), r, 1080, 1920); };
    }
    DrawStats last;
};

TEST_F(DrawingTest, DrawsActiveVisibleElementsInHierarchyOrder) {
    GameObject* a = GameObject::CreateUI("a", canvas);
    a->AddComponent<Image>();
    GameObject* b = GameObject::CreateUI("b", canvas);
    b->rectTransform()->SetSizeDelta({400, 100});
    b->AddComponent<Text>()->text = "Hello";
    GameObject* hidden = GameObject::CreateUI("hidden", canvas);
    hidden->AddComponent<Image>();
    hidden->SetActive(false);
    GameObject* faded = GameObject::CreateUI("faded", canvas);
    faded->AddComponent<Image>();
    faded->AddComponent<CanvasGroup>()->alpha = 0;
    GameObject* filled = GameObject::CreateUI("filled", canvas);
    Image* f = filled->AddComponent<Image>();
    f->type = Image::Type::Filled;
    f->fillMethod = Image::FillMethod::Radial360;
    f->fillAmount = 0.3f;
    rt.Step(1);
    // The two images are "a" and "filled"; the inactive object and the one under a zero alpha are
    // not counted.
    EXPECT_EQ(last.images, 2);
    EXPECT_EQ(last.texts, 1);
    EXPECT_EQ(window.Null().LastFrame().texts, (std::vector<std::string>{"Hello"}));
    // An empty fill draws nothing, which leaves "a" alone.
    f->fillAmount = 0;
    rt.Step(1);
    EXPECT_EQ(last.images, 1);
}

TEST_F(DrawingTest, ASlicedPillStretchesWholeTexelsWhereItsBordersMeet) {
    // Keeps what is drawn; the renderer can copy a quad only when its texels are whole ones.
    struct Recorder : NullRenderer {
        // Vertices pile up over all draw calls, and each call is still passed on so the base class
        // does its own work.
        std::vector<Vertex> vertices;
        void DrawTriangles(const Pixmap* t, const Vertex* v, int count) override {
            vertices.insert(vertices.end(), v, v + count);
            NullRenderer::DrawTriangles(t, v, count);
        }
    } recorder;
    auto pill = Sprite::FromPixmap("pill", std::make_shared<Pixmap>(64, 32, 0xFFFFFFFFu));
    // 32 + 32 uses up the 64 texels of width and 16 + 16 the 32 of height, so nothing is left
    // between the borders for the stretched middle patches to sample.
    const float borders[4] = {32, 16, 32, 16};  // left, bottom, right, top: they meet in the middle column and row
    std::copy(std::begin(borders), std::end(borders), pill->border);
    GameObject* go = GameObject::CreateUI("pill", canvas);
    go->rectTransform()->SetSizeDelta({600, 200});
    Image* img = go->AddComponent<Image>();
    img->sprite = pill;
    img->type = Image::Type::Sliced;
    rt.Step(1);
    // The hook drew the stepped frame to the renderer it was given; this second pass sends the
    // same scene to the recorder.
    DrawScene(rt.scene(), recorder, 1080, 1920);
    // Nine patches of two triangles each, and nothing else in the scene adds vertices.
    ASSERT_EQ(recorder.vertices.size(), 9u * 6u);
    for (size_t q = 0; q < 9; ++q) {
        SCOPED_TRACE(q);
        // The bounds start outside the 0 to 1 range on the wrong sides, so the first vertex
        // replaces them all.
        float u0 = 2, u1 = -1, v0 = 2, v1 = -1;
        for (size_t i = 6 * q; i < 6 * q + 6; ++i) {
            const Vertex& v = recorder.vertices[i];
            u0 = std::min(u0, v.u), u1 = std::max(u1, v.u), v0 = std::min(v0, v.v), v1 = std::max(v1, v.v);
        }
        // Texture coordinates times the pixmap's size give texels; a collapsed middle patch would
        // measure 0 here.
        EXPECT_GE((u1 - u0) * 64, 1 - 1e-4f) << "at least a texel wide";
        EXPECT_GE((v1 - v0) * 32, 1 - 1e-4f) << "at least a texel high";
        for (float t : {u0 * 64, u1 * 64, v0 * 32, v1 * 32}) EXPECT_NEAR(t, std::round(t), 1e-3f) << "whole texels";
    }
}

TEST_F(DrawingTest, AnimatorPlaysStatesTriggersAndChains) {
    GameObject* g = GameObject::CreateUI("popup", canvas);
    Animator* anim;
    {
        BuildScope scope(rt.scene());
        anim = g->AddComponent<Animator>();
        anim->AddState("Idle", {0.1f, false, [](GameObject& o, float) { o.transform()->SetLocalScale({1, 1, 1}); }, ""});
        // The function receives progress from 0 to 1, not seconds: a quarter second into this
        // half-second state gives 0.5, hence the scale of 1.5 checked below. The last field names
        // the state that follows.
        anim->AddState("Pop", {0.5f, false, [](GameObject& o, float t) { o.transform()->SetLocalScale({1 + t, 1 + t, 1}); }, "Idle"});
        anim->AddTrigger("Animate", "Pop");
        anim->defaultState = "Idle";
    }
    EXPECT_EQ(anim->currentState(), "Idle");
    anim->SetTrigger("Animate");
    rt.Step(1);
    EXPECT_EQ(anim->currentState(), "Pop");
    rt.Advance(0.25);
    // The tolerance leaves room for the frame already stepped before the advance.
    EXPECT_NEAR(g->transform()->localScale().x, 1.5f, 0.05f);
    // 0.25 + 0.3 s passes the end of the half second, and Idle's own function then sets the scale
    // back to exactly 1.
    rt.Advance(0.3);
    EXPECT_EQ(anim->currentState(), "Idle");  // chained back
    EXPECT_EQ(g->transform()->localScale().x, 1.0f);
}

TEST(AudioSourceTest, PlaysLoopsAndStopsThroughTheDevice) {
    NullAudio audio;
    Runtime rt{Runtime::Options{.audio = &audio}};
    auto clip = std::make_shared<PcmClip>();
    clip->name = "music";
    clip->samples.assign(44100, 100);
    AudioSource* src = GameObject::Create("music")->AddComponent<AudioSource>();
    src->clip = clip;
    src->loop = true;
    src->Play();
    EXPECT_TRUE(src->isPlaying());
    src->PlayOneShot(clip, 0.5f);
    // Plays are listed in the order they began: the looping clip first, then the one-shot at half
    // volume.
    ASSERT_EQ(audio.Plays().size(), 2u);
    EXPECT_TRUE(audio.Plays()[0].loop);
    EXPECT_FLOAT_EQ(audio.Plays()[1].volume, 0.5f);
    src->gameObject()->SetActive(false);  // a disabled source falls silent
    EXPECT_FALSE(src->isPlaying());
}

TEST(AudioSourceTest, OneShotsEndAsTheFramesRunAndLeaveNoVoiceBehind) {
    for (const bool given : {true, false}) {
        SCOPED_TRACE(given ? "a device handed to the runtime" : "the runtime's own silent device");
        NullAudio handed;
        Runtime rt{Runtime::Options{.audio = given ? &handed : nullptr}};
        // With no device given, the runtime must supply a NullAudio of its own; the reference cast
        // throws if it is anything else.
        auto& audio = dynamic_cast<NullAudio&>(rt.audio());
        auto clip = std::make_shared<PcmClip>();
        clip->name = "click";
        clip->samples.assign(11025, 100);  // a quarter of a second
        AudioSource* src = GameObject::Create("click")->AddComponent<AudioSource>();
        src->clip = clip;
        src->Play();
        rt.Advance(0.2);
        EXPECT_TRUE(src->isPlaying());
        rt.Advance(0.1);
        EXPECT_FALSE(src->isPlaying());
        // A long session clicks thousands of times: only the voices still sounding are held.
        for (int i = 0; i < 1000; ++i) {
            src->PlayOneShot(clip, 1);
            rt.Advance(0.1);
        }
        // A quarter-second clip started every 0.1 s overlaps with at most two earlier ones, so
        // three voices is the ceiling however many clicks came before.
        EXPECT_LE(audio.Voices(), 3u);
    }
}

}  // namespace
