#pragma once
// Timed sequences: C++20 coroutines started on a component.
//
//   engine::Coroutine GamePlayUI::Rescue(GameOverReason r) {   // parameters by value!
//       co_await engine::Seconds(1.5f);
//       ...
//   }
//   StartCoroutine(Rescue(reason));
//
// A sequence runs at once up to its first wait, then is resumed by the scheduler. It stops
// when it ends, when stopped through its handle, or when its object is deactivated or
// destroyed. Awaiting another Coroutine runs it as a nested sequence.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

/// What a suspended sequence waits for.
struct Wait {
    enum class Kind { None, NextFrame, EndOfFrame, ScaledTime, RealTime, Until, Child };
    Kind kind = Kind::None;
    double due = 0;
    int frame = 0;  ///< frame in which the wait began
    std::function<bool()> until;

    static Wait Of(Kind k, double due = 0, int frame = 0) {
        Wait w;
        w.kind = k;
        w.due = due;
        w.frame = frame;
        return w;
    }
};

class Coroutine {
public:
    struct promise_type {
        Wait wait;
        std::coroutine_handle<promise_type> pendingChild;
        Coroutine get_return_object() { return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Coroutine() = default;
    explicit Coroutine(Handle h) : h_(h) {}
    Coroutine(Coroutine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Coroutine& operator=(Coroutine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Coroutine(const Coroutine&) = delete;
    ~Coroutine() {
        if (h_) h_.destroy();
    }
    /// Hands the frame over to the scheduler.
    Handle Release() { return std::exchange(h_, {}); }
    bool Valid() const { return static_cast<bool>(h_); }

    // Awaiting a Coroutine inside another runs it as a nested sequence.
    bool await_ready() const noexcept { return !h_; }
    void await_suspend(Handle parent) noexcept {
        parent.promise().wait = Wait::Of(Wait::Kind::Child);
        parent.promise().pendingChild = Release();
    }
    void await_resume() const noexcept {}

private:
    Handle h_;
};

/// Identifies a started sequence, for StopCoroutine.
struct CoroutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

namespace detail {
/// Current scheduler clock, read by the awaitables below.
double SchedulerScaledNow();
double SchedulerRealNow();
int SchedulerFrame();
}  // namespace detail

/// Waits this many seconds of scaled game time (at least until the next frame).
struct Seconds {
    double seconds;
    explicit Seconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const noexcept {
        h.promise().wait = Wait::Of(Wait::Kind::ScaledTime, detail::SchedulerScaledNow() + seconds, detail::SchedulerFrame());
    }
    void await_resume() const noexcept {}
};

/// Waits this many real seconds, ignoring the time scale.
struct RealSeconds {
    double seconds;
    explicit RealSeconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const noexcept {
        h.promise().wait = Wait::Of(Wait::Kind::RealTime, detail::SchedulerRealNow() + seconds, detail::SchedulerFrame());
    }
    void await_resume() const noexcept {}
};

/// Waits until the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const noexcept {
        h.promise().wait = Wait::Of(Wait::Kind::NextFrame, 0, detail::SchedulerFrame());
    }
    void await_resume() const noexcept {}
};

/// Waits until the end of the current frame, after drawing.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const noexcept {
        h.promise().wait = Wait::Of(Wait::Kind::EndOfFrame, 0, detail::SchedulerFrame());
    }
    void await_resume() const noexcept {}
};

/// Waits until `pred` returns true, checked once per frame.
struct Until {
    std::function<bool()> pred;
    explicit Until(std::function<bool()> p) : pred(std::move(p)) {}
    bool await_ready() const { return pred(); }
    void await_suspend(Coroutine::Handle h) {
        h.promise().wait = Wait::Of(Wait::Kind::Until, 0, detail::SchedulerFrame());
        h.promise().wait.until = std::move(pred);
    }
    void await_resume() const noexcept {}
};

}  // namespace engine
