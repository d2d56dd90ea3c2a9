/*
 * Connects a component to the shared push client and turns what it hears into diagnostic lines.
 * Start subscribes to whichever client is in use at that moment, so InstallClient has to come
 * first for this component to hear the new one.
 */
#include "services/PushNotification.h"

#include <cstdio>

#include "engine/Object.h"
#include "services/LocalPushClient.h"

engine::Static<std::shared_ptr<IPushClient>>& PushNotification::Installed() {
    static engine::Static<std::shared_ptr<IPushClient>> client{nullptr};
    return client;
}

IPushClient& PushNotification::Client() {
    auto& c = Installed().get();
    if (!c) c = std::make_shared<LocalPushClient>();
    return *c;
}

// Goes through Client(), so asking for the local client also creates it when none is installed.
LocalPushClient* PushNotification::Local() { return dynamic_cast<LocalPushClient*>(&Client()); }

void PushNotification::InstallClient(std::shared_ptr<IPushClient> client) { Installed() = std::move(client); }

void PushNotification::Log(const std::string& line) {
    // Checked first, so quiet also silences an installed log function.
    if (quiet) return;
    if (log.get()) log.get()(line);
    else std::fprintf(stderr, "%s\n", line.c_str());
}

void PushNotification::Start() {
    // The client outlives this component only when the scene ends first; a weak handle keeps
    // a late call from reaching a destroyed component.
    engine::Ref<PushNotification> self(this);
    // The local client calls this handler at once, so its token line is written before the message
    // subscription is made.
    Client().SubscribeTokenReceived([self](const std::string& token) {
        if (self) self->OnTokenReceived(token);
    });
    Client().SubscribeMessageReceived([self](const PushMessage& message) {
        if (self) self->OnMessageReceived(message);
    });
}

// Only the arrival is reported; the token's value stays out of the log.
void PushNotification::OnTokenReceived(const std::string&) { Log("Received a push registration token"); }

void PushNotification::OnMessageReceived(const PushMessage& message) { Log("Received a new message from: " + message.from); }
