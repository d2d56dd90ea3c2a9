// Languages: the choice at start, look-ups and formatting, the shipped files, broken files,
// and the language screen switching every visible text at once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

#include "app/Drive.h"
#include "app/Host.h"
#include "engine/Engine.h"
#include "engine/NullBackends.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/ui/Graphic.h"
#include "profile/LangaugeSelection.h"
#include "profile/LanguageButton.h"
#include "profile/LanguageFile.h"
#include "profile/LocalizationExtentions.h"
#include "profile/LocalizationManager.h"
#include "profile/LocalizedText.h"
#include "profile/LocalizedTextFormatted.h"
#include "scene/Scenes.h"
#include "ui/UIExtentions.h"

using namespace Tessel::Localization;
namespace fs = std::filesystem;

namespace {

// The two spaces look alike in an editor but are different characters: French groups digits with
// the narrow one, Russian with the other. Both take more than one byte in UTF-8, which is why
// separators are handled as strings.
const std::string kNarrowNbsp = "\u202f";
const std::string kNbsp = "\u00a0";

/// A bare runtime with a settable system language, memory preferences and the shipped settings.
struct LocalizationRun {
    // Declared before the runtime, which keeps a pointer to it and therefore has to be destroyed
    // first.
    engine::RecordingPlatform platform;
    std::unique_ptr<engine::Runtime> runtime;
    // Null until Create or Start has run.
    LocalizationManager* manager = nullptr;

    explicit LocalizationRun(const std::string& systemLanguage = "") {
        platform.language = systemLanguage;
        // Each run begins with nothing stored. A test that needs a stored language writes it after
        // this constructor and before Start.
        engine::Prefs::Install(engine::MakeMemoryPrefs());
        // Drops settings that an earlier test may have loaded, possibly from a different assets
        // folder.
        engine::Resources::ClearCache();
        engine::Runtime::Options o;
        o.platform = &platform;
        runtime = std::make_unique<engine::Runtime>(o);
    }
    /// Creates the manager; `edit` may change a copy of the shipped settings before it starts.
    LocalizationManager* Start(const std::function<void(LocalizationSettings&)>& edit = nullptr,
                               const std::string& runLanguage = "") {
        Create(edit, runLanguage);
        // The manager initialises a tenth of a second after its start, so 0.2 s leaves it ready
        // with its texts loaded.
        runtime->Advance(0.2);
        return manager;
    }
    /// Creates the manager without letting it start.
    LocalizationManager* Create(const std::function<void(LocalizationSettings&)>& edit = nullptr,
                                const std::string& runLanguage = "") {
        manager = engine::GameObject::Create("LocalizationManager")->AddComponent<LocalizationManager>();
        auto shipped = engine::Resources::Load<LocalizationSettings>("LocalizationSettings");
        // The settings are replaced only when there is an edit to apply; otherwise the manager is
        // left to find the shipped ones. The edit changes a copy, so the cached object stays as
        // shipped.
        if (shipped && edit) {
            auto copy = std::make_shared<LocalizationSettings>(*shipped);
            edit(*copy);
            manager->localizationSettings = copy;
        }
        // Stands for the --lang option; an empty string means that none was given. It is read when
        // the manager initialises, so setting it after AddComponent is early enough.
        manager->runLanguageCode = runLanguage;
        return manager;
    }
};

/// Points the assets folder at a temporary one for the test's lifetime.
struct TempAssets {
    // The process id keeps test processes that run side by side out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("tessel-lang-" + std::to_string(::getpid()));
    // An optional tells a variable that was not set from one set to an empty string, so the
    // destructor can restore either state.
    std::optional<std::string> previous;
    TempAssets() {
        // The value is copied into a string, because the pointer from getenv may no longer be
        // valid after setenv.
        if (const char* p = std::getenv("TESSEL_ASSETS")) previous = p;
        fs::create_directories(dir / "lang");
        fs::create_directories(dir / "settings");
        ::setenv("TESSEL_ASSETS", dir.c_str(), 1);
        // Resources loaded from the former folder would otherwise be served from the cache in
        // place of the temporary files.
        engine::Resources::ClearCache();
    }
    ~TempAssets() {
        if (previous) ::setenv("TESSEL_ASSETS", previous->c_str(), 1);
        else ::unsetenv("TESSEL_ASSETS");
        // Cleared again once the variable is restored, so that later tests do not get the
        // temporary settings.
        engine::Resources::ClearCache();
        fs::remove_all(dir);
    }
    // The path must lie in lang or settings, the folders made by the constructor, since opening a
    // stream does not create folders.
    void Write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel, std::ios::binary) << text; }
};

