// Colour themes: the shipped catalogue, start-up choice of theme, look-ups, tag components
// and the light/dark toggle pair.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "art/Art.h"
#include "engine/Engine.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "profile/ImageColorTag.h"
#include "profile/ImageSpriteTag.h"
#include "profile/SpriteRendererColorTag.h"
#include "profile/SpriteRendererSpriteTag.h"
#include "profile/TextColorTag.h"
#include "profile/TextMeshColorTag.h"
#include "profile/ThemeManager.h"
#include "profile/ThemeManagerExtentions.h"
#include "profile/ThemeToggle.h"

using namespace engine;
using Tessel::ThemeConfig;
using Tessel::ThemeManager;
using Tessel::UITheme;
namespace fs = std::filesystem;

namespace {

// Taken from the manager's own constant, so the tests seed and read exactly the entry that the
// manager uses for the stored theme name.
const std::string kKey = ThemeManager::kCurrentThemeKey;

// Points the resource loader at a folder for the test's lifetime, then back.
class AssetsOverride {
public:
    // The old value is copied into a string before setenv runs, because the pointer from getenv
    // may stop being valid once the variable changes. The cache is cleared last, so nothing loaded
    // from the former folder is served for the new one.
    explicit AssetsOverride(const std::string& dir) {
        if (const char* old = std::getenv("TESSEL_ASSETS")) previous_ = old;
        ::setenv("TESSEL_ASSETS", dir.c_str(), 1);
        Resources::ClearCache();
    }
    // Restores the variable to the state it was found in, including not being set at all, and then
    // drops whatever was cached from the temporary folder.
    ~AssetsOverride() {
        if (previous_) ::setenv("TESSEL_ASSETS", previous_->c_str(), 1);
        else ::unsetenv("TESSEL_ASSETS");
        Resources::ClearCache();
    }

private:
    // Empty means the variable was not set. That differs from being set to an empty string, which
    // the destructor puts back as it was.
    std::optional<std::string> previous_;
};

// Registers a 2 × 2 placeholder the first time a name is asked for and returns the registered one
// after that. Tests that share a process can therefore ask for the same name, and comparing with
// Assets::Sprite(name) compares against this same registration.
SpriteRef FakeSprite(const std::string& name) {
    if (!Assets::HasSprite(name)) Assets::AddSprite(name, Sprite::FromPixmap(name, std::make_shared<Pixmap>(2, 2, 0xFFFFFFFF)));
    return Assets::Sprite(name);
}

// A small catalogue written to a temp folder: themes with one colour "Main" and one sprite "BlockRed".
class ThemeFixture : public ::testing::Test {
protected:
    // The process id keeps test processes running side by side apart, and the test name keeps
    // tests within one process apart. The name is available here because the fixture object is
    // constructed while its test is already current.
    fs::path dir = fs::temp_directory_path() /
                   ("tessel-themes-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());

    // The folders must exist before Write is called, since an ofstream does not create missing
    // directories. The in-memory preferences start each test as a fresh install and keep the real
    // ones out of it.
    void SetUp() override {
        fs::create_directories(dir / "settings");
        fs::create_directories(dir / "UIThemes");
        override_.emplace(dir.string());
        Prefs::Install(MakeMemoryPrefs());
    }
    // The override ends first, so the loader points away from the folder and has an empty cache by
    // the time the folder is deleted.
    void TearDown() override {
        override_.reset();
        Prefs::Install(nullptr);
        fs::remove_all(dir);
    }

    // The temporary stream is destroyed at the end of its statement, which flushes and closes the
    // file before the cache is cleared. The next load then reads the complete new text, even when
    // an earlier version of the file had been cached.
    void Write(const std::string& rel, const std::string& text) {
        std::ofstream(dir / rel) << text;
        Resources::ClearCache();
    }
    // The name serves both as the file name and as the "name" field inside it. The text in
    // extraColors is spliced in directly after the "Main" entry, so it has to begin with its own
    // comma, as the one for "OnlyInDefault" does.
    void WriteTheme(const std::string& name, const std::string& main, const std::string& sprite,
                    const std::string& extraColors = "") {
        Write("UIThemes/" + name + ".json",
              R"({"name": ")" + name + R"(", "colorTags": [{"tagName": "Main", "tagColor": ")" + main + "\"}" +
                  extraColors + R"(], "spriteTags": [{"tagName": "BlockRed", "tagSprite": ")" + sprite + "\"}]}");
    }
    // An empty theme leaves the "uiTheme" key out altogether, which is how "NoTheme" is made. The
    // entry's name and its theme file are independent: Entry("Off", "B", 1, false) is called "Off"
    // but points at UIThemes/B.
    static std::string Entry(const std::string& name, const std::string& theme, int status, bool enabled = true) {
        std::string e = R"({"themeName": ")" + name + R"(", "defaultStatus": )" + std::to_string(status) +
                        R"(, "isEnabled": )" + (enabled ? "true" : "false");
        if (!theme.empty()) e += R"(, "uiTheme": "UIThemes/)" + theme + "\"";
        return e + "}";
    }
    // defaultTheme counts eligible entries, not positions in the list: 1 means F, although F is
    // the sixth entry, and 3 is already past the last eligible one. A repeated call overwrites the
    // same file, so a test can change the default between runtimes.
    void WriteCatalogue(int defaultTheme, bool useThemes = true) {
        // Default-eligible in order: A (0), F (1), G (2); the rest are each ineligible for one reason.
        const std::vector<std::string> entries{
            Entry("A", "A", 1),        Entry("Off", "B", 1, false), Entry("Locked", "C", 0), Entry("", "D", 1),
            Entry("NoTheme", "", 1),   Entry("F", "F", 1),          Entry("G", "G", 1)};
        std::string list;
        for (const auto& e : entries) list += (list.empty() ? "" : ",") + e;
        Write("settings/UIThemeSettings.json", R"({"useUIThemes": )" + std::string(useThemes ? "true" : "false") +
                                                   R"(, "defaultTheme": )" + std::to_string(defaultTheme) +
                                                   R"(, "allThemeConfigs": [)" + list + "]}");
    }
    // A, F and G get pure red, green and blue and a sprite each, so a single look at an element
    // tells which theme reached it. B, C and D exist as real files, so the entries using them are
    // ineligible only for what the entry itself says. "OnlyInDefault" is left out of the other
    // themes to exercise the fallback.
    void WriteStandardThemes() {
        WriteTheme("A", "#FF0000", "test-sprite-a");
        for (const char* n : {"B", "C", "D"}) WriteTheme(n, "#808080", "test-sprite-a");
        WriteTheme("F", "#00FF00", "test-sprite-f");
        WriteTheme("G", "#0000FF", "test-sprite-g");
        WriteTheme("DefaultTheme", "#112233", "test-sprite-default", R"(, {"tagName": "OnlyInDefault", "tagColor": "#445566"})");
        FakeSprite("test-sprite-a");
        FakeSprite("test-sprite-f");
        FakeSprite("test-sprite-g");
        FakeSprite("test-sprite-default");
    }

    // Optional so that its life can be shorter than the fixture's: SetUp starts it once the folder
    // exists, and TearDown ends it before the folder goes.
    std::optional<AssetsOverride> override_;
};

