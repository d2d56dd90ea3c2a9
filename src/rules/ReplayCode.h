#pragma once
// A replay as a short text that travels in a link: a version letter, a check of what follows,
// and the game packed bit by bit (a placement of a tray of three on a 9 × 9 board takes ten
// bits), written with the 64 characters that need no escaping in an address.
#include <cstdint>
#include <string>

#include "rules/GameRecord.h"

namespace tessel::rules {

/// A game as it travels: the mode it was played in and its run's seed beside its record.
struct Replay {
    int mode = 0;
    uint64_t seed = 0;
    GameRecord record;
    bool operator==(const Replay&) const = default;
};

/// Why a code opens nothing.
enum class CodeProblem { None, Damaged, UnknownVersion, OtherData };

/// The code of a replay (of a record from its start, with its board's side and tray).
std::string EncodeReplay(const Replay& replay);
/// Reads a code; anything but None leaves `out` as it was. It cannot know the designer data a
/// code needs: whoever has it compares the record's fingerprint (OtherData).
CodeProblem DecodeReplay(const std::string& code, Replay& out);
/// What a player is told of a code that opens nothing.
const char* ProblemText(CodeProblem problem);

}  // namespace tessel::rules
