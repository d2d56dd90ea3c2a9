/*
 * Builds a mode's rules, catalogue and fingerprint from the designer data, and uses them to judge
 * whether a replay code belongs to this game. Both functions work on locals and move them out at
 * the end, so a failure leaves the caller's objects untouched.
 */
#include "app/Replays.h"

#include "core/GamePlaySettings.h"
#include "core/MatchSetup.h"
#include "engine/Resources.h"

namespace tessel::app {

bool LoadModeData(GameMode mode, ModeData& out, std::string& error) {
    const auto settings = engine::Resources::Load<GamePlaySettings>("GamePlaySettings");
    if (!settings) {
        error = "the designer data cannot be read: " + engine::Resources::LastError();
        return false;
    }
    const GameModeSettings& m = settings->For(mode);
    if (m.BoardCells() > rules::kMaxBoardSize) {
        error = "a board of " + std::to_string(m.BoardCells()) + " cells is more than the rules hold";
        return false;
    }
    Tessel::MatchCatalogue catalogue;
    if (!Tessel::LoadMatchCatalogue(*settings, m, catalogue, error)) return false;
    ModeData d;
    d.mode = mode;
    d.rules = Tessel::MatchRulesOf(m);
    d.catalogue = std::move(catalogue.entries);
    // Taken over the finished rules and catalogue, so it must follow both assignments.
    d.fingerprint = rules::Fingerprint(d.rules, d.catalogue);
    out = std::move(d);
    return true;
}

rules::CodeProblem OpenReplayCode(const std::string& code, rules::Replay& out, ModeData& data) {
    rules::Replay replay;
    if (const rules::CodeProblem p = rules::DecodeReplay(code, replay); p != rules::CodeProblem::None) return p;
    // A mode this game does not have, or whose data now deals or scores otherwise, is another game's.
    if (replay.mode <= Tutorial || replay.mode > MetaGame) return rules::CodeProblem::OtherData;
    // The mode was range-checked above, before this cast. The load's message is dropped:
    // unreadable data and a differing fingerprint both give OtherData.
    ModeData d;
    std::string error;
    if (!LoadModeData(static_cast<GameMode>(replay.mode), d, error) || d.fingerprint != replay.record.fingerprint)
        return rules::CodeProblem::OtherData;
    out = std::move(replay);
    data = std::move(d);
    return rules::CodeProblem::None;
}

}  // namespace tessel::app
