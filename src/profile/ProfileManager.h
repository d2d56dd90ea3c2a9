#pragma once
// The player's profile: the four switches (sound, music, vibration, notifications), the
// per-mode records (best score, current level) and the application settings. Every switch
// change is stored at once and announced through a class-level event, so buttons, the audio
// controller and the haptics follow the switches without polling.
//
// Stored form of a switch: the inverse of the key's wording. 0 (or no value) means ON and
// anything else means OFF, so a fresh install starts with everything on.
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "profile/AppSettings.h"
#include "rules/Levels.h"
#include "utils/GameMode.h"
#include "utils/Singleton.h"

namespace Tessel {

class ProfileManager : public Singleton<ProfileManager> {
public:
    /// Every key of the preferences store the game uses. Prefixed keys are completed by the
    /// helpers below; the comments give each key's type, its meaning when absent and its owner.
    struct Keys {
        static constexpr const char* isSoundEnabled = "isSoundEnabled";                // int, absent 0 = on
        static constexpr const char* isMusicEnabled = "isMusicEnabled";                // int, absent 0 = on
        static constexpr const char* isVibrationEnabled = "isVibrationEnabled";        // int, absent 0 = on
        static constexpr const char* isNotificationEnabled = "isNotificationEnabled";  // int, absent 0 = on
        static constexpr const char* bestScorePrefix = "bestScore_";                   // + mode name: int, absent 0
        static constexpr const char* currentLevelPrefix = "currentLevel_";             // + mode name: int, absent 0
        static constexpr const char* currentBalance = "currentBalance";                // int, absent = defaultGemsAmount (gems)
        static constexpr const char* currentThemeName = "currentThemeName";            // string, default theme (themes)
        static constexpr const char* themeUnlockStatusPrefix = "ThemeUnlockStatus_";   // + theme name: int, 1 = unlocked
        static constexpr const char* currentLang = "currentLang";                      // string, detected language
        static constexpr const char* tutorialShown = "tutorialShown";                  // int, presence only
        static constexpr const char* timeTip = "timeTip";                              // int, presence only
        static constexpr const char* gameOverId = "gameOverId";                        // int, absent 0: game overs so far
        static constexpr const char* consentRequired = "ConsentRequired";              // int, absent 0
        static constexpr const char* appRated = "AppRated";                            // int, presence only
        static constexpr const char* lastRewardCollectionDate = "lastRewardCollectionDate";  // string date-time
        static constexpr const char* lastRewardDay = "lastRewardDay";                  // int, absent 0
        static constexpr const char* firstOpenDate = "firstOpenDate";                  // string date-time
        static constexpr const char* lastAccessedDate = "lastAccessedDate";            // string date-time
        static constexpr const char* lastPauseTime = "lastPauseTime";                  // string date-time
        static constexpr const char* currentSessionCount = "currentSessionCount";      // int, absent 0
        static constexpr const char* currentSessionOfDayPrefix = "currentSessionOfDay_";  // + year_dayOfYear: int
        static constexpr const char* gameProgressPrefix = "gameProgress_";             // + mode name: string JSON
        static constexpr const char* playerBonuses = "PlayerBonuses";                  // string, "|"-joined counts
        static constexpr const char* attemptsLeft = "AttemptsLeft";                    // int, absent 0
        static constexpr const char* adsTries = "AdsTries";                            // int, absent 0
        static constexpr const char* passedMetaLevels = "PassedMetaLevels";            // string, "|"-joined
        static constexpr const char* multies = "Multies";                              // string, ";"-joined
        static constexpr const char* puzzlesOpened = "PuzzlesOpened";                  // string, ";"-joined
        static constexpr const char* colorBlindPatterns = "colorBlindPatterns";        // int, 1 = patterns on blocks (colour-blind aid)
    };
    /// "bestScore_" + the mode's member name.
    static std::string BestScoreKey(GameMode mode) { return std::string(Keys::bestScorePrefix) + GameModeName(mode); }
    /// "currentLevel_" + the mode's member name.
    static std::string CurrentLevelKey(GameMode mode) { return std::string(Keys::currentLevelPrefix) + GameModeName(mode); }
    /// "gameProgress_" + the mode's member name.
    static std::string GameProgressKey(GameMode mode) { return std::string(Keys::gameProgressPrefix) + GameModeName(mode); }
    /// "ThemeUnlockStatus_" + the theme's name.
    static std::string ThemeUnlockStatusKey(const std::string& theme) { return Keys::themeUnlockStatusPrefix + theme; }
    /// "currentSessionOfDay_" + year + "_" + day of the year.
    static std::string SessionOfDayKey(int year, int dayOfYear) {
        return std::string(Keys::currentSessionOfDayPrefix) + std::to_string(year) + "_" + std::to_string(dayOfYear);
    }