TEST_F(ThemeFixture, StartUpPicksStoredOrDefaultThemeAndWritesOnlyOnFreshInstall) {
    WriteStandardThemes();
    // One start-up: what the preferences hold beforehand, the catalogue's default, and what must
    // be current and stored afterwards. An expectStored without a value means the key must not
    // have been written.
    struct Case {
        std::optional<std::string> stored;
        int defaultTheme;
        std::string expectName;  // "" = no current theme
        std::optional<std::string> expectStored;
    };
    const std::vector<Case> cases{
        {std::nullopt, 0, "A", "A"},
        {std::nullopt, 1, "F", "F"},  // the second eligible entry, skipping disabled/locked/unnamed/themeless ones
        {std::nullopt, 3, "", std::nullopt},
        {"G", 1, "G", "G"},
        {"Off", 0, "Off", "Off"},          // a stored theme is restored even when its entry is disabled
        {"Gone", 1, "F", "Gone"},          // unknown name: the default shows, the stored name is kept
        {"NoTheme", 0, "A", "NoTheme"},    // an entry without a theme counts as unknown
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stored=" + c.stored.value_or("<none>") + " default=" + std::to_string(c.defaultTheme));
        WriteCatalogue(c.defaultTheme);
        Runtime rt;
        // A new store for every case. Otherwise the name written by one case would be found as the
        // stored name by the next, and the fresh-install rows would no longer test a fresh
        // install.
        Prefs::Install(MakeMemoryPrefs());
        if (c.stored) Prefs::SetString(kKey, *c.stored);
        std::vector<std::string> raised;
        // Subscribed before the first Instance() call, because the manager starts up and raises
        // the event inside that call. A later subscription would miss it.
        auto sub = ThemeManager::OnThemeInitializedEvent.Subscribe([&](const std::string& n) { raised.push_back(n); });

        ::testing::internal::CaptureStderr();
        ThemeManager* m = ThemeManager::Instance();
        ::testing::internal::GetCapturedStderr();

        EXPECT_TRUE(m->UIThemeEnabled);
        EXPECT_TRUE(m->hasInitialised);
        EXPECT_FALSE(m->uiThemeSettings);  // released after start-up
        EXPECT_EQ(m->GetCurrentThemeName(), c.expectName);
        // The configuration's name and its theme's name are checked separately. They agree for all
        // expected entries but "Off", whose theme file is B.
        const std::string expectTheme = c.expectName == "Off" ? "B" : c.expectName;
        EXPECT_EQ(m->GetCurrentTheme() ? m->GetCurrentTheme()->name : "", expectTheme);
        // The event is raised exactly once even when no theme could be chosen. With default 3 the
        // listener gets one empty name, not silence.
        EXPECT_EQ(raised, std::vector<std::string>{c.expectName});
        // HasKey is checked as well as the value, because a missing key and a stored empty string
        // would both read back as "".
        EXPECT_EQ(Prefs::HasKey(kKey), c.expectStored.has_value());
        EXPECT_EQ(Prefs::GetString(kKey), c.expectStored.value_or(""));
        m->Initialise();  // a second call changes nothing
        EXPECT_EQ(raised.size(), 1u);
    }
}

