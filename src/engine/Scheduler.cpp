/*
 * Runs coroutines and delayed calls for their owning components, in two passes: RunFrameWaits
 * resumes routines whose wait is over and then fires due calls, RunEndOfFrame resumes those
 * waiting for the end of the frame. Each routine keeps a stack of nested coroutines, innermost
 * last, and only the top one is resumed. Finished, stopped and cancelled entries stay in their
 * lists, marked, until Compact erases them outside a walk. Waits are judged against frame,
 * scaledNow and realNow, so these must be advanced before RunFrameWaits.
 */
#include "engine/Scheduler.h"

#include <algorithm>

#include "engine/Component.h"

namespace engine {

namespace {
// Delays arrive as floats; a due time a hair past the clock still counts as due.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

// Returned by reference so that a caller can also replace the pointer. While it is null, the
// detail functions below report time 0 and frame 0.
Scheduler*& CurrentScheduler() {
    static Scheduler* s = nullptr;
    return s;
}

namespace detail {
double SchedulerScaledNow() { return CurrentScheduler() ? CurrentScheduler()->scaledNow : 0; }
double SchedulerRealNow() { return CurrentScheduler() ? CurrentScheduler()->realNow : 0; }
int SchedulerFrame() { return CurrentScheduler() ? CurrentScheduler()->frame : 0; }
}  // namespace detail

Scheduler::~Scheduler() { Clear(); }

CoroutineHandle Scheduler::Start(Component* owner, Coroutine routine) {
    if (!routine.Valid()) return {};
    auto r = std::make_unique<Routine>();
    r->id = nextId_++;
    r->owner = owner;
    r->ownerLife = owner ? static_cast<Object*>(owner)->Life() : nullptr;
    r->stack.push_back(routine.Release());
    // The Routine lives on the heap, so this pointer survives routines_ growing when the first
    // step itself starts another routine.
    Routine* raw = r.get();
    routines_.push_back(std::move(r));
    CoroutineHandle h{raw->id};
    Step(*raw);
    return h;
}

void Scheduler::Step(Routine& r) {
    r.running = true;
    while (!r.stack.empty() && !r.stopRequested) {
        Coroutine::Handle top = r.stack.back();
        // Cleared so that the wait of the previous suspension can't be taken for a new one.
        top.promise().wait = Wait{};
        top.resume();
        if (r.stopRequested) break;
        if (top.done()) {
            r.stack.pop_back();
            top.destroy();
            continue;  // the parent goes on in the same frame
        }
        Wait& w = top.promise().wait;
        if (w.kind == Wait::Kind::Child) {
            // The handle moves from the promise to the stack, which destroys it when the child
            // ends or is killed. The loop then runs the child at once, in the same frame.
            Coroutine::Handle child = std::exchange(top.promise().pendingChild, {});
            if (child) {
                r.stack.push_back(child);
                continue;
            }
        }
        break;
    }
    r.running = false;
    if (r.stack.empty() || r.stopRequested) Kill(r);
}

void Scheduler::Kill(Routine& r) {
    // A coroutine can't be destroyed while it executes. One that stops itself is only flagged
    // here, and Step kills it once control comes back.
    if (r.running) {
        r.stopRequested = true;
        return;
    }
    // Children first: a nested frame may refer to its parent's locals.
    while (!r.stack.empty()) {
        r.stack.back().destroy();
        r.stack.pop_back();
    }
    r.done = true;
}

void Scheduler::Stop(CoroutineHandle h) {
    for (auto& r : routines_)
        if (r->id == h.id && !r->done) Kill(*r);
    if (!walking_) Compact();
}

void Scheduler::StopAll(const Component* owner) {
    for (auto& r : routines_)
        if (r->owner == owner && !r->done) Kill(*r);
    if (!walking_) Compact();
}

int Scheduler::RunningCount(const Component* owner) const {
    int n = 0;
    for (auto& r : routines_)
        if (!r->done && !r->stopRequested && (!owner || r->owner == owner)) ++n;
    return n;
}

bool Scheduler::IsRunning(CoroutineHandle h) const {
    for (auto& r : routines_)
        if (r->id == h.id) return !r->done && !r->stopRequested;
    return false;
}

bool Scheduler::Ready(const Wait& w, bool endOfFrame) const {
    // Next-frame, timed and condition waits also need the frame count to have passed w.frame, so a
    // due time already reached doesn't resume them sooner. EndOfFrame has no such test. The
    // epsilon absorbs rounding: a due time of 2.0 is met at 1.9999995.
    switch (w.kind) {
        case Wait::Kind::EndOfFrame: return endOfFrame;
        case Wait::Kind::NextFrame: return !endOfFrame && frame > w.frame;
        case Wait::Kind::ScaledTime: return !endOfFrame && frame > w.frame && scaledNow + kTimeEpsilon >= w.due;
        case Wait::Kind::RealTime: return !endOfFrame && frame > w.frame && realNow + kTimeEpsilon >= w.due;
        case Wait::Kind::Until: return !endOfFrame && frame > w.frame && w.until && w.until();
        case Wait::Kind::None: return !endOfFrame;
        case Wait::Kind::Child: return false;
    }
    return false;
}

void Scheduler::StepReady(bool endOfFrame) {
    // Routines started during the walk land past n and have already run to their first wait, so
    // they sit out this pass. The index stays valid when the vector grows, and walking_ keeps
    // Compact from shifting entries.
    const size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        Routine* r = routines_[i].get();
        if (r->done || r->stack.empty()) continue;
        if (r->ownerLife && !r->ownerLife->alive) {
            Kill(*r);
            continue;
        }
        if (Ready(r->stack.back().promise().wait, endOfFrame)) Step(*r);
    }
}

void Scheduler::RunFrameWaits() {
    ++walking_;
    StepReady(false);
    // Delayed calls due by now, in (due, request) order.
    std::vector<Call*> due;
    // Collected before any call runs: one invoked by a firing call waits for the next pass even
    // with delay 0, while one invoked by a routine in StepReady above can still fire in this pass.
    for (auto& c : calls_)
        if (!c->cancelled && c->due <= scaledNow + kTimeEpsilon) due.push_back(c.get());
    std::sort(due.begin(), due.end(), [](Call* a, Call* b) { return a->due != b->due ? a->due < b->due : a->seq < b->seq; });
    for (Call* c : due) {
        if (c->cancelled) continue;
        if (c->ownerLife && !c->ownerLife->alive) {
            c->cancelled = true;
            continue;
        }
        auto fn = c->fn;
        // Settled before fn runs, so IsInvoking no longer counts a one-shot call from inside it. A
        // repeat builds on the old due time, not the clock: due 1.0 at rate 0.5, fired at 1.2, is
        // next due at 1.5. Rate 0 still repeats, through the minimum step; a negative rate means
        // once.
        if (c->rate >= 0) {
            c->due += std::max(c->rate, 1e-4);
        } else {
            c->cancelled = true;
        }
        fn();
    }
    --walking_;
    Compact();
}

void Scheduler::RunEndOfFrame() {
    ++walking_;
    StepReady(true);
    --walking_;
    Compact();
}

void Scheduler::Invoke(Component* owner, std::string name, double delay, double repeatRate, std::function<void()> fn) {
    auto c = std::make_unique<Call>();
    c->seq = nextSeq_++;
    c->owner = owner;
    c->ownerLife = owner ? static_cast<Object*>(owner)->Life() : nullptr;
    c->name = std::move(name);
    c->due = scaledNow + std::max(0.0, delay);
    c->rate = repeatRate;
    c->fn = std::move(fn);
    calls_.push_back(std::move(c));
}

// Only marks the calls, since RunFrameWaits may hold pointers to them in its due list; it skips
// the marked ones.
void Scheduler::CancelInvoke(const Component* owner, const std::string& name) {
    for (auto& c : calls_)
        if (c->owner == owner && c->name == name) c->cancelled = true;
}

void Scheduler::CancelAllInvokes(const Component* owner) {
    for (auto& c : calls_)
        if (c->owner == owner) c->cancelled = true;
}

bool Scheduler::IsInvoking(const Component* owner, const std::string& name) const {
    for (auto& c : calls_)
        if (!c->cancelled && c->owner == owner && c->name == name && (!c->ownerLife || c->ownerLife->alive)) return true;
    return false;
}

void Scheduler::Compact() {
    if (walking_) return;
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](auto& r) { return r->done; }), routines_.end());
    calls_.erase(std::remove_if(calls_.begin(), calls_.end(), [](auto& c) { return c->cancelled; }), calls_.end());
}

void Scheduler::Clear() {
    for (auto& r : routines_) {
        // Makes Kill destroy the coroutines instead of just flagging them, so Clear must be called
        // from outside any routine.
        r->running = false;
        Kill(*r);
    }
    routines_.clear();
    calls_.clear();
}

}  // namespace engine
