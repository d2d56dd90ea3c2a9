#pragma once
// A copyable list of listeners, as interface elements carry for clicks and value changes.
#include <functional>
#include <vector>

namespace engine {

template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;
    void AddListener(Listener fn) { listeners_.push_back(std::move(fn)); }
    void RemoveAllListeners() { listeners_.clear(); }
    /// Calls every listener added so far, in order (a copy, so listeners may add more).
    void Invoke(Args... args) {
        auto copy = listeners_;
        for (auto& l : copy) l(args...);
    }
    int ListenerCount() const { return static_cast<int>(listeners_.size()); }

private:
    std::vector<Listener> listeners_;
};

}  // namespace engine