// Elements of every kind, each on its own object, tagged with "Main" or "BlockRed".
struct TaggedScene {
    // These pointers own nothing: the objects belong to the scene they are built in, so a
    // TaggedScene is of use only while that test's Runtime lives.
    Image* colorImage;
    Image* spriteImage;
    Text* text;
    TextMesh* mesh;
    SpriteRenderer* colorSprite;
    SpriteRenderer* spriteSprite;
    Image* disabledImage;  // its tag component is disabled
    // Kept so that a test can switch this one component on and off later, while its image stays
    // active throughout.
    Tessel::ImageColorTag* disabledTag;

    // A grey unlike the red, green and blue of themes A, F and G and unlike the white used for
    // unknown tags, so an element nobody coloured is easy to tell from one that was.
    static constexpr Color kDesigned{0.5f, 0.5f, 0.5f, 1};

    // The designed colour is set before the tag component is added, so it can never overwrite a
    // colour the tag has applied. Only the colour is set, which leaves sprite elements without a
    // sprite until a theme gives them one. Both template arguments are spelled out by callers,
    // which lets their captureless lambdas convert to the function pointer.
    template <class Target, class Tag>
    static Target* Make(const std::string& name, void (*setTag)(Tag*)) {
        GameObject* go = GameObject::CreateUI(name);
        Target* t = go->AddComponent<Target>();
        t->color = kDesigned;
        setTag(go->AddComponent<Tag>());
        return t;
    }
    // Both tests that use this call it inside a BuildScope, so the tags are named and the one
    // component is disabled while the scene is still being put together.
    static TaggedScene Build() {
        TaggedScene s{};
        s.colorImage = Make<Image, Tessel::ImageColorTag>("img", [](Tessel::ImageColorTag* t) { t->colorTag = "Main"; });
        s.spriteImage = Make<Image, Tessel::ImageSpriteTag>("spr", [](Tessel::ImageSpriteTag* t) { t->spriteTag = "BlockRed"; });
        s.text = Make<Text, Tessel::TextColorTag>("txt", [](Tessel::TextColorTag* t) { t->colorTag = "Main"; });
        s.mesh = Make<TextMesh, Tessel::TextMeshColorTag>("mesh", [](Tessel::TextMeshColorTag* t) { t->colorTag = "Main"; });
        s.colorSprite = Make<SpriteRenderer, Tessel::SpriteRendererColorTag>(
            "wcol", [](Tessel::SpriteRendererColorTag* t) { t->colorTag = "Main"; });
        s.spriteSprite = Make<SpriteRenderer, Tessel::SpriteRendererSpriteTag>(
            "wspr", [](Tessel::SpriteRendererSpriteTag* t) { t->spriteTag = "BlockRed"; });
        s.disabledImage = Make<Image, Tessel::ImageColorTag>("off", [](Tessel::ImageColorTag* t) {
            t->colorTag = "Main";
            t->SetEnabled(false);
        });
        // Fetched back from the object because Make returns the image, not the tag component it
        // added.
        s.disabledTag = s.disabledImage->GetComponent<Tessel::ImageColorTag>();
        return s;
    }
    // The disabled image is left out because it follows different rules, so tests check it on its
    // own. Passing kDesigned and a null sprite turns this into a check that no theme has touched
    // the elements.
    void Expect(Color c, const SpriteRef& sprite) const {
        EXPECT_EQ(colorImage->color, c);
        EXPECT_EQ(text->color, c);
        EXPECT_EQ(mesh->color, c);
        EXPECT_EQ(colorSprite->color, c);
        EXPECT_EQ(spriteImage->sprite, sprite);
        EXPECT_EQ(spriteSprite->sprite, sprite);
    }
};