// Returns a set, so two texts compare equal when they use the same placeholders in a different
// order or number: "{1} of {0}" matches "{0}: {1}".
std::set<std::string> Placeholders(const std::string& text) {
    std::set<std::string> out;
    static const std::regex re(R"(\{[0-9]+\})");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it) out.insert(it->str());
    return out;
}

}  // namespace

// ---------------------------------------------------------------- the choice at start

struct StartCase {
    // One row of the start table: the situation before the manager starts and what must hold
    // afterwards. The name only labels a failure.
    const char* name;
    // Goes into localizeToSystemDetectedLanguage and decides whether the system language is
    // considered at all.
    bool detect;
    const char* system;
    const char* stored;  // nullptr: nothing stored
    const char* run;     // --lang
    const char* expected;
    // Checked apart from the chosen language, because a --lang choice holds for the run and leaves
    // the stored value as it was.
    const char* storedAfter;  // nullptr: still nothing stored
};

TEST(LocalizationStart, ChoosesByCommandLinePickSystemAndDefault) {
    // The rows fix the order of choice: --lang, then the system language if detection is on, then
    // the stored one, then the default. A code that is not shipped passes to the next stage. Codes
    // are cut to the language and compared without case, so "pt_BR" gives "pt" and "ES-mx" gives
    // "es".
    const StartCase cases[] = {
        {"fresh install, detection off: the default, stored", false, "de-DE", nullptr, "", "en", "en"},
        {"detection off: the stored language", false, "de-DE", "fr", "", "fr", "fr"},
        {"detection on: the system language, stored", true, "de-DE", nullptr, "", "de", "de"},
        {"detection on: underscores and regions", true, "pt_BR", nullptr, "", "pt", "pt"},
        {"detection on: the system language even when another is stored", true, "de-DE", "fr", "", "de", "de"},
        {"detection on: an unshipped system language gives the stored one", true, "ja-JP", "fr", "", "fr", "fr"},
        {"detection on: an unshipped system language gives the default, stored", true, "ja-JP", nullptr, "", "en", "en"},
        {"detection on: no system language gives the default, stored", true, "", nullptr, "", "en", "en"},
        {"--lang wins for the run and is not stored", true, "de-DE", "fr", "ru", "ru", "fr"},
        {"--lang ignores case and region", false, "", nullptr, "ES-mx", "es", nullptr},
        {"an unknown --lang falls back to the usual choice", false, "", "de", "xx", "de", "de"},
        {"a stored language no longer shipped gives the default", false, "", "it", "", "en", "en"},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        LocalizationRun run(c.system);
        // Written between the constructor, which installs empty preferences, and Start, which
        // reads them.
        if (c.stored) engine::Prefs::SetString("currentLang", c.stored);
        // Captured only to keep the test output quiet; the text is thrown away and not checked.
        testing::internal::CaptureStderr();
        LocalizationManager* m = run.Start([&](LocalizationSettings& s) { s.localizeToSystemDetectedLanguage = c.detect; }, c.run);
        testing::internal::GetCapturedStderr();
        EXPECT_TRUE(m->hasInitialized);
        EXPECT_TRUE(m->isLocalizationSupported);
        EXPECT_EQ(m->currentLanaguage.languageCode, c.expected);
        // True for every row, even where the result is the default language.
        EXPECT_TRUE(m->hasLanguageChanged);
        if (c.storedAfter) EXPECT_EQ(engine::Prefs::GetString("currentLang"), c.storedAfter);
        else EXPECT_FALSE(engine::Prefs::HasKey("currentLang"));
    }
}

