/*
 * Passes progression events to one shared analytics client, made on first use when none is
 * installed.
 */
#include "services/GAManager.h"

#include "services/LocalAnalyticsClient.h"

engine::Static<std::shared_ptr<IAnalyticsClient>>& GAManager::Installed() {
    static engine::Static<std::shared_ptr<IAnalyticsClient>> client{nullptr};
    return client;
}

void GAManager::Awake() { instance = this; }

void GAManager::Start() { Client().Initialize(); }

void GAManager::OnDestroy() {
    // A newer component may already have taken over in Awake; its entry must survive this one's
    // destruction.
    if (instance.get() == this) instance = nullptr;
}

IAnalyticsClient& GAManager::Client() {
    auto& c = Installed().get();
    // With dataDirectory "data" the path is "data/analytics.jsonl"; an empty directory gives an
    // empty path. After InstallClient(null), the next call makes a new client here.
    if (!c) c = std::make_shared<LocalAnalyticsClient>(dataDirectory.empty() ? std::string() : dataDirectory + "/" + kFileName);
    return *c;
}

LocalAnalyticsClient* GAManager::Local() { return dynamic_cast<LocalAnalyticsClient*>(&Client()); }

void GAManager::InstallClient(std::shared_ptr<IAnalyticsClient> client) { Installed() = std::move(client); }

void GAManager::NewProgressionEvent(GAProgressionStatus status, const std::string& progression) {
    Client().NewProgressionEvent(AnalyticsEvent{status, progression, std::nullopt});
}

void GAManager::NewProgressionEvent(GAProgressionStatus status, const std::string& progression, int score) {
    Client().NewProgressionEvent(AnalyticsEvent{status, progression, score});
}