TEST_F(ThemeFixture, SetThemeStoresRaisesAndReappliesEveryEnabledTag) {
    WriteStandardThemes();
    WriteCatalogue(0);
    Runtime rt;
    TaggedScene s;
    GameObject* hidden;
    {
        // Scene order as loaded: the tagged elements come before the manager, so they first
        // colour themselves when it announces its start-up.
        BuildScope scope(rt.scene());
        s = TaggedScene::Build();
        hidden = GameObject::CreateUI("hidden");
        hidden->AddComponent<Image>()->color = TaggedScene::kDesigned;
        hidden->AddComponent<Tessel::ImageColorTag>()->colorTag = "Main";
        // The object is deactivated with its tag already in place. It stands for the second way of
        // not following a theme: here the component is enabled but its object is inactive, while
        // disabledImage is the reverse.
        hidden->SetActive(false);
        GameObject::Create("Themes")->AddComponent<ThemeManager>();
    }
    ThemeManager* m = ThemeManager::Instance();
    ASSERT_EQ(m->GetCurrentThemeName(), "A");
    s.Expect(Color::RGBA8(255, 0, 0), Assets::Sprite("test-sprite-a"));
    EXPECT_EQ(s.disabledImage->color, TaggedScene::kDesigned);
    // The clone is made after start-up, so no announcement is due that could colour it. It must be
    // red straight away, and the check after the switch to G shows that its own copy of the tag is
    // live and not just its colour copied.
    GameObject* copy = rt.scene().Instantiate(s.colorImage->gameObject());
    EXPECT_EQ(copy->GetComponent<Image>()->color, Color::RGBA8(255, 0, 0));

    std::vector<std::string> changed;
    auto sub = ThemeManager::OnThemeChangedEvent.Subscribe([&](const std::string& n) { changed.push_back(n); });
    // The manager lets go of uiThemeSettings after start-up, so this look-up has to work without
    // that pointer.
    std::optional<ThemeConfig> g = ThemeManager::FindThemeConfig("G");  // the catalogue is still reachable
    ASSERT_TRUE(g);
    // One call has to do everything checked below before it returns: raise the event once with the
    // entry's name, store that name and recolour the enabled tags.
    m->SetTheme(*g);
    EXPECT_EQ(changed, std::vector<std::string>{"G"});
    EXPECT_EQ(Prefs::GetString(kKey), "G");
    EXPECT_EQ(m->GetCurrentThemeName(), "G");
    s.Expect(Color::RGBA8(0, 0, 255), Assets::Sprite("test-sprite-g"));
    EXPECT_EQ(copy->GetComponent<Image>()->color, Color::RGBA8(0, 0, 255));
    EXPECT_EQ(s.disabledImage->color, TaggedScene::kDesigned);
    EXPECT_EQ(hidden->GetComponent<Image>()->color, TaggedScene::kDesigned);

    // Enabling a component or activating its object applies the current theme at once, with no new
    // event. Both elements go from the designed grey directly to G's blue, making up for the
    // changes they missed.
    s.disabledTag->SetEnabled(true);
    hidden->SetActive(true);
    EXPECT_EQ(s.disabledImage->color, Color::RGBA8(0, 0, 255));
    EXPECT_EQ(hidden->GetComponent<Image>()->color, Color::RGBA8(0, 0, 255));

    // Disabled again, it no longer follows.
    s.disabledTag->SetEnabled(false);
    // The disabled image keeps the blue of G while the enabled one turns to F's green. Disabling
    // stops further updates but does not bring back the designed colour.
    m->SetTheme(*ThemeManager::FindThemeConfig("F"));
    EXPECT_EQ(s.disabledImage->color, Color::RGBA8(0, 0, 255));
    EXPECT_EQ(s.colorImage->color, Color::RGBA8(0, 255, 0));
}

