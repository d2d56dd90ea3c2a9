/*
 * Decides when a play session begins and keeps its counts and dates in the preferences. A cold
 * start reaches CountSession through Start, a long enough absence through OnApplicationPause, both
 * after the same short delay. Pausing and quitting store the moments from which the time away is
 * later measured, and CountSession turns them into the SessionInfo it raises to listeners.
 */
#include "profile/SessionManager.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Prefs.h"
#include "profile/ProfileManager.h"

namespace Tessel {

using namespace engine;
using Keys = ProfileManager::Keys;

void SessionManager::OnEnable() {
    Application::Watch();
    pause_ = Application::OnApplicationPause.Subscribe([this](bool paused) { OnApplicationPause(paused); });
    quit_ = Application::OnApplicationQuit.Subscribe([this] { OnApplicationQuit(); });
}

void SessionManager::OnDisable() {
    pause_.Disconnect();
    quit_.Disconnect();
}

void SessionManager::Start() {
    // A missing or unreadable date is replaced by the current moment; a readable one is left
    // alone.
    if (!ReadDateTime(Keys::firstOpenDate)) WriteDateTime(Keys::firstOpenDate, Clock::Now());
    Invoke("CountSession", kCountDelay, [this] { CountSession(); });
}

void SessionManager::OnApplicationPause(bool paused) {
    if (paused) {
        // From the first pause on, returns are judged by the time away instead of being ignored.
        isFreshLauched = false;
        const DateTime now = Clock::Now();
        // Both keys get the same moment but differ in lifetime: CountSession deletes the pause
        // time and keeps the last access, from which it measures the absence.
        WriteDateTime(Keys::lastPauseTime, now);
        WriteDateTime(Keys::lastAccessedDate, now);
        return;
    }
    // The start counts the session of a fresh launch by itself.
    if (isFreshLauched) return;
    // With the default limit of 120, a return after 90 seconds stops here and one after exactly
    // 120 counts. Without a readable pause time the return counts too.
    if (std::optional<DateTime> paused = ReadDateTime(Keys::lastPauseTime)) {
        if (Clock::Now().SecondsSince(*paused) < backgroundThreshHoldTimeSpan) return;
    }
    Invoke("CountSession", kCountDelay, [this] { CountSession(); });
}

void SessionManager::OnApplicationQuit() { WriteDateTime(Keys::lastAccessedDate, Clock::Now()); }

void SessionManager::CountSession() {
    const DateTime now = Clock::Now();
    const int count = StoredSessionCount() + 1;
    Prefs::SetInt(Keys::currentSessionCount, count);
    Prefs::DeleteKey(Keys::lastPauseTime);

    const std::string dayKey = SessionOfDayKey(now);
    const int ofDay = StoredSessionsOn(now) + 1;
    Prefs::SetInt(dayKey, ofDay);

    // With no stored date the duration is 0. After 300 seconds away it comes to about 300.5,
    // because the counting delay is included.
    const DateTime lastAccess = ReadDateTime(Keys::lastAccessedDate).value_or(now);
    const DateTime firstOpen = ReadDateTime(Keys::firstOpenDate).value_or(now);
    // Set before the event is raised, so a listener that calls getCurrentSessionInfo already sees
    // this session.
    currentSessionInfo = SessionInfo(count, ofDay, now.SecondsSince(lastAccess), now.SecondsSince(firstOpen));
    if (OnSessionUpdatedEvent.ListenerCount() > 0) OnSessionUpdatedEvent.Raise(*currentSessionInfo);
}

bool SessionManager::ShouldShowReviewPopup(bool enabled, bool neverIfRated, const std::vector<int>& numbers, int number) {
    if (!enabled) return false;
    // The key's presence alone marks the game as rated; its value is not read.
    if (Prefs::HasKey(Keys::appRated) && neverIfRated) return false;
    return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

std::optional<DateTime> SessionManager::ReadDateTime(const std::string& key) {
    if (!Prefs::HasKey(key)) return std::nullopt;
    const std::string text = Prefs::GetString(key);
    std::optional<DateTime> moment = ParseStoredDateTime(text);
    if (!moment) ProfileManager::ReportUnreadable(key, "a date-time");
    return moment;
}

void SessionManager::WriteDateTime(const std::string& key, DateTime moment) {
    Prefs::SetString(key, moment.ToStoredString());
}

std::string SessionManager::SessionOfDayKey(DateTime day) {
    return ProfileManager::SessionOfDayKey(day.Year(), day.DayOfYear());
}

int SessionManager::StoredSessionCount() {
    return ProfileManager::ReadStoredInt(Keys::currentSessionCount, ProfileManager::kCount).value_or(0);
}

int SessionManager::StoredSessionsOn(DateTime day) {
    return ProfileManager::ReadStoredInt(SessionOfDayKey(day), ProfileManager::kCount).value_or(0);
}

}  // namespace Tessel
