#pragma once
// The seam to an analytics service: the game only ever sends progression events. A client
// must never fail towards the game and never make it wait.
#include <optional>
#include <string>

#include "services/GAProgressionStatus.h"

/// One progression event as the game sent it.
struct AnalyticsEvent {
    GAProgressionStatus status = GAProgressionStatus::Undefined;
    std::string progression;
    std::optional<int> score;
};

class IAnalyticsClient {
public:
    virtual ~IAnalyticsClient() = default;
    /// Prepares the client with its own deployment settings.
    virtual void Initialize() = 0;
    /// Sends one event; returns at once whatever happens to it.
    virtual void NewProgressionEvent(const AnalyticsEvent& event) = 0;
};
