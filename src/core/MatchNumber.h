#pragma once
// A number the match holds, seen through a component's field: reading it reads the match of
// the game on the board, and setting it (a prepared board, a designer's script) sets the
// match's. The component keeps no copy of its own; with no game there is nothing to read (0).
#include "rules/Match.h"

namespace Tessel {

namespace rules = ::tessel::rules;

/// The match of the game on the board, or none (its owner is the game screen's controller).
rules::Match* RunningMatch();

template <class T>
class MatchNumber {
public:
    using Get = T (*)(const rules::Match&);
    using Set = void (*)(rules::Match&, T);

    constexpr MatchNumber(Get get, Set set) : get_(get), set_(set) {}
    MatchNumber(const MatchNumber&) = default;
    /// Takes the other's value, not its place.
    MatchNumber& operator=(const MatchNumber& o) { return *this = static_cast<T>(o); }

    operator T() const {
        const rules::Match* m = RunningMatch();
        return m ? get_(*m) : T{};
    }
    MatchNumber& operator=(T v) {
        if (rules::Match* m = RunningMatch()) set_(*m, v);
        return *this;
    }
    MatchNumber& operator+=(T v) { return *this = static_cast<T>(static_cast<T>(*this) + v); }
    MatchNumber& operator-=(T v) { return *this = static_cast<T>(static_cast<T>(*this) - v); }
    MatchNumber& operator++() { return *this += 1; }
    T operator++(int) {
        const T was = *this;
        *this += 1;
        return was;
    }

private:
    Get get_;
    Set set_;
};

/// Written into JSON as the number it reads.
template <class Json, class T>
void to_json(Json& j, const MatchNumber<T>& n) {
    j = static_cast<T>(n);
}

}  // namespace Tessel
