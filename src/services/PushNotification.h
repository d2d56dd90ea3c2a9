#pragma once
// Registers with the push-messaging service so it can deliver notifications to the device.
// The game does nothing with the messages beyond a diagnostic line each.
#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Statics.h"
#include "services/IPushClient.h"

class LocalPushClient;

class PushNotification : public engine::Component {
public:
    /// Subscribes to the token and then to the messages; it never unsubscribes.
    void Start() override;
    /// Writes a diagnostic line that a registration token arrived.
    void OnTokenReceived(const std::string& token);
    /// Writes "Received a new message from: " and the sender.
    void OnMessageReceived(const PushMessage& message);

    /// The client in use; a local one for this run is made on first use.
    static IPushClient& Client();
    /// The local client when that is the one in use, else null.
    static LocalPushClient* Local();
    /// Replaces the client for this run (null: back to a fresh local one).
    static void InstallClient(std::shared_ptr<IPushClient> client);
    /// Where the diagnostic lines go; standard error when unset (tests catch them here).
    static inline engine::Static<std::function<void(const std::string&)>> log{nullptr};
    /// Drops the diagnostic lines for the whole process: a tool built on the game (the
    /// simulator, a screenshot) prints only its own output, not a line for every game it plays.
    static inline bool quiet = false;

private:
    static engine::Static<std::shared_ptr<IPushClient>>& Installed();
    static void Log(const std::string& line);
};
