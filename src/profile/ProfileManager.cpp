/*
 * Holds the player's on/off switches in memory, mirrors them to the preferences store and tells
 * listeners about changes. Initialise loads the settings once, then reads the switches and
 * announces those that are off; it runs from Start, or earlier from the first GetAppSettings call.
 * The switch setters update the field, store it, then raise the event. Stored numbers are read
 * through ReadStoredInt, which turns missing, non-numeric and out-of-range values into no value,
 * so its callers supply the default.
 */
#include "profile/ProfileManager.h"

#include <cerrno>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <set>

#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/Statics.h"
#include "profile/HapticFeedbackGenerator.h"

namespace Tessel {

using engine::Prefs;

void ProfileManager::OnEnable() { HapticFeedback::HapticFeedbackGenerator::InitHapticFeedbackGenerator(); }

void ProfileManager::Start() { Initialise(); }

// Can run twice, through GetAppSettings and again from Start: the settings are kept, while the
// switches are read again and the off ones announced again.
void ProfileManager::Initialise() {
    if (!appSettings) LoadSettings();
    // Set before the announcements, so a listener that calls GetAppSettings gets the loaded
    // settings instead of starting Initialise again.
    hasInitialised = true;
    InitProfileStatus();
    // Listeners start from "on": only the switches that are off are announced.
    if (!isSoundEnabled) Announce(OnSoundStatusChangedEvent, false);
    if (!isMusicEnabled) Announce(OnMusicStatusChangedEvent, false);
    if (!isVibrationEnabled) Announce(OnVibrationStatusChangedEvent, false);
    if (!appSettings->enableVibrations) isVibrationEnabled = false;
    if (!isNotificationEnabled) Announce(OnNotificationStatusChangedEvent, false);
}

void ProfileManager::LoadSettings() {
    appSettings = engine::Resources::Load<AppSettings>("AppSettings");
    // Resources has already named the file; run on the built-in values rather than stop.
    if (!appSettings) appSettings = std::make_shared<const AppSettings>();
    // Each list is parsed only when its prompt is switched on; otherwise it stays empty.
    if (appSettings->showReviewPopupOnLaunch && !appSettings->reviewPopupAppLaunchCount.empty())
        appLaunchReviewSessions = ParseSessionList(appSettings->reviewPopupAppLaunchCount, "reviewPopupAppLaunchCount");
    if (appSettings->showReviewPopupOnGameOver && !appSettings->reviewPopupGameOverCount.empty())
        gameOverReviewSessions = ParseSessionList(appSettings->reviewPopupGameOverCount, "reviewPopupGameOverCount");
}

std::shared_ptr<const AppSettings> ProfileManager::GetAppSettings() {
    if (!hasInitialised) Initialise();
    return appSettings;
}

void ProfileManager::InitProfileStatus() {
    isMusicEnabled = ReadSwitch(Keys::isMusicEnabled);
    isVibrationEnabled = ReadSwitch(Keys::isVibrationEnabled);
    isNotificationEnabled = ReadSwitch(Keys::isNotificationEnabled);
    isSoundEnabled = ReadSwitch(Keys::isSoundEnabled);
}

// Stored 0 gives true and 1 gives false; a missing or unreadable value falls back to 0, so the
// switch is on.
bool ProfileManager::ReadSwitch(const char* key) { return ReadStoredInt(key, kAnyNumber).value_or(0) == 0; }

void ProfileManager::StoreSwitch(const char* key, bool on) { Prefs::SetInt(key, on ? 0 : 1); }

void ProfileManager::Announce(engine::Event<bool>& event, bool status) {
    if (event.ListenerCount() > 0) event.Raise(status);
}

void ProfileManager::ToggleSoundStatus() { SetSoundStatus(!isSoundEnabled); }
void ProfileManager::ToggleMusicStatus() { SetMusicStatus(!isMusicEnabled); }
void ProfileManager::TogglVibrationStatus() { SetVibrationStatus(!isVibrationEnabled); }

void ProfileManager::ToggleNotificationStatus() {
    isNotificationEnabled = !isNotificationEnabled;
    StoreSwitch(Keys::isNotificationEnabled, isNotificationEnabled);
    Announce(OnNotificationStatusChangedEvent, isNotificationEnabled);
}

// Field and store are both updated before the event, so a listener that reads either one sees the
// new state.
void ProfileManager::SetSoundStatus(bool status) {
    isSoundEnabled = status;
    StoreSwitch(Keys::isSoundEnabled, status);
    Announce(OnSoundStatusChangedEvent, status);
}

void ProfileManager::SetMusicStatus(bool status) {
    isMusicEnabled = status;
    StoreSwitch(Keys::isMusicEnabled, status);
    Announce(OnMusicStatusChangedEvent, status);
}

void ProfileManager::SetVibrationStatus(bool status) {
    isVibrationEnabled = status;
    StoreSwitch(Keys::isVibrationEnabled, status);
    Announce(OnVibrationStatusChangedEvent, status);
}

int ProfileManager::GetBestScore(GameMode gameMode) const {
    return ReadStoredInt(BestScoreKey(gameMode), kBestScoreRange).value_or(0);
}
void ProfileManager::SetBestScore(int score, GameMode gameMode) { Prefs::SetInt(BestScoreKey(gameMode), score); }
int ProfileManager::GetCurrentLevel(GameMode gameMode) const {
    // Below zero the first target would be negative and the level won before a move.
    return ReadStoredInt(CurrentLevelKey(gameMode), kCurrentLevelRange).value_or(0);
}
void ProfileManager::SetCurrentLevel(int level, GameMode gameMode) { Prefs::SetInt(CurrentLevelKey(gameMode), level); }

std::vector<int> ProfileManager::ParseSessionList(const std::string& text, const char* what) {
    std::vector<int> out;
    size_t start = 0;
    // The "<=" lets the empty piece after a trailing comma through: "1,5," yields 1 and 5, then an
    // empty piece that is reported and skipped.
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        std::string piece = text.substr(start, comma - start);
        const char* begin = piece.c_str();
        char* end = nullptr;
        // strtol sets errno on overflow but never clears it, so an earlier error would reject a
        // good number.
        errno = 0;
        long v = std::strtol(begin, &end, 10);
        while (end && (*end == ' ' || *end == '\t')) ++end;
        // The number must fill the piece apart from surrounding blanks: " 7 " gives 7, "7x" is
        // skipped. The 32-bit bounds matter where long is wider than int.
        const bool whole = end != begin && end && *end == '\0' && errno == 0 && v >= INT32_MIN && v <= INT32_MAX;
        if (whole)
            out.push_back(static_cast<int>(v));
        else
            std::fprintf(stderr, "AppSettings: %s: \"%s\" is not a whole number; skipped\n", what, piece.c_str());
        start = comma + 1;
    }
    return out;
}