TEST(LocalizationStart, InitialisesAfterATenthOfASecondAndAnnouncesOnce) {
    LocalizationRun run;
    std::vector<std::pair<std::string, bool>> raised;
    auto c = LocalizationManager::OnLocalizationInitializedEvent.Subscribe(
        [&](LocalizedLanguage l, bool supported) { raised.emplace_back(l.languageCode, supported); });
    // No settings are assigned here, so the six languages found below show that the manager loads
    // the shipped settings by itself.
    auto* m = engine::GameObject::Create("L")->AddComponent<LocalizationManager>();
    run.runtime->Step(3);  // 0.05 s
    EXPECT_FALSE(m->hasInitialized);
    // A look-up before the language is loaded gives an empty string, neither the tag nor an error.
    EXPECT_EQ(LocalizationManager::GetTextWithTag("txtOk"), "");
    // 0.05 s + 0.1 s = 0.15 s, which passes the tenth of a second that the manager waits.
    run.runtime->Advance(0.1);
    ASSERT_TRUE(m->hasInitialized);
    // Comparing the whole list also proves that the event was raised once and not repeated.
    EXPECT_EQ(raised, (std::vector<std::pair<std::string, bool>>{{"en", true}}));
    EXPECT_EQ(m->allLocalizedLanaguages.size(), 6u);
}

TEST(LocalizationStart, WithoutUsableLanguagesTheDesignedTextsStay) {
    for (bool useLocalization : {false, true}) {
        SCOPED_TRACE(useLocalization ? "no enabled language" : "localisation off");
        LocalizationRun run;
        LocalizationManager* m = run.Create([&](LocalizationSettings& s) {
            s.useLocalization = useLocalization;
            // Both passes disable every language; the first one turns useLocalization off as well.
            for (auto& l : s.localizedLanguages) l.isLanguageEnabled = false;
        });
        engine::Text* label;
        {
            // The scope holds Awake back until the tag is set, as it would be for an object read
            // from scene data.
            engine::BuildScope scope(run.runtime->scene());
            label = engine::GameObject::CreateUI("Label")->AddComponent<engine::Text>();
            label->text = "Designed";
            label->gameObject()->AddComponent<LocalizedText>()->txtTag = "txtOk";
        }
        run.runtime->Advance(0.2);
        EXPECT_FALSE(m->isLocalizationSupported);
        // Upper-case "EN" is not the shipped code "en", which shows that no language was picked
        // from the settings.
        EXPECT_EQ(m->currentLanaguage.languageCode, "EN");
        EXPECT_FALSE(m->hasLanguageChanged);
        EXPECT_EQ(LocalizationManager::GetTextWithTag("txtOk"), "");
        // The look-up gave nothing, and LocalizedText then leaves the label alone instead of
        // blanking it.
        EXPECT_EQ(label->text, "Designed");
        EXPECT_FALSE(m->GetCurrentLanguage().IsValid());
    }
}

// ---------------------------------------------------------------- texts, formatting, numbers

