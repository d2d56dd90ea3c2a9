// The stored form of an unfinished game: its exact text, the round trip, and what the reader
// does with text the game did not write.
#include <gtest/gtest.h>

#include <string>

#include "core/ProgressData.h"

using Tessel::BombInfo;
using Tessel::ProgressData;
using Tessel::ShapeInfo;

namespace {

// Each of the eleven members differs from its default, so one that is dropped on writing or
// reading changes the text. levelEnd stays unset, as in a game still under way.
ProgressData Sample() {
    ProgressData d;
    d.multiplayers = {"1;2;1;1;1;1;", "6;1;1;1;1;1;"};
    d.gridData = {"True-TileA,False-Red,True-TileA,True-TileB,True-TileB,True-TileB",
                  "False-TileA,True-TileA,True-TileA,True-TileB,True-TileB,True-TileB"};
    // The blank entry in the middle is an empty tray slot. It is written out in full, not skipped,
    // so the third shape keeps its position.
    d.currentShapesInfo = {ShapeInfo(false, "Square2", 90), ShapeInfo(), ShapeInfo(true, "Plus", 270)};
    d.pocket = ShapeInfo(false, "Line3", 180);
    d.level = 4;
    d.allBombInfo = {BombInfo(1, 0, 7)};
    d.score = 1234;
    d.totalLinesCompleted = 9;
    d.rescueDone = true;
    d.remainingTimer = 42;
    d.totalShapesPlaced = 31;
    return d;
}

TEST(ProgressDataText, ElevenMembersInOrderWithNestedMembersInOrder) {
    // The text is compared byte for byte: member order, no spaces, and rotations with a fraction
    // ("90.0") beside whole numbers without one. Reordering members fails here even though the
    // reader, which goes by name, would still accept the text.
    EXPECT_EQ(Sample().ToJson(),
              R"({"multiplayers":["1;2;1;1;1;1;","6;1;1;1;1;1;"],)"
              R"("gridData":["True-TileA,False-Red,True-TileA,True-TileB,True-TileB,True-TileB",)"
              R"("False-TileA,True-TileA,True-TileA,True-TileB,True-TileB,True-TileB"],)"
              R"("currentShapesInfo":[{"isAdvanceShape":false,"shapeName":"Square2","shapeRotation":90.0},)"
              R"({"isAdvanceShape":false,"shapeName":"","shapeRotation":0.0},)"
              R"({"isAdvanceShape":true,"shapeName":"Plus","shapeRotation":270.0}],)"
              R"("pocket":{"isAdvanceShape":false,"shapeName":"Line3","shapeRotation":180.0},)"
              R"("level":4,"allBombInfo":[{"rowId":1,"columnId":0,"remainCounter":7}],)"
              R"("score":1234,"totalLinesCompleted":9,"rescueDone":true,"remainingTimer":42,"totalShapesPlaced":31})");
    // A new record starts at level 1, with everything else empty, zero or false, and writes no
    // levelEnd member at all.
    EXPECT_EQ(ProgressData{}.ToJson(),
              R"({"multiplayers":[],"gridData":[],"currentShapesInfo":[],)"
              R"("pocket":{"isAdvanceShape":false,"shapeName":"","shapeRotation":0.0},"level":1,"allBombInfo":[],)"
              R"("score":0,"totalLinesCompleted":0,"rescueDone":false,"remainingTimer":0,"totalShapesPlaced":0})");
}

TEST(ProgressDataText, ReadsBackWhatItWrote) {
    ProgressData back;
    std::string error;
    ASSERT_TRUE(ProgressData::FromJson(Sample().ToJson(), back, error)) << error;
    // Comparing the two texts covers every written member at once, so a member added to ToJson is
    // checked here without a new line.
    EXPECT_EQ(back.ToJson(), Sample().ToJson());
    // Odd rotations and text survive exactly too.
    ProgressData odd = Sample();
    // This value sits just below 90. Written with too few digits it would come back as 90, so the
    // comparison below is exact on purpose.
    odd.currentShapesInfo[0].shapeRotation = 89.99999f;
    // The name holds quotes and a backslash, which JSON must escape on writing and restore on
    // reading.
    odd.pocket.shapeName = "a \"quoted\"\\name";
    ASSERT_TRUE(ProgressData::FromJson(odd.ToJson(), back, error)) << error;
    EXPECT_EQ(back.currentShapesInfo[0].shapeRotation, 89.99999f);
    EXPECT_EQ(back.pocket.shapeName, odd.pocket.shapeName);
}

TEST(ProgressDataText, AFinishedLevelIsWrittenAfterTheElevenMembersAndReadBack) {
    ProgressData d = Sample();
    // Four different numbers, so two swapped members would show in the text.
    d.levelEnd = Tessel::LevelEnd{.level = 7, .metaLevel = 2, .passedStages = 3, .maxMulti = 4};
    const std::string text = d.ToJson();
    const std::string tail = R"("totalShapesPlaced":31,"levelEnd":{"level":7,"metaLevel":2,"passedStages":3,"maxMulti":4}})";
    // Stops the test if the text is shorter than the tail. The unsigned subtraction below would
    // otherwise wrap round and substr would throw.
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    ProgressData back;
    std::string error;
    ASSERT_TRUE(ProgressData::FromJson(text, back, error)) << error;
    EXPECT_EQ(back.levelEnd, d.levelEnd);
    // A save written before levels were marked reads as a game still under way.
    ASSERT_TRUE(ProgressData::FromJson(Sample().ToJson(), back, error)) << error;
    // The record still held the mark from the read before, so reading has to replace the whole
    // record and not merge into it.
    EXPECT_FALSE(back.levelEnd.has_value());
}

TEST(ProgressDataText, MembersAreMatchedByNameAndAbsentOnesReadAsDefaults) {
    ProgressData d;
    std::string error;
    // One text covers several cases: an unknown member is passed over, null counts as absent for
    // the pocket and the level, and an empty object is a shape with default members.
    ASSERT_TRUE(ProgressData::FromJson(
        R"({"score":7,"extra":[1,2],"pocket":null,"currentShapesInfo":[{"shapeRotation":90},{}],"level":null})", d, error))
        << error;
    EXPECT_EQ(d.score, 7);
    // A new record has level 1, so the 0 shows that the reader sets absent numbers itself and does
    // not keep the constructor's value.
    EXPECT_EQ(d.level, 0) << "an absent whole number reads as 0";
    EXPECT_TRUE(d.gridData.empty());
    // The empty object still takes up a slot, so tray positions do not shift.
    ASSERT_EQ(d.currentShapesInfo.size(), 2u);
    EXPECT_EQ(d.currentShapesInfo[0].shapeRotation, 90.0f) << "a rotation may be written without a fraction";
    EXPECT_EQ(d.currentShapesInfo[1].shapeName, "");
    EXPECT_EQ(d.pocket.shapeName, "");
}

TEST(ProgressDataText, TextItDidNotWriteIsRefusedWithTheFaultNamed) {
    const std::string good = Sample().ToJson();
    struct Case {
        std::string text;
        std::string fault;
    };
    // The numbers sit on the edges. 4294967296 is 2 to the 32nd and would be cut to 0 in 32 bits,
    // -2147483649 is one below the smallest int, and 1e300 fits a double but not a float. The
    // third text lacks only its closing brace. The highest level index allowed is one below the
    // largest int, so the index after it still fits.
    const Case cases[] = {
        {"", "not JSON"},
        {good.substr(0, good.size() / 2), "not JSON"},
        {good.substr(0, good.size() - 1), "not JSON"},
        {"[1,2,3]", "not a JSON object"},
        {"\"text\"", "not a JSON object"},
        {R"({"score":"12"})", "score is not a whole number"},
        {R"({"score":12.5})", "score is not a whole number"},
        {R"({"score":4294967296})", "score is not a whole number"},
        {R"({"level":-2147483649})", "level is not a whole number"},
        {R"({"rescueDone":1})", "rescueDone is not true or false"},
        {R"({"gridData":"True-TileA"})", "gridData is not a list"},
        {R"({"gridData":["True-TileA",7]})", "gridData[1] is not a string"},
        {R"({"multiplayers":{"0":"1;"}})", "multiplayers is not a list"},
        {R"({"currentShapesInfo":["Square2"]})", "currentShapesInfo[0] is not an object"},
        {R"({"currentShapesInfo":[{"shapeName":3}]})", "currentShapesInfo[0].shapeName is not a string"},
        {R"({"currentShapesInfo":[{"shapeRotation":"90"}]})", "currentShapesInfo[0].shapeRotation is not a number"},
        {R"({"currentShapesInfo":[{"shapeRotation":1e300}]})", "currentShapesInfo[0].shapeRotation is not a number"},
        {R"({"pocket":[false,"Line3",0]})", "pocket is not an object"},
        {R"({"pocket":{"isAdvanceShape":"no"}})", "pocket.isAdvanceShape is not true or false"},
        {R"({"allBombInfo":[{"rowId":1,"columnId":2,"remainCounter":"9"}]})", "allBombInfo[0].remainCounter is not"},
        {R"({"allBombInfo":[3]})", "allBombInfo[0] is not an object"},
        {R"({"levelEnd":true})", "levelEnd is not an object"},
        {R"({"levelEnd":{"level":"3"}})", "levelEnd.level is not a whole number"},
        {R"({"levelEnd":{"level":-1}})", "levelEnd.level is not a level index"},
        {R"({"levelEnd":{"level":2147483647}})", "levelEnd.level is not a level index (0 to 2147483646)"},
        {R"({"levelEnd":{"metaLevel":-2}})", "levelEnd.metaLevel is not a meta level index"},
        {R"({"levelEnd":{"passedStages":-1}})", "levelEnd.passedStages is not a count"},
        {R"({"levelEnd":{"maxMulti":0}})", "levelEnd.maxMulti is not a multiplier from 1 to 6"},
        {R"({"levelEnd":{"maxMulti":7}})", "levelEnd.maxMulti is not a multiplier from 1 to 6"},
    };
    for (const Case& c : cases) {
        // Each case starts from a full record, so a partial write shows up and nothing carries
        // over from the case before.
        ProgressData d = Sample();
        std::string error;
        EXPECT_FALSE(ProgressData::FromJson(c.text, d, error)) << c.text;
        // The fault is looked for as part of the message, so a case may give only its beginning,
        // as the remainCounter one does.
        EXPECT_NE(error.find(c.fault), std::string::npos) << c.text << " gave: " << error;
        // Some texts fail late: in gridData the first row is good and the second is not. The
        // reader may therefore touch the caller's record only once the whole text has passed.
        EXPECT_EQ(d.ToJson(), Sample().ToJson()) << "a refused text leaves the record untouched: " << c.text;
    }
}

}  // namespace
