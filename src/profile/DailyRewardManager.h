#pragma once
// The daily reward streak. Each new session (and each return from the background) checks how
// many calendar days passed since the last collection: one continues the streak, more start
// it again at day 1, none offers nothing, and a clock turned back withdraws the offer. When a
// reward is due the daily reward screen is queued as a popup.
#include <optional>
#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "engine/Event.h"
#include "profile/IProfileScreens.h"
#include "profile/SessionInfo.h"
#include "utils/Singleton.h"

namespace Tessel {

class ProfileManager;

class DailyRewardManager : public Singleton<DailyRewardManager> {
public:
    /// The profile whose settings switch the rewards on and give their table; handed by its builder.
    engine::Ref<ProfileManager> profile;
    /// The screen controller, handed by the builder of the scene.
    engine::Ref<IProfileScreens> screens;
    bool hasInitialised = false;
    /// The streak day on offer (0 after the clock went back).
    int currentRewardDay = 1;
    /// Gems added on top of the table's amount of the day.
    static constexpr int kBonusGems = 250;

    /// From now on returns from the background run the check.
    void Start() override { hasInitialised = true; }
    /// Listens to new sessions and returns from the background.
    void OnEnable() override;
    /// Stops listening.
    void OnDisable() override;

    /// A new session: the first offers day 1, later ones run the check.
    void OnSessionUpdated(const SessionInfo& info);
    /// Compares today with the last collection and queues the screen when a reward is due.
    void CheckDailyReward();
    /// Records today's collection of `currentRewardDay`.
    void SaveCollectRewardInfo();
    /// True when a reward was already collected on today's calendar date.
    bool CollectedToday() const;

    /// Whole calendar days from `last` to `now` (negative when the clock went back).
    static int CalendarDaysBetween(engine::DateTime last, engine::DateTime now);
    /// The days a strip of `panels` shows for streak day `day`: today third once past day 2.
    static std::vector<int> ShownDays(int day, int panels);
    /// The table's gems for a streak day; days past the end get the last entry, an empty table 0.
    static int RewardForDay(const std::vector<int>& table, int day);
    /// The daily reward table of the settings (empty when none).
    std::vector<int> RewardTable() const;

    /// Days a collection may lie ahead of now and still be a clock set back: beyond it the date
    /// cannot be right, and trusting it would keep daily rewards away for years.
    static constexpr int kLongestClockSetBackDays = 366;
    /// A streak gains one day per calendar day, so none is longer than the calendar has days.
    static constexpr int kLongestStreak = static_cast<int>(engine::DateTime::kMaxTicks / engine::DateTime::kTicksPerDay) + 1;
    /// The streak day last collected (0 when none, or when the stored day cannot be right).
    static int StoredRewardDay();

private:
    /// The last collection, or none when there is none or it cannot be right (reported).
    static std::optional<engine::DateTime> LastCollection(engine::DateTime now);
    bool Enabled() const;
    void Offer();
    engine::Connection session_;
    engine::Connection pause_;
};

}  // namespace Tessel