TEST(LocalizationTexts, FollowTheLanguageAndKeepTheirDesignedTextUntilLoaded) {
    LocalizationRun run;
    // Create and not Start, so that the labels exist before the language is loaded and their
    // designed text can be observed.
    LocalizationManager* m = run.Create();
    engine::Text* label;
    engine::Text* day;
    LocalizedText* untagged;
    {
        engine::BuildScope scope(run.runtime->scene());  // fields set before Awake, as scene data is
        label = engine::GameObject::CreateUI("Label")->AddComponent<engine::Text>();
        label->text = "Designed";
        label->gameObject()->AddComponent<LocalizedText>()->txtTag = "txtYes";
        day = engine::GameObject::CreateUI("Day")->AddComponent<engine::Text>();
        auto* dayTag = day->gameObject()->AddComponent<LocalizedTextFormatted>();
        dayTag->txtTag = "txtDay_FR";
        // The value is kept apart from the text, so it survives a switch of language: "Day 3"
        // becomes "Tag 3".
        dayTag->formattedValue1 = "3";
        untagged = engine::GameObject::CreateUI("Untagged")->AddComponent<LocalizedText>();
    }
    // A component without a tag has nothing to look up and has disabled itself by the time the
    // scope ends.
    EXPECT_FALSE(untagged->enabled());
    // One step is far shorter than the manager's delay, so the language is still unknown.
    run.runtime->Step(1);
    EXPECT_EQ(label->text, "Designed");  // before the language is known

    run.runtime->Advance(0.2);
    EXPECT_EQ(label->text, "Yes");
    EXPECT_EQ(day->text, "Day 3");
    EXPECT_EQ(LocalizationManager::GetTextWithTag("txtNoSuchTag"), "");

    int changes = 0;
    auto c = LocalizationManager::OnLanguageChangedEvent.Subscribe([&](LocalizedLanguage) { ++changes; });
    // FindLanguage returns a pointer that is dereferenced unchecked, so the code must be a shipped
    // one. The event, the stored choice and the visible labels are all updated within this call,
    // without a step.
    m->SetLocalizedLanguage(*m->FindLanguage("de"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(engine::Prefs::GetString("currentLang"), "de");
    EXPECT_EQ(label->text, "Ja");
    EXPECT_EQ(day->text, "Tag 3");

    // A hidden label catches up when it is shown again.
    label->gameObject()->SetActive(false);
    m->SetLocalizedLanguage(*m->FindLanguage("ru"));
    // An inactive label does not follow the change and still shows the German word.
    EXPECT_EQ(label->text, "Ja");
    // Activation alone makes the label read its tag again, so the new text is there at once.
    label->gameObject()->SetActive(true);
    EXPECT_EQ(label->text, "Да");
}

TEST(LocalizationTexts, CompositeFormatting) {
    struct Case {
        const char* text;
        // An empty string stands for a value that is not given.
        const char* v1;
        const char* v2;
        const char* expected;
    } cases[] = {
        {"x{0}", "", "5", "x5"},  // only the second value: it fills {0}
        {"x{0}", "7", "", "x7"},
        {"{0} × {1}", "8", "9", "8 × 9"},
        {"{1} before {0}", "a", "b", "b before a"},
        {"Day {0}", "", "", "Day {0}"},  // no values: unchanged
        {"{1}", "a", "", "{1}"},         // placeholders that do not fit: shown as written
        {"100% {", "1", "", "100% {"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A text that cannot be formatted comes back as written: "{1}" with the single value "a"
        // has nothing at index 1, and "100% {" has an unclosed brace.
        EXPECT_EQ(LocalizationExtentions::FormatText(c.text, c.v1, c.v2), c.expected);
    }
}

TEST(LocalizationTexts, NumbersUseTheLanguagesGroupSeparator) {
    struct Case {
        int64_t value;
        const char* sep;
        std::string expected;
    } cases[] = {
        {0, ",", "0"},           {999, ",", "999"},         {1000, ",", "1,000"},
        {1234567, ",", "1,234,567"}, {-1234, ",", "-1,234"}, {-999, ",", "-999"},
        {1234, ".", "1.234"},    {1234, "\u202f", "1" + kNarrowNbsp + "234"},
        {INT64_MIN, ",", "-9,223,372,036,854,775,808"},
    };
    // Digits are grouped in threes from the right and the sign is not counted, so -999 gets no
    // separator. INT64_MIN is in the table because its magnitude does not fit into int64_t and a
    // plain negation would overflow.
    for (const Case& c : cases) EXPECT_EQ(LocalizationExtentions::FormatNumber(c.value, c.sep), c.expected) << c.value;

    LocalizationRun run;
    LocalizationManager* m = run.Start();
    const std::map<std::string, std::string> shipped = {{"en", "12,345"}, {"de", "12.345"}, {"fr", "12" + kNarrowNbsp + "345"},
                                                        {"es", "12.345"}, {"pt", "12.345"}, {"ru", "12" + kNbsp + "345"}};
    for (const auto& [code, expected] : shipped) {
        // FormatNumber without a separator argument takes the one of the current language, so the
        // language has to be switched before each check.
        m->SetLocalizedLanguage(*m->FindLanguage(code));
        EXPECT_EQ(LocalizationExtentions::FormatNumber(12345), expected) << code;
    }
}

// ---------------------------------------------------------------- the shipped files

TEST(LanguageFiles, EveryFileIsCompleteAndKeepsEnglishsPlaceholders) {
    auto settings = engine::Resources::Load<LocalizationSettings>("LocalizationSettings");
    ASSERT_TRUE(settings);
    LanguageFile::TagMap english;
    std::string problem;
    // English is the yardstick for all files, so the test stops here if it cannot be read.
    ASSERT_TRUE(LanguageFile::Load("lang/en.xml", english, problem)) << problem;
    std::set<std::string> codes;
    for (const LocalizedLanguage& l : settings->localizedLanguages) {
        SCOPED_TRACE(l.localizedTextFile);
        codes.insert(l.languageCode);
        EXPECT_FALSE(l.langaugeDisplayName.empty());
        LanguageFile::TagMap tags;
        ASSERT_TRUE(LanguageFile::Load(l.localizedTextFile, tags, problem)) << problem;
        // This loop finds tags that a translation lacks, leaves empty or gives other placeholders;
        // the loop after it finds the reverse, tags unknown to English.
        for (const auto& [tag, text] : english) {
            auto it = tags.find(tag);
            // A missing tag is reported and skipped, so one run lists all of them and the end
            // iterator is never dereferenced.
            if (it == tags.end()) {
                ADD_FAILURE() << "missing " << tag;
                continue;
            }
            EXPECT_FALSE(it->second.empty()) << tag;
            EXPECT_EQ(Placeholders(it->second), Placeholders(text)) << tag << ": \"" << it->second << "\"";
        }
        for (const auto& [tag, text] : tags) EXPECT_TRUE(english.count(tag)) << "not in English: " << tag;
    }
    // Adding a language to the settings also means extending this set and the list of codes in the
    // next test.
    EXPECT_EQ(codes, (std::set<std::string>{"en", "de", "fr", "es", "pt", "ru"}));
}

TEST(LanguageFiles, EveryTagInTheCodeAndTheSceneExistsInEveryFile) {
    // Tags named in the source: every string literal that starts with "txt" and a capital,
    // except the names of scene objects (labels are often named after their field, such as
    // "txtScore"); the tags those objects carry are read from the scene itself below.
    std::set<std::string> used;
    // The capture group leaves the quotes out. Underscores, dots and digits are allowed after the
    // capital, so a name such as "txtDay_FR" is taken whole.
    static const std::regex literal(R"re("(txt[A-Z][A-Za-z0-9_.]*)")re");
    // Only the src folder is scanned, which keeps the made-up tags of these tests, such as
    // "txtNope", out of the set.
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(TESSEL_SOURCE_DIR) / "src")) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        std::ifstream in(entry.path());
        std::stringstream ss;
        ss << in.rdbuf();
        // A named string, because the regex iterators point into it and must not outlive it.
        const std::string code = ss.str();
        for (auto it = std::sregex_iterator(code.begin(), code.end(), literal); it != std::sregex_iterator(); ++it)
            used.insert((*it)[1].str());
    }
    // Tags carried by the Main scene's texts, shown or hidden.
    {
        tessel::app::Host host(tessel::app::HostOptions{.seed = 1});
        ASSERT_TRUE(host.ok()) << host.error();
        engine::Scene& scene = host.runtime().scene();
        // The names are removed before the tags are added. In the opposite order, a tag that is
        // also the name of an object would drop out of the check.
        scene.ForEachObject([&](engine::GameObject* go) { used.erase(go->name); });
        for (auto* t : scene.FindObjectsOfType<LocalizedText>(true)) used.insert(t->txtTag);
        for (auto* t : scene.FindObjectsOfType<LocalizedTextFormatted>(true)) used.insert(t->txtTag);
    }
    // Components without a tag contribute an empty string, which no file has to contain.
    used.erase("");
    EXPECT_TRUE(used.count("txtLanguage"));  // the scan sees the language screen's title
    // The element type is std::string so that "lang/" + code joins strings; with plain character
    // pointers it would not compile.
    for (const std::string code : {"en", "de", "fr", "es", "pt", "ru"}) {
        LanguageFile::TagMap tags;
        std::string problem;
        ASSERT_TRUE(LanguageFile::Load("lang/" + code + ".xml", tags, problem)) << problem;
        for (const std::string& tag : used) EXPECT_TRUE(tags.count(tag)) << code << ".xml lacks " << tag;
    }
}

