#pragma once
// Play sessions: a cold start is one, and so is a return from the background after two
// minutes or more. Each new session is counted (in total and per calendar day) and announced
// with a SessionInfo; the review prompt and the daily rewards listen. Also the review-prompt
// rule, shared by the launch and the game-over screen.
#include <optional>
#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "engine/Event.h"
#include "profile/SessionInfo.h"
#include "utils/Singleton.h"

namespace Tessel {

class SessionManager : public Singleton<SessionManager> {
public:
    /// Raised once per new session.
    static inline engine::Event<SessionInfo> OnSessionUpdatedEvent;

    /// True from creation until the game first goes to the background.
    bool isFreshLauched = true;
    /// Time away (seconds) from which a return counts as a new session.
    double backgroundThreshHoldTimeSpan = 120;
    /// The latest session; none before the first is counted.
    std::optional<SessionInfo> currentSessionInfo;
    /// Seconds between the start (or a return) and the counting of the session.
    static constexpr float kCountDelay = 0.5f;

    /// The latest session (none before the first is counted).
    std::optional<SessionInfo> getCurrentSessionInfo() const { return currentSessionInfo; }

    /// Writes the first-open date once, then counts the session half a second later.
    void Start() override;
    /// Listens to the application going to the background and quitting.
    void OnEnable() override;
    /// Stops listening.
    void OnDisable() override;
    /// Going to the background (true) or coming back (false).
    void OnApplicationPause(bool paused);
    /// The game ends: the last access is now.
    void OnApplicationQuit();
    /// Counts a session now and announces it.
    void CountSession();

    /// The rule of the screen controller's two review checks (on launch, on game over): prompts on, not rated (or rated players still asked), number listed.
    static bool ShouldShowReviewPopup(bool enabled, bool neverIfRated, const std::vector<int>& numbers, int number);

    /// A stored date-time; none when absent or unreadable (reported once on the error stream).
    static std::optional<engine::DateTime> ReadDateTime(const std::string& key);
    /// Stores a date-time in its 64-bit decimal form.
    static void WriteDateTime(const std::string& key, engine::DateTime moment);
    /// The per-day session key of a local date ("currentSessionOfDay_" + year + "_" + day of year).
    static std::string SessionOfDayKey(engine::DateTime day);
    /// Sessions counted so far (0 when none, or when the stored count cannot be right).
    static int StoredSessionCount();
    /// Sessions counted on the calendar day of `day` (0 likewise).
    static int StoredSessionsOn(engine::DateTime day);

private:
    engine::Connection pause_;
    engine::Connection quit_;
};

}  // namespace Tessel
