#pragma once
// The push client used while no push service is reachable: the device's registration token is
// a random hex text made on the first start and kept in the preferences, and messages arrive
// only when something hands them in (tools and tests).
#include <string>
#include <vector>

#include "services/IPushClient.h"

class LocalPushClient : public IPushClient {
public:
    /// Preference key of the token (a string of 32 hex digits).
    static constexpr const char* kTokenKey = "PushRegistrationToken";

    /// Delivers the stored (or a new) token to `handler` at once.
    void SubscribeTokenReceived(std::function<void(const std::string& token)> handler) override;
    void SubscribeMessageReceived(std::function<void(const PushMessage& message)> handler) override;

    /// Hands a message to every subscribed handler, as the service would.
    void Deliver(const PushMessage& message);
    /// The token, made and stored on first use.
    static std::string Token();

private:
    std::vector<std::function<void(const std::string&)>> tokenHandlers_;
    std::vector<std::function<void(const PushMessage&)>> messageHandlers_;
};
