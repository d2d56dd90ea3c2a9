#pragma once
// The shape supply's bag: a pool holding each catalogue entry once per unit of its weight,
// dealt front first from a shuffled copy that is refilled and shuffled again when empty.
#include <utility>
#include <vector>

#include "rules/RandomSource.h"

namespace tessel::rules {

/// How many copies of an entry of this weight the pool holds: the weight itself, and none for
/// a weight of 0 or less.
inline int Copies(int weight) { return weight > 0 ? weight : 0; }

/// Entry i of the catalogue Copies(weights[i]) times, in catalogue order.
std::vector<int> WeightedPool(const std::vector<int>& weights);

class ShapeBag {
public:
    ShapeBag() = default;
    explicit ShapeBag(std::vector<int> pool) : pool_(std::move(pool)) {}

    /// Nothing is left to deal: Refill before the next Deal.
    bool Empty() const { return next_ >= upcoming_.size(); }
    /// Puts a shuffled copy of the pool behind what is left.
    void Refill(RandomSource& random);
    /// The next catalogue entry (refilled first from `random` when empty); -1 with an empty pool.
    int Deal(RandomSource& random);
    const std::vector<int>& Pool() const { return pool_; }
    /// What is left to deal, front first.
    std::vector<int> Upcoming() const { return {upcoming_.begin() + static_cast<std::ptrdiff_t>(next_), upcoming_.end()}; }

private:
    std::vector<int> pool_;
    std::vector<int> upcoming_;
    size_t next_ = 0;
};

}  // namespace tessel::rules