// ---------------------------------------------------------------- broken files

TEST(LanguageFiles, ABrokenFileIsRefusedWholeWithItsLine) {
    struct Case {
        const char* name;
        const char* xml;
        // A part of the expected message; the parser may add detail around it. Lines count from 1.
        const char* problem;
    } cases[] = {
        {"not well-formed", "<r>\n<string name=\"txtA\" text=\"A\">\n</r>", "not well-formed XML at line"},
        {"no text", "<r>\n<string name=\"txtA\" text=\"A\"/>\n<string name=\"txtB\"/>\n</r>", "line 3: a <string> element lacks the \"text\" attribute"},
        {"no name", "<r>\n<string text=\"B\"/>\n</r>", "line 2: a <string> element lacks the \"name\" attribute"},
        {"repeated", "<r>\n<string name=\"txtA\" text=\"A\"/>\n<string name=\"txtA\" text=\"B\"/>\n</r>",
         "line 3: the tag \"txtA\" is repeated (first on line 2)"},
        {"empty", "", "not well-formed XML at line 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The old entry shows that a failed parse empties the map, so a caller never keeps former
        // or half-read texts.
        LanguageFile::TagMap tags{{"old", "value"}};
        std::string problem;
        EXPECT_FALSE(LanguageFile::Parse(c.xml, tags, problem));
        EXPECT_TRUE(tags.empty());
        EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    }
    // What is valid: other elements and attributes are ignored, escapes are read, an empty text is a text.
    LanguageFile::TagMap tags;
    std::string problem;
    ASSERT_TRUE(LanguageFile::Parse("<root><note/><string name=\"txtA\" text=\"&quot;a&amp;b&quot;\" extra=\"1\"/>"
                                    "<string name=\"txtE\" text=\"\"/><group><string name=\"txtDeep\" text=\"x\"/></group></root>",
                                    tags, problem));
    // "txtDeep" is absent because only the direct children of the root are read; the one inside
    // the group is ignored like any other element.
    EXPECT_EQ(tags, (LanguageFile::TagMap{{"txtA", "\"a&b\""}, {"txtE", ""}}));
}

TEST(LanguageFiles, ABrokenLanguageFallsBackToTheDefaultsFileWithOneLine) {
    // Comes before the run so that the folder is in place when settings are loaded, and is removed
    // only after the run has gone.
    TempAssets assets;
    assets.Write("lang/en.xml", "<r><string name=\"txtOk\" text=\"OK\"/></r>");
    // The repeated tag on the third line makes the whole German file invalid, although it is
    // well-formed XML.
    assets.Write("lang/de.xml", "<r>\n<string name=\"txtOk\" text=\"OK\"/>\n<string name=\"txtOk\" text=\"Gut\"/>\n</r>");
    // The default language is an index into the list, so 0 is English. Fields left out here, such
    // as isLanguageEnabled, take their default values.
    assets.Write("settings/LocalizationSettings.json", R"({"defaultLangauge": 0, "localizedLanguages": [
        {"languageName": "English", "languageCode": "en", "localizedTextFile": "lang/en.xml"},
        {"languageName": "German", "languageCode": "de", "localizedTextFile": "lang/de.xml", "groupSeparator": "."}]})");
    LocalizationRun run;
    // The stored choice makes the manager try the broken file; with empty preferences it would
    // pick English and never open it.
    engine::Prefs::SetString("currentLang", "de");
    testing::internal::CaptureStderr();
    LocalizationManager* m = run.Start();
    const std::string log = testing::internal::GetCapturedStderr();

    EXPECT_EQ(m->currentLanaguage.languageCode, "de");  // the choice stands
    EXPECT_EQ(LocalizationManager::GetTextWithTag("txtOk"), "OK");  // but the words are the default's
    EXPECT_EQ(m->LoadedTagCount(), 1u);
    // Counting line ends proves that the whole failure is told in one line, which the checks below
    // expect to name the file, the cause and the replacement.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_NE(log.find((assets.dir / "lang/de.xml").string()), std::string::npos) << log;
    EXPECT_NE(log.find("line 3: the tag \"txtOk\" is repeated"), std::string::npos) << log;
    EXPECT_NE(log.find("lang/en.xml instead"), std::string::npos) << log;
}

