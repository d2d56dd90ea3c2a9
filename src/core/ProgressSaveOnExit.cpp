/*
 * Asks the existing tracker for its pending save; without a tracker, nothing happens.
 */
#include "core/ProgressSaveOnExit.h"

#include "core/GameProgressTracker.h"

namespace Tessel {

void ProgressSaveOnExit::OnSceneUnloaded() {
    if (GameProgressTracker* tracker = GameProgressTracker::Existing()) tracker->SavePendingNow();
}

}  // namespace Tessel