std::optional<int> ProfileManager::ReadStoredInt(const std::string& key, StoredRange range) {
    int stored = 0;
    if (Prefs::Store().GetInt(key, stored) && stored >= range.lowest && stored <= range.highest) return stored;
    // A missing key is normal and stays silent; past this point the key holds a text or a number
    // out of range.
    if (!Prefs::HasKey(key)) return std::nullopt;
    std::string what = "a whole number";
    // Words the range for the message: 0 to the int maximum gives "a whole number of 0 or more", 0
    // to 1 gives "a whole number from 0 to 1".
    if (range.highest == std::numeric_limits<int>::max()) {
        if (range.lowest != std::numeric_limits<int>::min()) what += " of " + std::to_string(range.lowest) + " or more";
    } else {
        what += " from " + std::to_string(range.lowest) + " to " + std::to_string(range.highest);
    }
    ReportUnreadable(key, what);
    return std::nullopt;
}

void ProfileManager::ReportUnreadable(const std::string& key, const std::string& what) {
    // The text as stored, whichever kind it is, so the line shows what is wrong with it.
    std::string shown;
    int number = 0;
    if (engine::Prefs::Store().GetInt(key, number)) shown = std::to_string(number);
    else shown = "\"" + engine::Prefs::GetString(key) + "\"";
    // Key and value together identify a report, so a different bad value under the same key is
    // reported too.
    static engine::Static<std::set<std::string>> reported;
    if (!reported->insert(key + '\n' + shown).second) return;
    std::fprintf(stderr, "tessel: the stored \"%s\" (%s) is not %s; read as missing until it is next written\n",
                 key.c_str(), shown.c_str(), what.c_str());
}

}  // namespace Tessel
