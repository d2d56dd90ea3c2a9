#pragma once
// Keeps the unfinished game of each mode in the preferences store. Only what the session
// needs is here so far, and no game is saved yet: writing, reading and the save listeners
// arrive with the progress saving work.
#include <memory>

#include "core/GameMode.h"
#include "core/ProgressData.h"
#include "engine/Prefs.h"
#include "profile/ProfileManager.h"
#include "utils/Singleton.h"

namespace Tessel {

class GameProgressTracker : public Singleton<GameProgressTracker> {
public:
    /// The record being built for the game in progress, or none.
    std::shared_ptr<ProgressData> currentProgressData;

    /// Whether a saved game of `gameMode` exists (none is written yet).
    bool HasGameProgress(GameMode gameMode) const { (void)gameMode; return false; }
    /// The saved game of `gameMode`, or none.
    std::shared_ptr<const ProgressData> GetGameProgress(GameMode gameMode) const { (void)gameMode; return nullptr; }
    /// Deletes the stored game of `gameMode`.
    void DeleteProgress(GameMode gameMode) { engine::Prefs::DeleteKey(ProfileManager::GameProgressKey(gameMode)); }
    /// Forgets the record and deletes the stored game of the mode being played.
    void ClearProgressData();
    /// Saves soon after a rescue (saving arrives with the progress saving work).
    void SaveProgressExplicitly() {}
};

}  // namespace Tessel
