#pragma once
// The client used while no analytics service is reachable: it keeps every event of the run in
// memory and, when given a file, appends each one as a JSON line. A file that cannot be written
// (missing folder, no permission, a full disk) loses that event and nothing else.
#include <string>
#include <vector>

#include "services/IAnalyticsClient.h"

class LocalAnalyticsClient : public IAnalyticsClient {
public:
    /// `path` "" keeps the events in memory only.
    explicit LocalAnalyticsClient(std::string path = "") : path_(std::move(path)) {}

    /// Nothing to set up locally.
    void Initialize() override { initialized_ = true; }
    /// Records the event and appends it to the file when there is one.
    void NewProgressionEvent(const AnalyticsEvent& event) override;

    /// Every event sent in this run, oldest first.
    const std::vector<AnalyticsEvent>& Events() const { return events_; }
    /// Events the file did not take.
    int Dropped() const { return dropped_; }
    /// The file events are appended to ("" for none).
    const std::string& Path() const { return path_; }
    bool IsInitialized() const { return initialized_; }

    /// One event as its JSON line (without the newline), stamped with `isoTime`.
    static std::string ToJsonLine(const AnalyticsEvent& event, const std::string& isoTime);

private:
    bool Append(const std::string& line);
    std::string path_;
    std::vector<AnalyticsEvent> events_;
    int dropped_ = 0;
    bool initialized_ = false;
};
