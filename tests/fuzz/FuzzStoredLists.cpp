// Any text as one of the stored number lists ("PlayerBonuses", "PassedMetaLevels", "Multies",
// "PuzzlesOpened"): reading never crashes, a refused text leaves the caller's value as it was
// (or reads as the default), and what is accepted writes back to a text that reads the same.
// The first byte picks the list; the rest is the stored text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "mechanics/BonusesScript.h"
#include "mechanics/MetaGameLevelsManager.h"

namespace {

void ReadBonuses(const std::string& text) {
    const std::vector<int> before{7, 8, 9};
    std::vector<int> counts = before;
    if (!BonusesScript::ParseBonuses(text, counts)) {
        if (counts != before) std::abort();  // a refused text must not touch the counts
        return;
    }
    if (counts.size() != 3) std::abort();
    std::vector<int> again;
    if (!BonusesScript::ParseBonuses(BonusesScript::FormatBonuses(counts), again) || again != counts) std::abort();
}

void List(const std::string& text, char sep, size_t count) {
    const std::vector<int> values = MetaGameLevelsManager::ParseList(text, sep, count);
    if (values.size() < count) std::abort();
    for (int v : values)
        if (v < 0) std::abort();
    if (MetaGameLevelsManager::ParseList(MetaGameLevelsManager::JoinList(values, sep), sep, count) != values) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    // Counts as the game asks for them: one entry per meta level (a few), none for the stage multipliers.
    const size_t levels = data[0] >> 2;
    switch (data[0] & 3) {
        case 0: ReadBonuses(text); break;
        case 1: List(text, '|', levels); break;  // PassedMetaLevels
        case 2: List(text, ';', 0); break;       // Multies
        default: List(text, ';', levels); break; // PuzzlesOpened
    }
    return 0;
}
