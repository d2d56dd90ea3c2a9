#pragma once
// Class-level events: multicast callbacks that components subscribe to while enabled.
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Statics.h"

namespace engine {

namespace detail {
struct SlotBase {
    bool connected = true;
};
}  // namespace detail

/// A subscription. Move-only; disconnects when destroyed.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::shared_ptr<detail::SlotBase> s) : slot_(std::move(s)) {}
    Connection(Connection&& o) noexcept = default;
    Connection& operator=(Connection&& o) noexcept {
        if (this != &o) {
            Disconnect();
            slot_ = std::move(o.slot_);
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }
    /// Stops the listener from being called again (also during a raise in progress).
    void Disconnect() {
        if (slot_) slot_->connected = false;
        slot_.reset();
    }
    bool Connected() const { return slot_ && slot_->connected; }

private:
    std::shared_ptr<detail::SlotBase> slot_;
};

/// A set of connections dropped together, e.g. in OnDisable.
class Connections {
public:
    Connections& operator+=(Connection c) {
        list_.push_back(std::move(c));
        return *this;
    }
    void Clear() { list_.clear(); }

private:
    std::vector<Connection> list_;
};

/// A multicast event. A raise calls the listeners subscribed when it began, skipping any that
/// disconnect during it; listeners added during a raise are called from the next raise on.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    Event() {
        resetId_ = Statics::Register([this] { Clear(); });
    }
    ~Event() { Statics::Unregister(resetId_); }
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// Adds a listener; keep the connection for as long as it should be called.
    [[nodiscard]] Connection Subscribe(Listener fn) {
        auto s = std::make_shared<Slot>();
        s->fn = std::move(fn);
        slots_.push_back(s);
        return Connection(s);
    }
    /// Calls the listeners.
    void Raise(Args... args) {
        std::vector<std::shared_ptr<Slot>> snapshot = slots_;
        ++raising_;
        for (auto& s : snapshot)
            if (s->connected) s->fn(args...);
        --raising_;
        if (raising_ == 0) Compact();
    }
    void operator()(Args... args) { Raise(args...); }
    /// Listeners still connected.
    int ListenerCount() const {
        return static_cast<int>(std::count_if(slots_.begin(), slots_.end(), [](auto& s) { return s->connected; }));
    }
    /// Drops every listener.
    void Clear() {
        for (auto& s : slots_) s->connected = false;
        slots_.clear();
    }

private:
    struct Slot : detail::SlotBase {
        Listener fn;
    };
    void Compact() {
        slots_.erase(std::remove_if(slots_.begin(), slots_.end(), [](auto& s) { return !s->connected; }), slots_.end());
    }
    std::vector<std::shared_ptr<Slot>> slots_;
    int raising_ = 0;
    int resetId_ = 0;
};

}  // namespace engine
