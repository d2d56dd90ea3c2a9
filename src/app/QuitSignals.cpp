#include "app/QuitSignals.h"

#include <poll.h>
#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <cerrno>

namespace tessel::app {

namespace {

std::atomic<bool> gQuit{false};

void OnQuitSignal(int) { gQuit = true; }

sigset_t QuitSet() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    return set;
}

}  // namespace

void CatchQuitSignals() {
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;  // a signal mid-reply finishes the reply; the loop then ends
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

bool QuitSignalled() { return gQuit; }

bool WaitForInput(std::istream& in, int fd) {
    if (in.rdbuf() && in.rdbuf()->in_avail() > 0) return !gQuit;
    // The signals are held back from the check to the wait, and let through only inside the
    // wait, which then ends at once.
    const sigset_t quit = QuitSet();
    sigset_t open;
    pthread_sigmask(SIG_BLOCK, &quit, &open);
    bool ready = false;
    while (!gQuit) {
        pollfd p{fd, POLLIN, 0};
        const int rc = ppoll(&p, 1, nullptr, &open);
        if (rc > 0) {
            ready = true;
            break;
        }
        if (rc < 0 && errno != EINTR) break;
    }
    pthread_sigmask(SIG_SETMASK, &open, nullptr);
    return ready && !gQuit;
}

}  // namespace tessel::app
