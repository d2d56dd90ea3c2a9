// The benchmarks print their figures and nothing else: the game's own log lines (a push
// registration per game started) stay out of the report.
#include "services/PushNotification.h"

namespace {
[[maybe_unused]] const bool kQuiet = [] {
    PushNotification::quiet = true;
    return true;
}();
}  // namespace
