#pragma once
// What a new session announces: how many sessions so far, how many today, and how long since
// the game was last used and first opened.

namespace Tessel {

struct SessionInfo {
    /// Sessions so far, this one included (1 on the first).
    int currentSessionCount = 0;
    /// Sessions on the current calendar day, this one included.
    int currentSessionOfDay = 0;
    /// Seconds from the last recorded use to now.
    double durationSinceLastAccessed = 0;
    /// Seconds from the first opening to now.
    double durationSinceFirstTimeAccessed = 0;

    SessionInfo() = default;
    /// The four values in order.
    SessionInfo(int count, int ofDay, double sinceLast, double sinceFirst)
        : currentSessionCount(count), currentSessionOfDay(ofDay), durationSinceLastAccessed(sinceLast),
          durationSinceFirstTimeAccessed(sinceFirst) {}
};

}  // namespace Tessel
