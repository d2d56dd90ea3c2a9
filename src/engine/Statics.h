#pragma once
// Every static value of the game registers here, so that one call puts them all back
// to their first values (each new Runtime makes it; every test starts from nothing).
#include <functional>
#include <utility>

namespace engine {

class Statics {
public:
    /// Adds a reset action; returns an id for Unregister.
    static int Register(std::function<void()> reset);
    static void Unregister(int id);
    /// Runs every registered reset action, in registration order.
    static void ResetAll();
};

/// A static value that returns to its initial value on Statics::ResetAll.
template <class T>
class Static {
public:
    Static(T initial = T{}) : initial_(initial), value_(initial) {
        id_ = Statics::Register([this] { value_ = initial_; });
    }
    ~Static() { Statics::Unregister(id_); }
    Static(const Static&) = delete;
    Static& operator=(const Static&) = delete;
    Static& operator=(T v) { value_ = std::move(v); return *this; }
    operator T&() { return value_; }
    operator const T&() const { return value_; }
    T& get() { return value_; }
    T* operator->() { return &value_; }

private:
    T initial_;
    T value_;
    int id_ = 0;
};

}  // namespace engine
