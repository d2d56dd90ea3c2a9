#pragma once
// Runs timed sequences and delayed calls on the main loop. Delayed calls fire in order of
// (due time, order of request), never by address, so runs repeat exactly.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Coroutine.h"
#include "engine/Object.h"

namespace engine {

class Component;

class Scheduler {
public:
    ~Scheduler();
    /// Starts `routine` owned by `owner`: runs it at once up to its first wait.
    CoroutineHandle Start(Component* owner, Coroutine routine);
    void Stop(CoroutineHandle h);
    /// Stops every sequence of `owner`.
    void StopAll(const Component* owner);
    /// Number of sequences still running for `owner` (all owners when null).
    int RunningCount(const Component* owner = nullptr) const;
    bool IsRunning(CoroutineHandle h) const;

    void Invoke(Component* owner, std::string name, double delay, double repeatRate, std::function<void()> fn);
    void CancelInvoke(const Component* owner, const std::string& name);
    void CancelAllInvokes(const Component* owner);
    bool IsInvoking(const Component* owner, const std::string& name) const;

    /// Resumes sequences whose frame, time or condition wait is over, then fires due calls.
    void RunFrameWaits();
    /// Resumes sequences waiting for the end of the frame.
    void RunEndOfFrame();
    /// Drops everything, destroying the suspended frames.
    void Clear();

    double scaledNow = 0;
    double realNow = 0;
    int frame = 0;

private:
    struct Routine {
        uint64_t id = 0;
        Component* owner = nullptr;
        std::shared_ptr<LifeToken> ownerLife;
        std::vector<Coroutine::Handle> stack;
        bool running = false;
        bool stopRequested = false;
        bool done = false;
    };
    struct Call {
        uint64_t seq = 0;
        Component* owner = nullptr;
        std::shared_ptr<LifeToken> ownerLife;
        std::string name;
        double due = 0;
        double rate = -1;
        std::function<void()> fn;
        bool cancelled = false;
    };
    bool Ready(const Wait& w, bool endOfFrame) const;
    void Step(Routine& r);
    void Kill(Routine& r);
    /// Steps every live routine whose wait is over at this point of the frame; kills those whose owner died.
    void StepReady(bool endOfFrame);
    void Compact();

    std::vector<std::unique_ptr<Routine>> routines_;
    std::vector<std::unique_ptr<Call>> calls_;
    uint64_t nextId_ = 1;
    uint64_t nextSeq_ = 1;
    int walking_ = 0;
};

/// The scheduler of the running scene, for the awaitables.
Scheduler*& CurrentScheduler();

}  // namespace engine