// ---------------------------------------------------------------- the language screen

namespace {

struct MainScene {
    tessel::app::Host host{tessel::app::HostOptions{.seed = 1}};
    engine::Runtime& rt() { return host.runtime(); }
    // The cast throws if the host does not use the recording audio backend.
    engine::NullAudio& audio() { return dynamic_cast<engine::NullAudio&>(rt().audio()); }
    // The language screen starts inactive, so a plain Find would miss it.
    engine::GameObject* Screen() { return rt().scene().FindIncludingInactive(LangaugeSelection::kScreenName); }
    /// Taps the active button of that name through the real pointer path, then waits past the
    /// touch gate.
    void Press(const std::string& name) {
        engine::GameObject* go = rt().scene().Find(name);
        // An ASSERT here leaves only Press and not the calling test, which goes on with the
        // failure recorded.
        ASSERT_TRUE(go) << name;
        ASSERT_TRUE(go->GetComponent<engine::Button>()) << name;
        float x, y;
        ASSERT_TRUE(tessel::app::Drive::ObjectCentre(go, x, y)) << name;
        tessel::app::Drive::TapAt(rt(), x, y);
        rt().Advance(0.3);
    }
    // Counts the button clip alone but clears the whole log, so other sounds are dropped and each
    // call covers the time since the last one.
    int ButtonSounds() {
        int n = 0;
        for (const auto& p : audio().Plays()) n += p.clip == "sfx-button";
        audio().ClearPlays();
        return n;
    }
};

}  // namespace

