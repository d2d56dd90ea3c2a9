// A game kept as its record: the match writes down every step, a fresh match plays it again to
// the same game, the record travels as a short code that refuses to open when it is damaged or
// of another version, and the day's seed comes from the date alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "rules/DailySeed.h"
#include "rules/GameRecord.h"
#include "rules/Match.h"
#include "rules/ReplayCode.h"
#include "rules/RecordPlay.h"

namespace {

using namespace tessel::rules;

/// Streams whose numbers depend on their stream and a seed alone, as the game's do.
class TestStreams final : public MatchStreams {
public:
    explicit TestStreams(uint64_t seed) : seed_(seed) {}
    // There is one source for all streams, so opening a stream restarts it from (stream, seed) and
    // ends the draws of the one opened before.
    RandomSource& Open(uint64_t stream) override {
        source_.state = (stream ^ seed_) * 0x9e3779b97f4a7c15ULL + 1;
        return source_;
    }

private:
    struct Source final : RandomSource {
        uint64_t state = 0;
        int Range(int lo, int hi) override {
            state = state * 6364136223846793005ULL + 1442695040888963407ULL;
            // `hi` is excluded, and an empty range gives `lo` but still uses up a draw. The shift
            // leaves 31 bits, which fit an int, and drops the low bits, the least random of such a
            // generator.
            return hi <= lo ? lo : lo + static_cast<int>((state >> 33) % static_cast<uint64_t>(hi - lo));
        }
    };
    uint64_t seed_;
    Source source_;
};

Shape Cells(const std::vector<std::pair<int, int>>& cells) {
    std::string error;
    auto s = Shape::FromCells(cells, error);
    EXPECT_TRUE(s) << error;
    return *s;
}

// The weights count as much as the shapes: a record plays only on a catalogue where both agree.
std::vector<MatchEntry> Catalogue() {
    return {{Cells({{0, 0}}), 3}, {Cells({{0, 0}, {0, 1}}), 2}, {Cells({{0, 0}, {1, 0}, {1, 1}}), 1}};
}

MatchRules Rules() {
    MatchRules r;
    r.boardSize = 6;
    r.subGrid = 3;
    r.allowRotation = true;
    r.addBombs = true;
    r.bombEvery = 3;
    r.bombCounter = 12;
    r.timed = true;
    r.initialTime = 40;
    return r;
}

/// The first place on the board where the shape at `from` fits, scanning row by row.
bool PlaceFirst(Match& match, From from) {
    // Placing is itself the test: a refused place leaves the shape waiting, and the first accepted
    // one ends the scan. An empty slot comes back false.
    for (int row = 0; row < match.GetBoard().Size(); ++row)
        for (int column = 0; column < match.GetBoard().Size(); ++column)
            if (match.Place(from, row, column).placed) return true;
    return false;
}

/// A game with a step of every kind the match can take, a few times over.
void PlayAGame(Match& match) {
    // Level 7 and a hole in the last corner of the 6 × 6 board, so that the record has a start of
    // its own to carry.
    match.NewGame(7, [] {
        Bits holes;
        holes.Set(Bits::Index(5, 5));
        return holes;
    }());
    // The special steps fall in rounds 0 to 3, so the game has to last through round 3 for the
    // record to hold every kind.
    for (int round = 0; round < 12 && match.Check().ending == Ending::None; ++round) {
        if (round == 0) match.Park(1);
        // Turned before the slots are played, since an empty slot has nothing to turn. The slot
        // goes round by `round % 3`, and odd rounds turn the other way from even ones.
        match.TurnHeld({false, round % 3}, round % 2 ? 1 : -1);
        for (int slot = 0; slot < 3; ++slot) PlaceFirst(match, {false, slot});
        match.Refill();
        match.Tick();
        match.Tick();
        // The shape parked in round 0 leaves the pocket here.
        if (round == 1) PlaceFirst(match, {true, 0});
        // The first set is what is cleared, the second what scores; here both are the top row.
        if (round == 2) match.ClearByBonus(match.GetBoard().geometry->rows[0], match.GetBoard().geometry->rows[0]);
        if (round == 3) {
            Bits one;
            one.Set(match.GetBoard().Free().First());
            match.PlaceCells(one);
            match.ParkMove();
            match.PlaceRandomBomb();
        }
        match.Refill();
    }
    // The causes are a bit set with one bit for each `Ending`, so one rescue can answer several.
    match.RescueFor(1u << static_cast<int>(Ending::GridFilled));
}

TEST(RulesRecord, AFreshMatchPlaysTheRecordAgainToTheSameGameAndItsCodeBringsItBack) {
    TestStreams streams(42);
    Match live(Rules(), Catalogue(), streams);
    // Set before the game starts, because the record takes both at its first deal. The replaying
    // match is not given them and has to get them from the record.
    live.DrawCounts() = {4, 9, 1};
    live.SetTotalShapesPlaced(11);
    PlayAGame(live);
    const GameRecord& record = live.Record();
    ASSERT_TRUE(record.fromStart);
    EXPECT_EQ(record.level, 7);
    EXPECT_EQ(record.shapesBefore, 11);
    EXPECT_EQ(record.draws, (Draws{4, 9, 1})) << "the draws before the game's first deal";
    EXPECT_GT(record.Moves(), 12);
    // A kind that the game never reached would otherwise go untested without notice.
    for (Step::Kind kind : {Step::Kind::Place, Step::Kind::Refill, Step::Kind::Park, Step::Kind::Turn, Step::Kind::Ticks, Step::Kind::Rescue,
                            Step::Kind::Bonus, Step::Kind::Cells, Step::Kind::ParkMove, Step::Kind::Bomb})
        EXPECT_TRUE(std::any_of(record.steps.begin(), record.steps.end(), [&](const Step& s) { return s.kind == kind; }))
            << "step kind " << static_cast<int>(kind);

    // The second value has its top bit set, so a code that kept fewer than 64 bits would fail the
    // comparison.
    const Replay replay{3, 0xfedcba9876543210ULL, record};
    const std::string code = EncodeReplay(replay);
    Replay back;
    ASSERT_EQ(DecodeReplay(code, back), CodeProblem::None) << code;
    EXPECT_EQ(back, replay);
    for (char c : code) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_') << code;

    // The same seed gives the same numbers for each stream, so the fresh match is dealt the same
    // shapes.
    TestStreams again(42);
    Match replayed(Rules(), Catalogue(), again);
    // The decoded record is played, not the live one, so the code is tested along with the replay.
    ASSERT_TRUE(PlayRecord(back.record, replayed));
    EXPECT_EQ(replayed.Record(), record) << "the replay takes the same steps";
    EXPECT_EQ(replayed.GetBoard().filled, live.GetBoard().filled);
    EXPECT_EQ(replayed.GetBoard().bombs, live.GetBoard().bombs);
    EXPECT_EQ(replayed.Score().score, live.Score().score);
    EXPECT_FLOAT_EQ(replayed.RemainingTime(), live.RemainingTime());
    EXPECT_EQ(replayed.Tray()[0].entry, live.Tray()[0].entry);

    // Not from the start, or dealt from another catalogue: it does not play.
    Match resumed(Rules(), Catalogue(), again);
    // A restored match lacks the steps that led to its board, so its record cannot rebuild the
    // game.
    resumed.Restore(live.Save());
    EXPECT_FALSE(resumed.Record().fromStart);
    EXPECT_FALSE(PlayRecord(resumed.Record(), resumed));
    std::vector<MatchEntry> reweighed = Catalogue();
    // From 3 to 4 with the shapes unchanged: one weight is enough to refuse the record.
    reweighed[0].weight = 4;
    Match other(Rules(), reweighed, again);
    EXPECT_FALSE(PlayRecord(record, other));
}

TEST(RulesRecord, ACodeThatIsDamagedOrOfAnotherVersionOpensNothingAndSaysWhich) {
    TestStreams streams(5);
    Match live(Rules(), Catalogue(), streams);
    PlayAGame(live);
    const std::string code = EncodeReplay({1, 5, live.Record()});
    std::string flipped = code;
    // The choice between 'A' and 'B' makes sure the character really changes.
    flipped[code.size() / 2] = flipped[code.size() / 2] == 'A' ? 'B' : 'A';
    // The first character tells the version and is judged before the rest: "Z" alone is an unknown
    // version, while "A" alone is a known one with nothing after it. A small letter there is
    // damage, not a version.
    const struct {
        std::string code;
        CodeProblem problem;
    } cases[] = {
        {"", CodeProblem::Damaged},
        {"A", CodeProblem::Damaged},
        {code.substr(0, code.size() - 1), CodeProblem::Damaged},
        {code + "A", CodeProblem::Damaged},
        {flipped, CodeProblem::Damaged},
        {code.substr(0, 8) + "%" + code.substr(9), CodeProblem::Damaged},
        {" " + code, CodeProblem::Damaged},
        {"a" + code.substr(1), CodeProblem::Damaged},
        {"B" + code.substr(1), CodeProblem::UnknownVersion},
        {"Z", CodeProblem::UnknownVersion},
    };
    for (const auto& c : cases) {
        // The 9s are marks that a refused code must leave untouched.
        Replay out{9, 9, {}};
        EXPECT_EQ(DecodeReplay(c.code, out), c.problem) << c.code;
        EXPECT_EQ(out.mode, 9) << "nothing is opened";
    }
    EXPECT_NE(std::string(ProblemText(CodeProblem::Damaged)).find("damaged"), std::string::npos);
    EXPECT_NE(std::string(ProblemText(CodeProblem::UnknownVersion)).find("of an unknown version"), std::string::npos);
    EXPECT_NE(std::string(ProblemText(CodeProblem::OtherData)).find("for other designer data"), std::string::npos);
}

// Pinned: a change of the arithmetic, or a platform that computes it otherwise, fails here.
TEST(RulesDailySeed, TheSeedOfADateIsPinnedAndTheNextDateGetsAnother) {
    // Days count from 1970-01-01 as 0, so the day before is -1. For 2000-02-29: 30 × 365 + 7 leap
    // days = 10957, then 31 + 28 gives 11016.
    const struct {
        CalendarDate date;
        int64_t day;
        uint64_t seed;
    } cases[] = {
        {{1970, 1, 1}, 0, 0xc1d22ddbc140e782ULL},
        {{2000, 2, 29}, 11016, 0xf379ea34e98b749cULL},
        {{2026, 12, 31}, 20818, 0xd3749b42e8dedb03ULL},
        {{2027, 1, 1}, 20819, 0x6ee6392172dd3c54ULL},
        {{1969, 12, 31}, -1, 0x75e4972d952aa4dfULL},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(IsCalendarDate(c.date));
        EXPECT_EQ(DayNumber(c.date), c.day) << c.date.year << "-" << c.date.month << "-" << c.date.day;
        EXPECT_EQ(DailySeed(c.date), c.seed) << c.date.year << "-" << c.date.month << "-" << c.date.day;
    }
    EXPECT_NE(DailySeed({2026, 12, 31}), DailySeed({2027, 1, 1}));
    // In turn: no leap year, no such month, a month of 30 days, day 0 and year 0.
    for (const CalendarDate& bad : {CalendarDate{2026, 2, 29}, CalendarDate{2026, 13, 1}, CalendarDate{2026, 4, 31},
                                    CalendarDate{2026, 1, 0}, CalendarDate{0, 1, 1}})
        EXPECT_FALSE(IsCalendarDate(bad)) << bad.year << "-" << bad.month << "-" << bad.day;
    // A century year is a leap year only when 400 divides it: 2000 is, 1900 is not.
    EXPECT_TRUE(IsCalendarDate({2000, 2, 29}));
    EXPECT_FALSE(IsCalendarDate({1900, 2, 29}));
}

}  // namespace
