#pragma once
// The seam to a push-messaging service: it tells the game when the device got a registration
// token and when a message arrived.
#include <functional>
#include <string>

/// A message delivered by the push service.
struct PushMessage {
    std::string from;  ///< the sender
    std::string body;
};

class IPushClient {
public:
    virtual ~IPushClient() = default;
    /// Calls `handler` with the token once the device is registered (maybe at once).
    virtual void SubscribeTokenReceived(std::function<void(const std::string& token)> handler) = 0;
    /// Calls `handler` for every message received.
    virtual void SubscribeMessageReceived(std::function<void(const PushMessage& message)> handler) = 0;
};