TEST(LanguageScreen, ListsEveryLanguageInItsOwnNameAndSwitchesEveryTextAtOnce) {
    MainScene s;
    ASSERT_TRUE(s.host.ok()) << s.host.error();
    // Long enough for the manager to initialise and for the start screens to appear.
    s.rt().Advance(0.6);
    // A first start queues the daily reward over the home screen; the player closes it.
    if (engine::GameObject* daily = s.rt().scene().Find("DailyRewardScreen")) Tessel::UIExtentions::Deactivate(daily);
    s.rt().Advance(0.4);
    engine::GameObject* screen = s.Screen();
    ASSERT_TRUE(screen);
    // The check comes before the screen is opened, so it proves that the scene ships it closed.
    EXPECT_FALSE(screen->activeSelf());
    Tessel::UIExtentions::Activate(screen);  // as the settings and home screens open it
    s.rt().Step(2);

    auto buttons = screen->GetComponentsInChildren<LanguageButton>();
    ASSERT_EQ(buttons.size(), 6u);
    std::vector<std::string> shown, marked;
    for (LanguageButton* b : buttons) {
        shown.push_back(b->txtLanguageName->text);
        // A language counts as marked only if the button's flag and its visible check mark agree.
        if (b->isActiveLangauge && b->imgCheckMark->activeSelf()) marked.push_back(b->lang.languageCode);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"English", "Deutsch", "Français", "Español", "Português", "Русский"}));
    EXPECT_EQ(marked, std::vector<std::string>{"en"});
    auto* title = screen->Find("Panel/Header/Title")->GetComponent<engine::Text>();
    EXPECT_EQ(title->text, "Language");

    // Start-up sounds are discarded, so the counts below belong to the taps.
    s.audio().ClearPlays();
    int changes = 0;
    auto c = LocalizationManager::OnLanguageChangedEvent.Subscribe([&](LocalizedLanguage) { ++changes; });
    s.Press("English");  // the active one: the press sound and nothing else
    EXPECT_EQ(s.ButtonSounds(), 1);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(engine::Prefs::GetString("currentLang"), "en") << "as the start chose it";

    // The object is named by the English language name, while its label shows "Deutsch".
    s.Press("German");
    EXPECT_EQ(s.ButtonSounds(), 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(engine::Prefs::GetString("currentLang"), "de");
    EXPECT_EQ(title->text, "Sprache");
    marked.clear();
    // The same button pointers are read again: the test relies on a switch moving the mark and
    // keeping the buttons.
    for (LanguageButton* b : buttons)
        if (b->isActiveLangauge && b->imgCheckMark->activeSelf()) marked.push_back(b->lang.languageCode);
    EXPECT_EQ(marked, std::vector<std::string>{"de"});

    s.Press("BtnClose");
    EXPECT_FALSE(screen->activeSelf());
    EXPECT_EQ(s.ButtonSounds(), 1);
}

