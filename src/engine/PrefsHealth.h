#pragma once
// What the player must be told about the store. Whoever opens or writes the store (the SQLite
// backend, the data folder's owner check, a platform that opens a store of its own, such as the
// browser page) reports a trouble here; the game's own screens read it and tell the player once.
// It is kept apart from the store itself so that any backend and any platform can raise it.
#include <vector>

namespace engine {

/// A trouble with the store that the player has to know about.
enum class PrefsTrouble {
    OpenElsewhere,  ///< another copy of the game owns the data folder: this one plays from a copy and keeps nothing
    NotKept,        ///< the store cannot be used: progress lives in memory and is gone when the game closes
    Reset,          ///< the store was damaged: it was moved aside and the player starts again
    WriteFailed,    ///< a write did not reach the store (a full disk): the values are held and written once that works
};

/// The store's troubles of this run, each kept once, in the order they came.
class PrefsHealth {
public:
    /// Records `trouble`; a trouble already recorded this run is not recorded again.
    static void Report(PrefsTrouble trouble);
    /// The troubles recorded and not yet taken, oldest first; each is handed out only once.
    static std::vector<PrefsTrouble> TakeUnshown();
    /// Every trouble recorded this run, oldest first.
    static std::vector<PrefsTrouble> Reported();
    /// Forgets every trouble: a new run opens its store afresh.
    static void Clear();
    /// The trouble's name, as tools print it ("OpenElsewhere").
    static const char* Name(PrefsTrouble trouble);
};

}  // namespace engine