TEST_F(ThemeFixture, ThemesOffLeaveTaggedElementsAloneAndBlocksComeFromDefaultTheme) {
    WriteStandardThemes();
    WriteCatalogue(0, /*useThemes=*/false);
    Runtime rt;
    std::vector<std::string> raised;
    auto sub = ThemeManager::OnThemeInitializedEvent.Subscribe([&](const std::string& n) { raised.push_back(n); });
    // Here the manager exists before the elements are built, the opposite of the previous test's
    // order, so the tags meet a manager that is ready but has themes switched off.
    ThemeManager* m = ThemeManager::Instance();
    TaggedScene s;
    {
        BuildScope scope(rt.scene());
        s = TaggedScene::Build();
    }
    // Switched off means more than no recolouring: start-up does not count as initialised, raises
    // no event and writes no preference, so a later start with themes on still looks like a fresh
    // install.
    EXPECT_FALSE(m->UIThemeEnabled);
    EXPECT_FALSE(m->hasInitialised);
    EXPECT_TRUE(raised.empty());
    EXPECT_FALSE(Prefs::HasKey(kKey));
    // The current theme is DefaultTheme although the catalogue does not list it. Blocks need a
    // sprite whether or not themes are in use, and this is where it comes from.
    ASSERT_TRUE(m->GetCurrentTheme());
    EXPECT_EQ(m->GetCurrentTheme()->name, "DefaultTheme");
    EXPECT_EQ(m->GetBlockSpriteWithTag("BlockRed"), Assets::Sprite("test-sprite-default"));
    s.Expect(TaggedScene::kDesigned, nullptr);

    // Direct calls obey the switch too. DefaultTheme has both tags, "Main" as #112233, yet the new
    // image stays white and without a sprite, because the helpers leave it alone while themes are
    // off.
    Image* direct = GameObject::CreateUI("direct")->AddComponent<Image>();
    Tessel::ThemeManagerExtentions::SetColorWithThemeId(direct, "Main");
    Tessel::ThemeManagerExtentions::SetSpriteWithThemeId(direct, "BlockRed");
    EXPECT_EQ(direct->color, Color::white());
    EXPECT_FALSE(direct->sprite);
}

TEST_F(ThemeFixture, MissingTagsFallBackVisiblyAndAreReportedOncePerTag) {
    WriteStandardThemes();
    WriteCatalogue(0);
    Runtime rt;
    ThemeManager* m = ThemeManager::Instance();
    ASSERT_EQ(m->GetCurrentThemeName(), "A");

    ::testing::internal::CaptureStderr();
    // Theme A lacks this tag, so the look-up goes on to DefaultTheme and finds #445566 there.
    EXPECT_EQ(m->GetThemeColorWithTag("OnlyInDefault"), Color::RGBA8(0x44, 0x55, 0x66));
    EXPECT_EQ(m->GetThemeColorWithTag("Nowhere"), Color::white());
    // Asked for a second time on purpose: the count below must still be one report.
    EXPECT_EQ(m->GetThemeColorWithTag("Nowhere"), Color::white());
    EXPECT_FALSE(m->GetBlockSpriteWithTag("Nowhere"));
    Image* img = GameObject::CreateUI("img")->AddComponent<Image>();
    // Given a sprite of its own first, to show that the helper skips an unknown tag instead of
    // assigning the null that the direct look-up returns. It is also the second request for this
    // sprite tag.
    img->sprite = FakeSprite("test-sprite-own");
    Tessel::ThemeManagerExtentions::SetSpriteWithThemeId(img, "Nowhere");
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(img->sprite, Assets::Sprite("test-sprite-own"));  // keeps its own sprite
    // Counts how often a text occurs in the captured output. Each search resumes one character
    // after the last hit, and the loop ends when find returns npos.
    auto count = [&](const std::string& needle) {
        int n = 0;
        for (size_t p = err.find(needle); p != std::string::npos; p = err.find(needle, p + 1)) ++n;
        return n;
    };
    // "Nowhere" was missing both as a colour and as a sprite, and each kind is reported once in
    // its own right. The last check shows that borrowing a colour from DefaultTheme is reported as
    // well, even though the caller got a usable value.
    EXPECT_EQ(count("colour tag \"Nowhere\""), 1) << err;
    EXPECT_EQ(count("sprite tag \"Nowhere\""), 1) << err;
    EXPECT_EQ(count("\"OnlyInDefault\""), 1) << err;

    // A theme naming a sprite the game does not have gives no sprite, and no crash.
    WriteTheme("F", "#00FF00", "no-such-sprite");
    // WriteTheme has just cleared the cache, so this look-up loads the rewritten F and not the one
    // from start-up.
    m->SetTheme(*ThemeManager::FindThemeConfig("F"));
    // DefaultTheme does have a sprite for "BlockRed", but it is not used here: the fallback is for
    // tags a theme lacks, not for a tag whose sprite cannot be found.
    EXPECT_FALSE(m->GetBlockSpriteWithTag("BlockRed"));
}