TEST(LanguageScreen, DriveReadsAndSwitchesTheLanguage) {
    MainScene s;
    ASSERT_TRUE(s.host.ok()) << s.host.error();
    tessel::app::Drive drive(s.rt());
    // No time has passed yet, so the manager is not initialised and the command is refused with a
    // message instead of being queued.
    EXPECT_NE(drive.HandleLine(R"({"cmd":"lang.set","code":"de"})").find("not loaded yet"), std::string::npos);
    s.rt().Advance(0.5);
    auto state = nlohmann::json::parse(drive.HandleLine(R"({"cmd":"state"})"));
    EXPECT_EQ(state["state"]["language"], "en");
    EXPECT_EQ(nlohmann::json::parse(drive.HandleLine(R"({"cmd":"text","tag":"txtYes"})"))["text"], "Yes");
    // Reading the sounds empties the list, which leaves only the sound of the next command to be
    // found.
    drive.HandleLine(R"({"cmd":"sounds"})");

    auto set = nlohmann::json::parse(drive.HandleLine(R"({"cmd":"lang.set","code":"fr"})"));
    EXPECT_EQ(set["ok"], true);
    EXPECT_EQ(set["language"], "fr");
    EXPECT_EQ(nlohmann::json::parse(drive.HandleLine(R"({"cmd":"text","tag":"txtYes"})"))["text"], "Oui");
    // The command gives the button sound exactly once, as a tap on a language does.
    EXPECT_EQ(nlohmann::json::parse(drive.HandleLine(R"({"cmd":"sounds"})"))["sounds"], nlohmann::json::array({"sfx-button"}));
    EXPECT_EQ(nlohmann::json::parse(drive.HandleLine(R"({"cmd":"sounds"})"))["sounds"], nlohmann::json::array());

    auto missing = nlohmann::json::parse(drive.HandleLine(R"({"cmd":"text","tag":"txtNope"})"));
    // The separate flag is needed because an existing tag may have an empty text, and the text
    // alone could not tell the two apart.
    EXPECT_EQ(missing["exists"], false);
    EXPECT_EQ(missing["text"], "");
    auto bad = nlohmann::json::parse(drive.HandleLine(R"({"cmd":"lang.set","code":"xx"})"));
    EXPECT_EQ(bad["ok"], false);
    // The error lists the codes that would be accepted, in the order of the settings.
    EXPECT_NE(bad["error"].get<std::string>().find("en, de, fr, es, pt, ru"), std::string::npos);
}