    /// The whole numbers the game can ever write under one key (both ends included).
    struct StoredRange {
        int lowest = 0;
        int highest = std::numeric_limits<int>::max();
    };
    /// Any number at all (a switch: 0 is on, anything else off).
    static constexpr StoredRange kAnyNumber{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    /// A count the game adds one to each time: one at the top of the range could not take the next.
    static constexpr StoredRange kCount{0, std::numeric_limits<int>::max() - 1};
    /// A flag written as 1 (absent and 0 read the same).
    static constexpr StoredRange kFlag{0, 1};

    /// The number stored at `key`; none when the key is missing, and none too when it holds a
    /// text or a number outside `range`, which no version of the game writes there. Those are
    /// named once on standard error and stay in the store until the game next writes the key.
    /// Every reader of a stored number goes through here.
    static std::optional<int> ReadStoredInt(const std::string& key, StoredRange range);

    /// Says on standard error that the stored value at `key` is not `what` and reads as missing.
    /// The value stays in the store until the game next writes the key (nothing is lost); each
    /// value is reported once a run, however often it is read.
    static void ReportUnreadable(const std::string& key, const std::string& what);

    /// Each carries the switch's new state; class-level, so listeners may subscribe before the instance exists.
    static inline engine::Event<bool> OnSoundStatusChangedEvent;
    static inline engine::Event<bool> OnMusicStatusChangedEvent;
    static inline engine::Event<bool> OnVibrationStatusChangedEvent;
    static inline engine::Event<bool> OnNotificationStatusChangedEvent;

    /// The application settings, held after the first initialisation.
    std::shared_ptr<const AppSettings> appSettings;
    /// Session numbers at which the launch review prompt shows (from the settings).
    std::vector<int> appLaunchReviewSessions;
    /// Game-over numbers at which the game-over review prompt shows (from the settings).
    std::vector<int> gameOverReviewSessions;
    bool hasInitialised = false;

    /// Sound effects on.
    bool IsSoundEnabled() const { return isSoundEnabled; }
    /// Music on.
    bool IsMusicEnabled() const { return isMusicEnabled; }
    /// Vibration on (always false when the settings disable vibrations).
    bool IsVibrationEnabled() const { return isVibrationEnabled; }
    /// Notifications on.
    bool IsNotificationEnabled() const { return isNotificationEnabled; }

    /// Initialises the haptics each time the profile becomes active.
    void OnEnable() override;
    /// Initialises (again) when the component starts.
    void Start() override;
    /// Loads the settings once, reads the switches and announces the ones that are off.
    void Initialise();
    /// The settings record, initialising first when needed. Never null.
    std::shared_ptr<const AppSettings> GetAppSettings();

    /// Inverts the sound switch, stores it and announces the new state.
    void ToggleSoundStatus();
    /// Inverts the music switch, stores it and announces the new state.
    void ToggleMusicStatus();
    /// Inverts the vibration switch, stores it and announces the new state.
    void TogglVibrationStatus();
    /// Inverts the notification switch, stores it and announces the new state.
    void ToggleNotificationStatus();
    /// Sets the sound switch, stores it and announces it.
    void SetSoundStatus(bool status);
    /// Sets the music switch, stores it and announces it.
    void SetMusicStatus(bool status);
    /// Sets the vibration switch, stores it and announces it.
    void SetVibrationStatus(bool status);

    /// A best score can be any score a game reaches.
    static constexpr StoredRange kBestScoreRange{0, std::numeric_limits<int>::max()};
    /// The best score stored for a mode (0 when none).
    int GetBestScore(GameMode gameMode) const;
    /// Stores a mode's best score unconditionally; the caller decides whether it is a record.
    void SetBestScore(int score, GameMode gameMode);
    /// A level index: from the first level to the last one whose target a score can reach.
    static constexpr StoredRange kCurrentLevelRange{0, tessel::rules::kLastLevel};
    /// The current level stored for a mode (0 when none).
    int GetCurrentLevel(GameMode gameMode) const;
    /// Stores a mode's current level.
    void SetCurrentLevel(int level, GameMode gameMode);

    /// Splits a comma-separated list of decimal numbers; pieces that are not numbers are skipped
    /// with one message naming `what`.
    static std::vector<int> ParseSessionList(const std::string& text, const char* what);
    /// A stored switch: on when the key is absent or holds 0 (a text reads as absent, and is named).
    static bool ReadSwitch(const char* key);

private:
    void InitProfileStatus();
    void LoadSettings();
    static void StoreSwitch(const char* key, bool on);
    static void Announce(engine::Event<bool>& event, bool status);

    bool isSoundEnabled = true;
    bool isMusicEnabled = true;
    bool isVibrationEnabled = true;
    bool isNotificationEnabled = true;
};

}  // namespace Tessel
