#pragma once
// Class-level events: multicast callbacks that components subscribe to while enabled.
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Statics.h"

namespace engine {

namespace detail {
struct SlotList;
struct SlotBase {
    bool connected = true;
    /// The event's list, so that ending the connection takes the listener out of it.
    std::weak_ptr<SlotList> owner;
};
/// The listeners of one event. A listener leaves the list as soon as its connection ends, so
/// what it holds is freed then, not at some later raise (which may never come).
struct SlotList {
    std::vector<std::shared_ptr<SlotBase>> slots;
    int raising = 0;
    void Remove(const SlotBase* slot) {
        // During a raise the snapshot keeps the listener alive; the list is tidied when it ends.
        if (raising > 0) return;
        slots.erase(std::remove_if(slots.begin(), slots.end(), [slot](auto& s) { return s.get() == slot; }), slots.end());
    }
    void Compact() {
        slots.erase(std::remove_if(slots.begin(), slots.end(), [](auto& s) { return !s->connected; }), slots.end());
    }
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
    /// Stops the listener from being called again (also during a raise in progress) and frees it.
    void Disconnect() {
        if (!slot_) return;
        slot_->connected = false;
        if (auto list = slot_->owner.lock()) list->Remove(slot_.get());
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
        s->owner = list_;
        list_->slots.push_back(s);
        return Connection(s);
    }
    /// Calls the listeners.
    void Raise(Args... args) {
        // Held here too: a listener may clear the event, or end the last reference to it.
        std::shared_ptr<detail::SlotList> list = list_;
        std::vector<std::shared_ptr<detail::SlotBase>> snapshot = list->slots;
        ++list->raising;
        for (auto& s : snapshot)
            if (s->connected) static_cast<Slot&>(*s).fn(args...);
        --list->raising;
        if (list->raising == 0) list->Compact();
    }
    void operator()(Args... args) { Raise(args...); }
    /// Listeners still connected.
    int ListenerCount() const {
        const auto& slots = list_->slots;
        return static_cast<int>(std::count_if(slots.begin(), slots.end(), [](auto& s) { return s->connected; }));
    }
    /// Drops every listener.
    void Clear() {
        for (auto& s : list_->slots) s->connected = false;
        list_->slots.clear();
    }

private:
    struct Slot : detail::SlotBase {
        Listener fn;
    };
    std::shared_ptr<detail::SlotList> list_ = std::make_shared<detail::SlotList>();
    int resetId_ = 0;
};

}  // namespace engine
