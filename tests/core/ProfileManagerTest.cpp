// The profile: switches stored in their inverse form, start-up announcements, per-mode
// records, and the review lists read from the settings.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Prefs.h"
#include "profile/ProfileManager.h"

using Tessel::AppSettings;
using Tessel::ProfileManager;

namespace {

/// A bare runtime with memory preferences and a profile that starts on the first frame.
struct Profile : ::testing::Test {
    // Members go in reverse order at the end of a test, so the subscriptions are destroyed before
    // the map their handlers write to, and the runtime goes last.
    std::unique_ptr<engine::Runtime> rt;
    // Announced flags in the order they came, under the short names given in SetUp. Looking up a
    // name with [] adds an empty entry, so a check for silence on an untouched name uses empty()
    // or count().
    std::map<std::string, std::vector<bool>> heard;
    engine::Connections listening;

    // Two tests also call this by hand to start again halfway, so it has to undo all that an
    // earlier pass left behind and not rely on a new fixture.
    void SetUp() override {
        // Without this line make_unique would build the new runtime while the old one was still
        // alive, because the assignment destroys the old one only afterwards.
        rt.reset();  // one runtime at a time
        // The events outlive the runtime. Handlers left from an earlier pass would record each
        // announcement a second time.
        listening.Clear();
        heard.clear();
        engine::Prefs::Install(engine::MakeMemoryPrefs());
        rt = std::make_unique<engine::Runtime>();
        auto listen = [this](engine::Event<bool>& e, const std::string& name) {
            // The name is captured by copy, since the reference parameter ends with the call while
            // the handler lives on.
            listening += e.Subscribe([this, name](bool on) { heard[name].push_back(on); });
        };
        // Class-level events: listeners may come before the profile exists.
        listen(ProfileManager::OnSoundStatusChangedEvent, "sound");
        listen(ProfileManager::OnMusicStatusChangedEvent, "music");
        listen(ProfileManager::OnVibrationStatusChangedEvent, "vibration");
        listen(ProfileManager::OnNotificationStatusChangedEvent, "notification");
    }
    // Adds the profile without running a frame, so a test can question it before its start.
    ProfileManager* Make(std::shared_ptr<const AppSettings> settings = nullptr) {
        auto* p = engine::GameObject::Create("Profile")->AddComponent<ProfileManager>();
        // Set before any frame runs, so the record is in place when the profile starts.
        p->appSettings = std::move(settings);
        return p;
    }
    ProfileManager* Started(std::shared_ptr<const AppSettings> settings = nullptr) {
        ProfileManager* p = Make(std::move(settings));
        // This one frame runs the profile's start, which reads the stored switches and makes the
        // announcements.
        rt->Step(1);
        return p;
    }
};

TEST_F(Profile, FreshInstallHasEverythingOnAndSaysNothing) {
    ProfileManager* p = Started();
    EXPECT_TRUE(p->IsSoundEnabled());
    EXPECT_TRUE(p->IsMusicEnabled());
    EXPECT_TRUE(p->IsVibrationEnabled());
    EXPECT_TRUE(p->IsNotificationEnabled());
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(p->GetBestScore(Mode_9X9), 0);
    EXPECT_EQ(p->GetCurrentLevel(MetaGame), 0);
    EXPECT_TRUE(p->hasInitialised);
    // Started was given no record here, so this one was obtained by the profile itself.
    ASSERT_TRUE(p->GetAppSettings());
}

// Stored 0 (or nothing) is on, anything else off; a value that is not a number is no value.
TEST_F(Profile, StoredSwitchValues) {
    struct Case {
        const char* what;
        std::function<void()> store;
        bool on;
    };
    const Case cases[] = {
        {"absent", [] {}, true},
        {"0", [] { engine::Prefs::SetInt("isSoundEnabled", 0); }, true},
        {"1", [] { engine::Prefs::SetInt("isSoundEnabled", 1); }, false},
        {"2", [] { engine::Prefs::SetInt("isSoundEnabled", 2); }, false},
        {"-1", [] { engine::Prefs::SetInt("isSoundEnabled", -1); }, false},
        {"a string", [] { engine::Prefs::SetString("isSoundEnabled", "1"); }, true},
    };
    for (const Case& k : cases) {
        // The order matters: SetUp installs an empty store, then the row writes its value, then
        // the profile reads it. A later SetUp would wipe the value.
        SetUp();
        k.store();
        ProfileManager* p = Started();
        EXPECT_EQ(p->IsSoundEnabled(), k.on) << k.what;
        // A switch that is on stays silent, and one that is off is announced exactly once. A
        // stored 2 gives {false}, a stored 0 gives an empty list.
        EXPECT_EQ(heard["sound"], k.on ? std::vector<bool>{} : std::vector<bool>{false}) << k.what;
    }
}

TEST_F(Profile, StartAnnouncesOnlyTheSwitchesThatAreOff) {
    // In the inverse form 1 means off, so music and notifications start off while the two absent
    // keys start on.
    engine::Prefs::SetInt("isMusicEnabled", 1);
    engine::Prefs::SetInt("isNotificationEnabled", 1);
    ProfileManager* p = Started();
    EXPECT_EQ(heard["music"], std::vector<bool>{false});
    EXPECT_EQ(heard["notification"], std::vector<bool>{false});
    EXPECT_EQ(heard.count("sound"), 0u);
    EXPECT_EQ(heard.count("vibration"), 0u);

    // Toggling stores the old flag (the inverse form) and announces the new one.
    p->ToggleMusicStatus();
    // The fallback of -5 is a value the switches never store, so a missing key cannot pass for a
    // written 0 or 1. Music was off, so its old flag false is stored as 0.
    EXPECT_EQ(engine::Prefs::GetInt("isMusicEnabled", -5), 0);
    EXPECT_EQ(heard["music"], (std::vector<bool>{false, true}));
    p->ToggleSoundStatus();
    // The opposite direction: sound was on, so the old flag true is stored as 1 and false is
    // announced.
    EXPECT_EQ(engine::Prefs::GetInt("isSoundEnabled", -5), 1);
    EXPECT_EQ(heard["sound"], std::vector<bool>{false});
    p->ToggleNotificationStatus();
    EXPECT_EQ(engine::Prefs::GetInt("isNotificationEnabled", -5), 0);
    p->TogglVibrationStatus();
    EXPECT_FALSE(p->IsVibrationEnabled());
    EXPECT_EQ(engine::Prefs::GetInt("isVibrationEnabled", -5), 1);
    // The setter takes the plain meaning and inverts it itself, so true is stored as 0.
    p->SetVibrationStatus(true);
    EXPECT_EQ(engine::Prefs::GetInt("isVibrationEnabled", -5), 0);
    EXPECT_EQ(heard["vibration"], (std::vector<bool>{false, true}));
    p->SetSoundStatus(false);
    EXPECT_EQ(engine::Prefs::GetInt("isSoundEnabled", -5), 1);
    // Sound was already off, yet the setter announces again: listeners must accept a repeated
    // value.
    EXPECT_EQ(heard["sound"], (std::vector<bool>{false, false}));
}

TEST_F(Profile, SettingsCanTurnVibrationOffWithoutAWordOrAWrite) {
    auto settings = std::make_shared<AppSettings>();
    settings->enableVibrations = false;
    ProfileManager* p = Started(settings);
    EXPECT_FALSE(p->IsVibrationEnabled());
    EXPECT_EQ(heard.count("vibration"), 0u);
    // The override lives in memory only, so the player's own stored choice is not replaced by the
    // designer's.
    EXPECT_FALSE(engine::Prefs::HasKey("isVibrationEnabled"));
}

TEST_F(Profile, RecordsAreWrittenAsTold) {
    ProfileManager* p = Started();
    // Written behind the profile's back after its start, so the getter has to look in the store
    // and not at a value kept from the first frame.
    engine::Prefs::SetInt("bestScore_Mode_8X8", 900);
    EXPECT_EQ(p->GetBestScore(Mode_8X8), 900);
    p->SetBestScore(100, Mode_8X8);
    EXPECT_EQ(engine::Prefs::GetInt("bestScore_Mode_8X8"), 100) << "the caller decides what a record is";
    p->SetCurrentLevel(7, MetaGame);
    EXPECT_EQ(engine::Prefs::GetInt("currentLevel_MetaGame"), 7);
    EXPECT_EQ(p->GetCurrentLevel(MetaGame), 7);
    // Keys carry the mode's name and not its number, so renaming a mode would lose the records
    // stored under it.
    EXPECT_EQ(ProfileManager::GameProgressKey(Mode_12X12), "gameProgress_Mode_12X12");
    EXPECT_EQ(ProfileManager::SessionOfDayKey(2025, 41), "currentSessionOfDay_2025_41");
}

TEST_F(Profile, ReviewListsComeFromTheSettingsOnce) {
    auto settings = std::make_shared<AppSettings>();
    settings->reviewPopupAppLaunchCount = "";
    settings->reviewPopupGameOverCount = "3, 10";
    // Made but not stepped, so the request below comes before the profile's start.
    ProfileManager* p = Make();
    // No record yet: the first settings request initialises from the shipped file.
    ASSERT_TRUE(p->GetAppSettings());
    EXPECT_FALSE(p->appLaunchReviewSessions.empty());
    EXPECT_EQ(ProfileManager::ParseSessionList("3, 10", "test"), (std::vector<int>{3, 10}));
    EXPECT_EQ(ProfileManager::ParseSessionList(" 4 ,x, 9", "test"), (std::vector<int>{4, 9})) << "a piece that is no number is skipped";

    // The runtime under which p was made is destroyed here, so nothing below may look through p.
    SetUp();
    ProfileManager* q = Make(settings);
    rt->Step(1);
    EXPECT_TRUE(q->appLaunchReviewSessions.empty()) << "a record given by the scene is not read for lists";
    (void)p;
}

}  // namespace
