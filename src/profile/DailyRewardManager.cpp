/*
 * Decides from the stored collection date and streak day whether a reward is due, and queues the
 * reward screen if so. New sessions and returns from the background both lead to CheckDailyReward,
 * which sets currentRewardDay before calling Offer. The streak is stored only by
 * SaveCollectRewardInfo, at collection, so an offer left uncollected does not advance it.
 */
#include "profile/DailyRewardManager.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Prefs.h"
#include "profile/ProfileManager.h"
#include "profile/SessionManager.h"

namespace Tessel {

using namespace engine;
using Keys = ProfileManager::Keys;

namespace {
constexpr const char* kScreenName = "DailyRewardScreen";
}

void DailyRewardManager::OnEnable() {
    Application::Watch();
    session_ = SessionManager::OnSessionUpdatedEvent.Subscribe([this](SessionInfo info) { OnSessionUpdated(info); });
    // Start sets hasInitialised, so a return from the background before then runs no check.
    pause_ = Application::OnApplicationPause.Subscribe([this](bool paused) {
        if (!paused && hasInitialised) CheckDailyReward();
    });
}

void DailyRewardManager::OnDisable() {
    session_.Disconnect();
    pause_.Disconnect();
}

bool DailyRewardManager::Enabled() const {
    return profile && profile->GetAppSettings()->useDailyRewards;
}

void DailyRewardManager::OnSessionUpdated(const SessionInfo& info) {
    if (!Enabled()) return;
    if (info.currentSessionCount == 1) {
        currentRewardDay = 1;
        Offer();
        return;
    }
    CheckDailyReward();
}

void DailyRewardManager::CheckDailyReward() {
    // Daily rewards switched off in the settings stay off on a return from the background too.
    if (!Enabled()) return;
    const DateTime now = Clock::Now();
    const std::optional<DateTime> last = LastCollection(now);
    if (!last) {
        // Never collected (the first screen was closed before it paid): the streak starts at day 1
        // rather than never again.
        Prefs::DeleteKey(Keys::lastRewardDay);
        currentRewardDay = 1;
        Offer();
        return;
    }
    const int days = CalendarDaysBetween(*last, now);
    // Last collected on the 10th and now the 8th gives -2: nothing is offered and the streak is
    // dropped, but the collection date stays. On the 10th the difference is 0 and no branch
    // applies; on the 11th it is 1 and the offer is day 0 + 1.
    if (days < 0) {
        Prefs::DeleteKey(Keys::lastRewardDay);
        currentRewardDay = 0;
    } else if (days == 1) {
        // Counted from the stored day, not from currentRewardDay, so repeated checks on one date
        // give the same answer: stored day 3 offers day 4 each time.
        currentRewardDay = StoredRewardDay() + 1;
        Offer();
    } else if (days > 1) {
        Prefs::DeleteKey(Keys::lastRewardDay);
        currentRewardDay = 1;
        Offer();
    }
}

void DailyRewardManager::Offer() {
    if (!screens) return;
    // A return that also starts a session checks twice: one queued screen is enough.
    if (screens->IsPopupQueued(kScreenName)) return;
    screens->ShowDailyRewardsPopup();
}

void DailyRewardManager::SaveCollectRewardInfo() {
    Prefs::SetInt(Keys::lastRewardDay, currentRewardDay);
    SessionManager::WriteDateTime(Keys::lastRewardCollectionDate, Clock::Now());
}

bool DailyRewardManager::CollectedToday() const {
    const DateTime now = Clock::Now();
    const std::optional<DateTime> last = LastCollection(now);
    return last && CalendarDaysBetween(*last, now) == 0;
}

std::optional<DateTime> DailyRewardManager::LastCollection(DateTime now) {
    const std::optional<DateTime> last = SessionManager::ReadDateTime(Keys::lastRewardCollectionDate);
    // The arguments are swapped on purpose, to measure how far the stored date lies ahead of now.
    // A date 400 days ahead is reported and treated as no collection; one 30 days ahead is
    // returned, and the check sees it as a clock set back.
    if (last && CalendarDaysBetween(now, *last) > kLongestClockSetBackDays) {
        ProfileManager::ReportUnreadable(Keys::lastRewardCollectionDate,
                                         "a date up to " + std::to_string(kLongestClockSetBackDays) + " days from now");
        return std::nullopt;
    }
    return last;
}

int DailyRewardManager::StoredRewardDay() {
    return ProfileManager::ReadStoredInt(Keys::lastRewardDay, {0, kLongestStreak}).value_or(0);
}

int DailyRewardManager::CalendarDaysBetween(DateTime last, DateTime now) {
    // The time of day is dropped first, so 23:50 to 00:10 the next morning counts as one day.
    return static_cast<int>((now.Date().ticks - last.Date().ticks) / DateTime::kTicksPerDay);
}

std::vector<int> DailyRewardManager::ShownDays(int day, int panels) {
    std::vector<int> days;
    // With five panels, day 5 shows 3 to 7, while days 0 to 2 show 1 to 5.
    const int first = day >= 3 ? day - 2 : 1;
    for (int i = 0; i < panels; ++i) days.push_back(first + i);
    return days;
}

int DailyRewardManager::RewardForDay(const std::vector<int>& table, int day) {
    if (table.empty() || day < 1) return 0;
    // For a table of three entries, day 7 becomes 3 and reads index 2, the last one. The test
    // above keeps day 0 from reading index -1.
    return table[static_cast<size_t>(std::min<int>(day, static_cast<int>(table.size())) - 1)];
}

std::vector<int> DailyRewardManager::RewardTable() const {
    if (!profile) return {};
    const auto& settings = profile->GetAppSettings()->dailyRewardsSettings;
    return settings ? settings->allDayRewards : std::vector<int>{};
}

}  // namespace Tessel
