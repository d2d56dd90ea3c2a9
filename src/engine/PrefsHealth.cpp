#include "engine/PrefsHealth.h"

#include <algorithm>

namespace engine {

namespace {
// Not a registered static on purpose: the store is opened before the run's Runtime resets
// the game's statics, and what opening it found must survive that.
std::vector<PrefsTrouble> gReported;
size_t gTaken = 0;
}  // namespace

void PrefsHealth::Report(PrefsTrouble trouble) {
    if (std::find(gReported.begin(), gReported.end(), trouble) != gReported.end()) return;
    gReported.push_back(trouble);
}

std::vector<PrefsTrouble> PrefsHealth::TakeUnshown() {
    std::vector<PrefsTrouble> fresh(gReported.begin() + static_cast<std::ptrdiff_t>(gTaken), gReported.end());
    gTaken = gReported.size();
    return fresh;
}

std::vector<PrefsTrouble> PrefsHealth::Reported() { return gReported; }

void PrefsHealth::Clear() {
    gReported.clear();
    gTaken = 0;
}

const char* PrefsHealth::Name(PrefsTrouble trouble) {
    switch (trouble) {
        case PrefsTrouble::OpenElsewhere: return "OpenElsewhere";
        case PrefsTrouble::NotKept: return "NotKept";
        case PrefsTrouble::Reset: return "Reset";
        case PrefsTrouble::WriteFailed: return "WriteFailed";
    }
    return "";
}

}  // namespace engine