TEST_F(ThemeFixture, SetThemeRefusesAnEntryWithoutTheme) {
    WriteStandardThemes();
    WriteCatalogue(1);
    Runtime rt;
    ThemeManager* m = ThemeManager::Instance();
    int changes = 0;
    auto sub = ThemeManager::OnThemeChangedEvent.Subscribe([&](const std::string&) { ++changes; });
    ::testing::internal::CaptureStderr();
    // FindThemeConfig does return this entry, so the refusal has to come from SetTheme itself. The
    // message must name the entry, and the checks after it show that the current theme, the stored
    // name and the listeners are all left as they were.
    m->SetTheme(*ThemeManager::FindThemeConfig("NoTheme"));
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("NoTheme"), std::string::npos);
    EXPECT_EQ(m->GetCurrentThemeName(), "F");
    EXPECT_EQ(Prefs::GetString(kKey), "F");
    EXPECT_EQ(changes, 0);
}

// ---- The shipped catalogue ----

class ShippedThemes : public ::testing::Test {
protected:
    // Empty in-memory preferences make each of these tests start as a fresh install, whatever the
    // machine running them has stored.
    void SetUp() override { Prefs::Install(MakeMemoryPrefs()); }
    void TearDown() override { Prefs::Install(nullptr); }
    // A plain member is enough here, since the source folder exists beforehand. It takes effect
    // before SetUp and is undone after TearDown.
    AssetsOverride assets_{std::string(TESSEL_SOURCE_DIR) + "/assets"};
};

// Returns the names in file order with repeats kept. The duplicate check needs the true length,
// which the set form loses.
std::vector<std::string> ColorNames(const UITheme& t) {
    std::vector<std::string> v;
    for (const auto& c : t.colorTags) v.push_back(c.tagName);
    return v;
}
std::vector<std::string> SpriteNames(const UITheme& t) {
    std::vector<std::string> v;
    for (const auto& s : t.spriteTags) v.push_back(s.tagName);
    return v;
}
std::set<std::string> AsSet(const std::vector<std::string>& v) { return {v.begin(), v.end()}; }

TEST_F(ShippedThemes, EveryThemeHasTheSameTagsAndNamesOnlyRealSprites) {
    Runtime rt;
    auto settings = ThemeManager::GetThemeSettings();
    ASSERT_TRUE(settings);
    EXPECT_TRUE(settings->useUIThemes);
    EXPECT_EQ(settings->defaultTheme, 0);
    ASSERT_GE(settings->allThemeConfigs.size(), 5u);
    const ThemeConfig& first = settings->allThemeConfigs[0];
    ASSERT_EQ(first.themeName, "Theme-0");
    ASSERT_TRUE(first.uiTheme);
    EXPECT_EQ(first.uiTheme->name, "Theme-0");
    // A reference into the loaded settings, which the settings local keeps alive to the end of the
    // test. The raw theme pointers collected below rely on it and on defaultTheme in the same way.
    const UITheme& reference = *first.uiTheme;
    const auto colorSet = AsSet(ColorNames(reference));
    const auto spriteSet = AsSet(SpriteNames(reference));
    // Tags the game code names itself.
    for (const char* tag : {"GPBG", "BlackWhite", "Subtract", "PopUpText", "PopUpButton", "PopUpTitle"})
        EXPECT_TRUE(colorSet.count(tag)) << tag;
    for (const char* tag : {"TileA", "TileB", "HighlightShape", "HighlightLine", "BlockRed", "BlockPink"})
        EXPECT_TRUE(spriteSet.count(tag)) << tag;

    const auto& names = art::SpriteNames();
    const std::set<std::string> artSprites(names.begin(), names.end());
    // DefaultTheme is not one of the catalogue's entries, so it is loaded by hand and put first in
    // the list to be held to the same tags as the rest.
    auto defaultTheme = Resources::Load<UITheme>(ThemeManager::kDefaultThemeResource);
    ASSERT_TRUE(defaultTheme);
    std::vector<std::pair<std::string, const UITheme*>> themes{{"DefaultTheme", defaultTheme.get()}};
    int freeThemes = 0;
    for (const ThemeConfig& c : settings->allThemeConfigs) {
        SCOPED_TRACE(c.themeName);
        ASSERT_TRUE(c.uiTheme);
        EXPECT_TRUE(c.isEnabled);
        EXPECT_TRUE(artSprites.count(c.demoSprite)) << c.demoSprite;
        // Compares two yes-or-no answers, so it fails both when the first entry points elsewhere
        // and when another entry points at Theme-0. An entry "Theme-1" using that theme would give
        // true against false.
        EXPECT_EQ(c.uiTheme->name == "Theme-0", c.themeName == "Theme-0");
        // An entry with status 1 needs no unlocking. Any other must have status 0 and a price
        // above zero, so no locked theme comes without a cost.
        if (c.defaultStatus == 1) {
            ++freeThemes;
        } else {
            EXPECT_EQ(c.defaultStatus, 0);
            EXPECT_GT(c.unlockCost, 0);
        }
        themes.emplace_back(c.themeName, c.uiTheme.get());
    }
    EXPECT_EQ(freeThemes, 2);

    for (const auto& [name, theme] : themes) {
        SCOPED_TRACE(name);
        const auto colors = ColorNames(*theme);
        const auto sprites = SpriteNames(*theme);
        // Comparing sets catches missing and extra tags but not repeats: A, A, B and A, B give
        // equal sets. The sizes below catch those, as 3 differs from 2.
        EXPECT_EQ(AsSet(colors), colorSet);
        EXPECT_EQ(AsSet(sprites), spriteSet);
        EXPECT_EQ(colors.size(), colorSet.size()) << "a colour tag appears twice";
        EXPECT_EQ(sprites.size(), spriteSet.size()) << "a sprite tag appears twice";
        for (const auto& s : theme->spriteTags) EXPECT_TRUE(artSprites.count(s.tagSprite)) << s.tagName << " → " << s.tagSprite;
    }
    // Saved games join cells with "," and split a cell's state from its tag at "-".
    for (const auto& tag : spriteSet) EXPECT_EQ(tag.find_first_of("-,"), std::string::npos) << tag;
}

