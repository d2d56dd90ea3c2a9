/*
 * Repeats each index by its weight to make a pool, then deals from shuffled copies of it; next_
 * marks the next undealt entry.
 */
#include "rules/ShapeBag.h"

namespace tessel::rules {

std::vector<int> WeightedPool(const std::vector<int>& weights) {
    std::vector<int> pool;
    for (size_t i = 0; i < weights.size(); ++i)
        pool.insert(pool.end(), static_cast<size_t>(Copies(weights[i])), static_cast<int>(i));
    return pool;
}

void ShapeBag::Refill(RandomSource& random) {
    std::vector<int> fresh = pool_;
    Shuffle(fresh, random);
    // Dropping the dealt front lets next_ restart at 0; undealt entries stay ahead of the fresh
    // ones.
    upcoming_.erase(upcoming_.begin(), upcoming_.begin() + static_cast<std::ptrdiff_t>(next_));
    next_ = 0;
    upcoming_.insert(upcoming_.end(), fresh.begin(), fresh.end());
}

int ShapeBag::Deal(RandomSource& random) {
    if (pool_.empty()) return -1;
    if (Empty()) Refill(random);
    return upcoming_[next_++];
}

}  // namespace tessel::rules
