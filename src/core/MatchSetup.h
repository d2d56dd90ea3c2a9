#pragma once
// What a match of a mode is made of: the mode's rules as plain numbers, the catalogue it deals
// from, the engine's seeded generators as its streams, and a saved game in the match's terms.
// The live game and the simulator's rules path build their match here, so both play the same one.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/BlockShapeInfo.h"
#include "core/GameModeSettings.h"
#include "core/GamePlaySettings.h"
#include "core/ProgressData.h"
#include "core/ShapeInfo.h"
#include "engine/Random.h"
#include "rules/Match.h"

namespace Tessel {

namespace rules = ::tessel::rules;

/// The engine's seeded generators as the match's streams: a stream's numbers depend on the
/// run's seed and the stream alone.
class EngineStreams final : public rules::MatchStreams {
public:
    rules::RandomSource& Open(uint64_t stream) override {
        rng_ = engine::Random::MakeGenerator(stream);
        return random_;
    }

private:
    engine::Rng rng_;
    rules::RandomFrom<engine::Rng> random_{rng_};
};

/// A mode's catalogue as the match deals it: the standard entries, then the advanced ones.
/// A catalogue the mode does not deal from is there with no weight, so that a saved shape of
/// it still comes back.
struct MatchCatalogue {
    std::vector<rules::MatchEntry> entries;
    /// Entry i's designer record (its template, sprite tag and weight).
    std::vector<BlockShapeInfo> infos;
    /// Entry i comes from the advanced catalogue.
    std::vector<bool> advanced;
    /// Entry i's cells could be read from its template (an unreadable one is never dealt or restored).
    std::vector<bool> usable;
    /// Entry i is in one of the mode's catalogues; the others are the remaining templates, which
    /// only a tray prepared by hand holds (never dealt, never restored from a save).
    std::vector<bool> listed;
    /// Entry i is in one of the mode's catalogues (an entry with no flag is).
    bool Listed(size_t i) const { return i >= listed.size() || listed[i]; }

    /// The entry of that catalogue and name, or -1.
    int Find(bool advancedCatalogue, const std::string& name) const;
    /// The entry a shape of this template is, its catalogues' first, or -1.
    int FindTemplate(const std::string& name) const;
    /// A saved slot as the match holds it: the entry its name and catalogue flag pick, turned
    /// to its saved rotation; empty for an empty slot or a name the catalogue has not.
    rules::Held HeldOf(const ShapeInfo& info) const;
    /// The saved form of what waits in a slot: (false, "", 0) for nothing.
    ShapeInfo InfoOf(const rules::Held& held) const;
};

/// Cells of the tray: the game's three slots.
constexpr int kTraySlots = 3;

/// The mode's rules for the match.
rules::MatchRules MatchRulesOf(const GameModeSettings& mode, bool holesCountAsFilled = false);
/// Reads the mode's catalogue with the cells of each shape template ("ShapeTemplates"); false
/// with `error` when the templates cannot be read or an entry the mode deals from names a
/// template that does not exist or cannot be played (such an entry is there, never dealt).
bool LoadMatchCatalogue(const GamePlaySettings& settings, const GameModeSettings& mode, MatchCatalogue& out,
                        std::string& error);

/// Clockwise quarter turns of a shape shown turned by `degrees` about the screen's axis.
int QuarterTurnsOf(float degrees);
/// The angle about the screen's axis that shows `turn` clockwise quarter turns.
float DegreesOf(int turn);

/// How a saved game's text is read, piece by piece.
namespace saved_text {
/// The pieces of `text` between the separators.
std::vector<std::string> Split(const std::string& text, char sep);
/// A decimal 32-bit integer, nothing else (white space around allowed).
bool ParseInt(const std::string& text, int& out);
/// The saved free flag: "True" or "False" in any case, white space around allowed; anything else is false.
bool ParseBool(const std::string& text);
/// The tile tag of a cell's status: the text between its first and second "-".
std::string StatusTag(const std::string& statusData);
}  // namespace saved_text

/// One saved cell: whether the text names it, whether a block is on it, its tag and multiplier
/// (-1 when the row's multipliers do not reach it).
struct SavedCell {
    bool listed = false;
    bool filled = false;
    std::string tag;
    int multiplier = -1;
};
/// The saved cells of an N × N board, row by row.
std::vector<SavedCell> SavedCellsOf(const ProgressData& data, int boardSize);

/// A saved game in the match's terms, on an N × N board with `holes`; the target of `level`.
/// `data` must be restorable on this board (BoardGenerator::IsRestorable).
rules::SavedMatch SavedMatchOf(const ProgressData& data, const MatchCatalogue& catalogue, int boardSize,
                               const rules::Bits& holes, int level);

/// The tile tag a cell of the board shows: `filled` when a block (or a bomb, or a hole) is on it.
using CellTag = std::function<std::string(int row, int column, bool filled)>;

/// Writes the match's part of a saved game into `into`: the board row by row (each cell free
/// or not with its tag, its multiplier), the bombs (when `bombs`), the score and the counts of
/// moves and lines, the rescue given. The rest of `into` (the shapes, the level, the clock,
/// the rescue paid for, the level's end) is left as it is.
void WriteSavedMatch(const rules::SavedMatch& match, int boardSize, const CellTag& tagOf, bool bombs, ProgressData& into);

}  // namespace Tessel