TEST_F(ShippedThemes, TagListDocumentsExactlyTheTagsInUse) {
    std::string doc;
    ASSERT_TRUE(Resources::ReadText("UIThemes/TAGS.md", doc));
    auto theme = Resources::Load<UITheme>("UIThemes/Theme-0");
    ASSERT_TRUE(theme);
    // Colour and sprite tags go into one set, because the document lists both kinds in the same
    // form.
    std::set<std::string> inData = AsSet(ColorNames(*theme));
    for (const auto& s : SpriteNames(*theme)) inData.insert(s);
    std::set<std::string> documented;  // first cell of every table row: | `Tag` | ...
    // The pattern needs a line break, a bar, a space and a backtick, so a table's heading and its
    // dashed rule are passed over as long as their first cell has no backtick.
    for (size_t p = doc.find("\n| `"); p != std::string::npos; p = doc.find("\n| `", p + 1)) {
        // The pattern is four characters long, so the tag begins at p + 4. For a row "| `GPBG` |"
        // with its line break at 10, start is 14, end is 18 and four characters are taken.
        const size_t start = p + 4, end = doc.find('`', start);
        documented.insert(doc.substr(start, end - start));
    }
    // Equality works in both directions: a tag without a row fails, and so does a row for a tag no
    // longer in the data.
    EXPECT_EQ(documented, inData);
}

