/*
 * Counts the steps that are moves; turns, refills, clock seconds, rescues, bonuses and
 * hand-brought bombs add nothing.
 */
#include "rules/GameRecord.h"

namespace tessel::rules {

int GameRecord::Moves() const {
    int moves = 0;
    for (const Step& s : steps)
        moves += s.kind == Step::Kind::Place || s.kind == Step::Kind::Cells || s.kind == Step::Kind::Park ||
                 s.kind == Step::Kind::ParkMove;
    return moves;
}

}  // namespace tessel::rules
