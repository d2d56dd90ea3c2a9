/*
 * Keeps one registration token in the preferences and passes messages on to subscribers. A token
 * handler runs before its subscribe call returns, a message handler only from Deliver.
 */
#include "services/LocalPushClient.h"

#include <random>

#include "engine/Prefs.h"

namespace {

bool IsToken(const std::string& s) {
    return s.size() == 32 && s.find_first_not_of("0123456789abcdef") == std::string::npos;
}

std::string NewToken() {
    // Not the game's seeded generator: a token must differ between devices, not replay.
    std::random_device device;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string token;
    // The low four bits pick one of 16 digits (0x2b gives 'b'), and 32 rounds give the length
    // IsToken demands.
    for (int i = 0; i < 32; ++i) token += kHex[device() & 15u];
    return token;
}

}  // namespace

std::string LocalPushClient::Token() {
    std::string token = engine::Prefs::GetString(kTokenKey);
    if (!IsToken(token)) {
        token = NewToken();
        engine::Prefs::SetString(kTokenKey, token);
    }
    return token;
}

void LocalPushClient::SubscribeTokenReceived(std::function<void(const std::string& token)> handler) {
    if (!handler) return;
    tokenHandlers_.push_back(handler);
    handler(Token());
}

void LocalPushClient::SubscribeMessageReceived(std::function<void(const PushMessage& message)> handler) {
    if (handler) messageHandlers_.push_back(std::move(handler));
}

void LocalPushClient::Deliver(const PushMessage& message) {
    // Looping over a copy lets a handler subscribe another one without invalidating the loop; the
    // newcomer gets the next message.
    const auto handlers = messageHandlers_;
    for (const auto& h : handlers) h(message);
}