// Relative luminance as WCAG defines it: each sRGB channel is made linear, then weighted by how
// bright it looks. The weights add up to 1, so black gives 0 and white gives 1. Alpha is ignored,
// so translucent colours must be blended with Over first.
double Luminance(Color c) {
    auto ch = [](float v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * ch(c.r) + 0.7152 * ch(c.g) + 0.0722 * ch(c.b);
}
// Blends a colour onto an opaque one and returns an opaque result. Black with alpha 0.25 over
// white gives a grey of 0.75.
Color Over(Color top, Color under) { return {Color::Lerp(under, top, top.a).WithAlpha(1)}; }

TEST_F(ShippedThemes, TextIsReadableOnItsBackground) {
    struct Pair {
        const char* text;
        const char* background;
        double minimum;
    };
    // 4.5 is the WCAG AA contrast for normal text and 3.0 the one for large text. The lower bound
    // is used only for the combo and step pop-ups over the board and for muted text.
    const std::vector<Pair> pairs{
        {"TextPrimary", "BgScreen", 4.5},           {"TextPrimary", "PanelBackground", 4.5},
        {"TextSecondary", "BgScreen", 4.5},         {"TextSecondary", "PanelBackground", 4.5},
        {"PopUpText", "PanelBackground", 4.5},      {"PopUpText", "GPBG", 4.5},
        {"BlackWhite", "GPBG", 4.5},                {"PanelHeaderText", "PanelHeader", 4.5},
        {"ButtonPrimaryText", "ButtonPrimary", 4.5}, {"ButtonSecondaryText", "ButtonSecondary", 4.5},
        {"ButtonDangerText", "ButtonDanger", 4.5},  {"TextOnAccent", "PopUpButton", 4.5},
        {"TextOnAccent", "PopUpTitle", 4.5},        {"TipText", "TipBackground", 4.5},
        {"TutorialCaption", "TutorialCaptionBackground", 4.5},
        {"DailyRewardText", "DailyRewardFuture", 4.5}, {"DailyRewardText", "DailyRewardPast", 4.5},
        {"DailyRewardTodayText", "DailyRewardToday", 4.5}, {"OptionButtonText", "OptionButton", 4.5},
        {"DicePanelText", "DicePanel", 4.5},        {"MetaStageText", "MetaStageCircle", 4.5},
        {"BonusCountText", "BonusCountBadge", 4.5}, {"TextScore", "BgScreen", 4.5},
        {"TextBestScore", "BgScreen", 4.5},         {"TextLevel", "BgScreen", 4.5},
        {"TextWarning", "BgScreen", 4.5},           {"TextWarning", "PanelBackground", 4.5},
        {"GemText", "BgScreen", 4.5},               {"GemText", "CurrencyPanel", 4.5},
        {"TextSuccess", "PanelBackground", 4.5},
        {"TextCombo", "BoardBackground", 3.0},      {"TextStepPopup", "BoardBackground", 3.0},
        {"TextMuted", "BgScreen", 3.0},             {"TextMuted", "PanelBackground", 3.0},
    };
    for (const ThemeConfig& c : ThemeManager::GetThemeConfigs()) {
        ASSERT_TRUE(c.uiTheme);
        const UITheme& t = *c.uiTheme;
        // A missing tag is recorded as a failure and white stands in for it, so the remaining
        // pairs of the theme are still measured.
        auto color = [&](const char* tag) {
            const auto* e = t.FindColor(tag);
            EXPECT_TRUE(e) << c.themeName << " lacks " << tag;
            return e ? e->tagColor : Color::white();
        };
        const Color screen = color("BgScreen");
        for (const Pair& p : pairs) {
            // The layers are blended from the bottom up: the background onto the screen colour,
            // then the text onto that result. Contrast is thus measured on the colours actually
            // seen when either has an alpha below 1. For "BgScreen" itself the first blend changes
            // nothing but the alpha.
            const Color back = Over(color(p.background), screen);
            const Color front = Over(color(p.text), back);
            const double l1 = Luminance(front), l2 = Luminance(back);
            // The lighter colour goes on top of the fraction, so dark text on light and light text
            // on dark are judged alike and the ratio is never below 1. White on black gives 1.05 /
            // 0.05 = 21.
            const double ratio = (std::max(l1, l2) + 0.05) / (std::min(l1, l2) + 0.05);
            EXPECT_GE(ratio, p.minimum) << c.themeName << ": " << p.text << " on " << p.background;
        }
    }
}

TEST_F(ShippedThemes, ToggleShowsDarkForTheme0AndLightOtherwiseWithoutSwitching) {
    Runtime rt;
    ThemeManager* m = ThemeManager::Instance();
    EXPECT_EQ(m->GetCurrentThemeName(), "Theme-0");
    EXPECT_EQ(Prefs::GetString(kKey), "Theme-0");
    EXPECT_TRUE(m->IsDarkTheme());

    int notified = 0;
    // The listener is attached before the toggle pair is ever shown, so a notification from the
    // very first display would be counted too.
    auto makeToggle = [&](const char* name) {
        Toggle* t = GameObject::CreateUI(name)->AddComponent<Toggle>();
        t->onValueChanged.AddListener([&](bool) { ++notified; });
        return t;
    };
    Toggle* light = makeToggle("light");
    Toggle* dark = makeToggle("dark");
    GameObject* panel = GameObject::CreateUI("panel");
    // The panel is inactive while the component is added, so both toggles are assigned before it
    // first becomes active and sets them from the current theme.
    panel->SetActive(false);
    auto* pair = panel->AddComponent<Tessel::ThemeToggle>();
    pair->toggleLight = light;
    pair->toggleDark = dark;
    panel->SetActive(true);
    EXPECT_TRUE(dark->isOn());
    EXPECT_FALSE(light->isOn());

    std::optional<ThemeConfig> daylight = ThemeManager::FindThemeConfig("Theme-1");
    ASSERT_TRUE(daylight);
    m->SetTheme(*daylight);
    EXPECT_FALSE(m->IsDarkTheme());
    // The pair is brought up to date when its panel is shown, so the panel is closed and reopened
    // after the switch. The two toggles are separate objects and stay active meanwhile.
    panel->SetActive(false);
    panel->SetActive(true);
    EXPECT_TRUE(light->isOn());
    EXPECT_FALSE(dark->isOn());
    EXPECT_EQ(notified, 0);  // showing the state must not feed back into a theme switch
}

}  // namespace
