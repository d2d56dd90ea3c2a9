#include "app/SimTypes.h"

namespace tessel::app {

uint64_t GameSeed(uint64_t seed, int index) {
    uint64_t z = seed * 0x9E3779B97F4A7C15ULL + static_cast<uint64_t>(index) + 1;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    return z == 0 ? 1 : z;  // 0 would mean "pick one from the clock"
}

}  // namespace tessel::app
