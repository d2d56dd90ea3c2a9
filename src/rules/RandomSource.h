#pragma once
// The random numbers the rules draw (the bomb's cell, the bag's order), handed in by the
// caller so the game, the tests and the simulator decide where they come from.
#include <cstddef>

namespace tessel::rules {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    /// A uniform integer in [minInclusive, maxExclusive); min when the range is empty.
    virtual int Range(int minInclusive, int maxExclusive) = 0;
};

/// Any generator with a Range(int, int) of that meaning, as a RandomSource.
template <class Generator>
class RandomFrom final : public RandomSource {
public:
    explicit RandomFrom(Generator& g) : g_(g) {}
    int Range(int minInclusive, int maxExclusive) override { return g_.Range(minInclusive, maxExclusive); }

private:
    Generator& g_;
};

/// Puts `items` in a uniformly random order: for n from the size down to 2, the item at a
/// random index below n changes places with item n − 1.
template <class Vector>
void Shuffle(Vector& items, RandomSource& random) {
    for (size_t n = items.size(); n >= 2; --n) {
        const size_t k = static_cast<size_t>(random.Range(0, static_cast<int>(n)));
        auto t = items[k];
        items[k] = items[n - 1];
        items[n - 1] = t;
    }
}

}  // namespace tessel::rules
