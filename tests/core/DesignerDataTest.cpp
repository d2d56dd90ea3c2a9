// Designer files of the wrong shape are refused, each with one message naming the file and
// the member: a record that is not an object, a required member missing, a member of the
// wrong kind, an empty shape catalogue, a language file outside the assets folder. The game
// itself then stops at start-up with that message and status 1.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "core/GamePlaySettings.h"
#include "core/MinimalSettings.h"
#include "engine/Resources.h"
#include "mechanics/MetaLevelList.h"
#include "profile/AppSettings.h"
#include "profile/LocalizationSettings.h"
#include "profile/UIThemeSettings.h"
#include "services/AdsSettings.h"
#include "core/ShapeTemplate.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

/// Reads `text` as a T the way the game reads its files; the refusal, or "" when accepted.
template <class T>
std::string Refusal(const json& text) {
    // The record is thrown away; only whether Read throws matters. Exceptions not derived from
    // std::exception are not caught here and fail the test itself.
    T out;
    try {
        engine::data::Read(text, out);
        return "";
    } catch (const std::exception& e) {
        return e.what();
    }
}

// Hands each case its own copy of the smallest valid settings and lets `edit` change it in place.
// With everything else valid, a refusal can only come from the edit, and no case affects another.
json Settings(const std::function<void(json&)>& edit) {
    json j = settings_test::MinimalGamePlaySettings();
    edit(j);
    return j;
}

/// One reading: what it reads, and the refusal it must give ("" for accepted).
struct Case {
    // Label printed when the case fails.
    const char* what;
    // Run by Expect, not while the table is built, so an unexpected exception surfaces during the
    // checks.
    std::function<std::string()> read;
    // A part of the refusal is enough, so cases quote only the text that matters. The empty string
    // is special and demands acceptance.
    const char* message;
};

// Takes the array by reference so its size is deduced and a table can grow without a count to
// update. EXPECT, not ASSERT, lets the remaining cases run after a failure.
template <size_t N>
void Expect(const Case (&cases)[N]) {
    for (const Case& k : cases) {
        const std::string refusal = k.read();
        // Acceptance needs its own branch: searching for an empty string succeeds in any text, so
        // the find below would let every refusal pass.
        if (*k.message == '\0') {
            EXPECT_EQ(refusal, "") << k.what;
        } else {
            // The full refusal is printed on failure, which shows whether the wording changed or a
            // different rule fired first.
            EXPECT_NE(refusal.find(k.message), std::string::npos) << k.what << ": " << refusal;
        }
    }
}

// Walks through the record types one flaw at a time. Accepted cases stand beside the refused ones,
// so a rule that became too strict fails here as well as one that became too lax.
TEST(DesignerData, RecordsOfTheWrongShapeAreRefusedNamingTheMember) {
    const Case cases[] = {
        {"the minimal settings", [] { return Refusal<GamePlaySettings>(settings_test::MinimalGamePlaySettings()); }, ""},
        {"settings that are empty", [] { return Refusal<GamePlaySettings>(json::object()); }, "\"standardBlockShapesInfo\" is missing"},
        {"no record of a mode", [] { return Refusal<GamePlaySettings>(Settings([](json& j) { j.erase("mode_9X9"); })); },
         "\"mode_9X9\" is missing"},
        {"a mode without its timer",
         [] { return Refusal<GamePlaySettings>(Settings([](json& j) { j["StoryMode"].erase("timeSettings"); })); },
         "\"StoryMode.timeSettings\" is missing"},
        {"a timer in words",
         [] { return Refusal<GamePlaySettings>(Settings([](json& j) { j["mode_8X8"]["timeSettings"]["initialTime"] = "60"; })); },
         "\"mode_8X8.timeSettings.initialTime\" must be a whole number, not a string"},
        {"a fractional board size",
         [] { return Refusal<GamePlaySettings>(Settings([](json& j) { j["mode_6X6"]["boardSize"] = 1.5; })); },
         "\"mode_6X6.boardSize\" must be a whole number, not a fractional number"},
        {"an empty catalogue",
         [] { return Refusal<GamePlaySettings>(Settings([](json& j) { j["standardBlockShapesInfo"] = json::array(); })); },
         "\"standardBlockShapesInfo\" holds no shape of positive weight, and tutorialModeSettings deals from it"},
        {"a catalogue of weightless shapes",
         [] {
             // Both edits are needed: the first makes mode_12X12 deal from the advanced catalogue,
             // the second takes away its weight. The next case shows that even an empty advanced
             // catalogue is accepted while no mode uses it.
             return Refusal<GamePlaySettings>(Settings([](json& j) {
                 j["mode_12X12"]["advancedShapeAllowed"] = true;
                 j["advancedBlockShapesInfo"][0]["spawnProbability"] = 0;
             }));
         },
         "\"advancedBlockShapesInfo\" holds no shape of positive weight, and mode_12X12 deals from it"},
        {"an unused empty catalogue",
         [] { return Refusal<GamePlaySettings>(Settings([](json& j) { j["advancedBlockShapesInfo"] = json::array(); })); }, ""},
        {"a catalogue entry naming no template",
         [] { return Refusal<GamePlaySettings>(Settings([](json& j) { j["standardBlockShapesInfo"][0]["blockShape"] = 7; })); },
         "\"standardBlockShapesInfo[0].blockShape\" must be a string, not a whole number"},
        {"a mode's own weight", [] { return Refusal<GamePlaySettings>(Settings([](json& j) { j["mode_6X6"]["shapeWeights"] = {{"Shape_Single", 3}}; })); }, ""},
        {"a mode's weight in words",
         [] { return Refusal<GamePlaySettings>(Settings([](json& j) { j["mode_6X6"]["shapeWeights"] = {{"Shape_Single", "3"}}; })); },
         "\"mode_6X6.shapeWeights.Shape_Single\" must be a whole number, not a string"},
        {"a mode's weights as a list",
         [] { return Refusal<GamePlaySettings>(Settings([](json& j) { j["mode_6X6"]["shapeWeights"] = {3}; })); },
         "\"mode_6X6.shapeWeights\" must be an object of shape names and weights, not an array"},
        {"a mode's weight for no entry",
         [] { return Refusal<GamePlaySettings>(Settings([](json& j) { j["mode_9X9"]["shapeWeights"] = {{"Shape_Sngle", 3}}; })); },
         "\"mode_9X9.shapeWeights.Shape_Sngle\" is no entry of standardBlockShapesInfo or advancedBlockShapesInfo"},
        {"a mode's weight for a catalogue it does not deal from",
         [] {
             // The flag is set explicitly so the case does not lean on the minimal settings.
             // Shape_Plus is a real entry, unlike the misspelt name in the case before, so this
             // reaches the rule about the wrong catalogue.
             return Refusal<GamePlaySettings>(Settings([](json& j) {
                 j["mode_6X6"]["advancedShapeAllowed"] = false;
                 j["mode_6X6"]["shapeWeights"] = {{"Shape_Plus", 3}};
             }));
         },
         "\"mode_6X6.shapeWeights.Shape_Plus\" is an entry of advancedBlockShapesInfo, which the mode does not deal from (advancedShapeAllowed)"},
        {"a mode's weights that leave its catalogue empty",
         [] { return Refusal<GamePlaySettings>(Settings([](json& j) { j["mode_6X6"]["shapeWeights"] = {{"Shape_Single", 0}}; })); },
         "\"standardBlockShapesInfo\" holds no shape of positive weight, and mode_6X6 deals from it with its shapeWeights"},
        {"application settings as a list", [] { return Refusal<Tessel::AppSettings>(json::array()); },
         "must be a JSON object, not an array"},
        {"gems in words", [] { return Refusal<Tessel::AppSettings>({{"defaultGemsAmount", "240"}}); },
         "\"defaultGemsAmount\" must be a whole number, not a string"},
        {"gems beyond 32 bits", [] { return Refusal<Tessel::AppSettings>({{"defaultGemsAmount", 4294967296}}); },
         "\"defaultGemsAmount\" is out of range"},
        {"a switch as a number", [] { return Refusal<Tessel::AppSettings>({{"enableVibrations", 1}}); },
         "\"enableVibrations\" must be true or false, not a whole number"},
        {"the store page as a number", [] { return Refusal<Tessel::AppSettings>({{"storePageURL", 7}}); },
         "\"storePageURL\" must be a string, not a whole number"},
        {"a null address (left unset)", [] { return Refusal<Tessel::AppSettings>({{"privacyPolicyURL", nullptr}}); }, ""},
        {"a reward table with a word",
         [] { return Refusal<Tessel::AppSettings>({{"dailyRewardsSettings", {{"allDayRewards", {10, "x"}}}}}); },
         "\"dailyRewardsSettings.allDayRewards[1]\" must be a whole number, not a string"},
        {"no shape templates", [] { return Refusal<Tessel::ShapeTemplateList>(json::object()); }, "\"templates\" is missing"},
        {"an empty list of shape templates", [] { return Refusal<Tessel::ShapeTemplateList>({{"templates", json::array()}}); },
         "\"templates\" is empty"},
        {"a template's size in words",
         [] {
             // In these nested braces, a list made up only of pairs that start with a string
             // becomes a JSON object, and other lists become arrays. The extra pair of braces
             // therefore makes an array holding one template, which is what templates[0] in the
             // message refers to.
             return Refusal<Tessel::ShapeTemplateList>(
                 {{"templates", {{{"name", "A"}, {"rowSize", "1"}, {"columnSize", 1}, {"grid", {"X"}}}}}});
         },
         "\"templates[0].rowSize\" must be a whole number, not a string"},
        {"a meta level without stages", [] { return Refusal<MetaLevelList>({{"allLevels", {{{"name", "M"}, {"tilesPerPuzzleLine", 3}}}}}); },
         "\"allLevels[0].stageAmount\" is missing"},
        {"no meta levels", [] { return Refusal<MetaLevelList>({{"allLevels", json::array()}}); }, "\"allLevels\" is empty"},
        {"a language file above the assets",
         [] {
             // The first language names no text file and passes, so the index 1 in the message
             // proves that the reader reports the entry at fault and not just the first one. The
             // path starts in a harmless folder and then climbs two levels, one more than it went
             // down.
             return Refusal<Tessel::Localization::LocalizationSettings>(
                 {{"localizedLanguages", {{{"languageCode", "en"}}, {{"languageCode", "xx"}, {"localizedTextFile", "lang/../../secret.xml"}}}}});
         },
         "\"localizedLanguages[1].localizedTextFile\" \"lang/../../secret.xml\" leads outside the assets folder"},
        {"a language file anywhere",
         [] {
             // An absolute path has no climbing step, yet must be refused with the same words.
             return Refusal<Tessel::Localization::LocalizationSettings>(
                 {{"localizedLanguages", {{{"languageCode", "xx"}, {"localizedTextFile", "/etc/passwd"}}}}});
         },
         "leads outside the assets folder"},
        {"a theme without a name", [] { return Refusal<Tessel::UITheme>({{"colorTags", json::array()}}); }, "\"name\" is missing"},
        {"a theme colour that is no colour",
         [] { return Refusal<Tessel::UITheme>({{"name", "T"}, {"colorTags", {{{"tagName", "a"}, {"tagColor", "#12"}}}}}); },
         "\"colorTags[0].tagColor\" is not a colour"},
        {"a catalogue naming a theme that is not there",
         [] { return Refusal<Tessel::UIThemeSettings>({{"allThemeConfigs", {{{"themeName", "X"}, {"uiTheme", "UIThemes/NoSuchTheme"}}}}}); },
         "\"allThemeConfigs[0].uiTheme\" cannot be read: resource \"UIThemes/NoSuchTheme\" is missing"},
        {"advert seconds in words", [] { return Refusal<AdsSettings>({{"loadSeconds", "half"}}); },
         "\"loadSeconds\" must be a number, not a string"},
    };
    Expect(cases);
}

// An object with a single string member, for the many address cases below.
json App(const char* key, const char* value) { return {{key, value}}; }

// A value some rule gives a meaning to is taken; null where the member's type has no "none",
// a number past its type, a layout the board's arithmetic cannot carry and an address no
// button can open are not.
TEST(DesignerData, OnlyValuesNoRuleCanMeanAreRefused) {
    // Refusal for the minimal settings with one member of one mode replaced. The inner lambda may
    // capture by reference because Settings calls it before returning.
    auto mode = [](const char* name, const char* key, json value) {
        return Refusal<GamePlaySettings>(Settings([&](json& j) { j[name][key] = value; }));
    };
    // The sizes probe two separate limits. A gap of -1e308 fits a double but not a 32-bit float,
    // so it is out of range; -1e30 fits a float but is too large for the board. Cells of 1e6 pass
    // on mode_9X9 while 2e6 are refused on mode_12X12. Cases that use `mode` capture it by
    // reference, so it must outlive the call to Expect.
    const Case cases[] = {
        {"a negative weight beside a positive one",
         [] {
             // The negative entry is appended, so the original one still gives the catalogue a
             // positive weight. The next case turns that first entry negative instead, which
             // leaves nothing to deal.
             return Refusal<GamePlaySettings>(
                 Settings([](json& j) { j["standardBlockShapesInfo"].push_back({{"blockShape", "Shape_Plus"}, {"spawnProbability", -3}}); }));
         },
         ""},
        {"a catalogue of negative weights",
         [] { return Refusal<GamePlaySettings>(Settings([](json& j) { j["standardBlockShapesInfo"][0]["spawnProbability"] = -1; })); },
         "\"standardBlockShapesInfo\" holds no shape of positive weight"},
        {"a null weight",
         [] { return Refusal<GamePlaySettings>(Settings([](json& j) { j["standardBlockShapesInfo"][0]["spawnProbability"] = nullptr; })); },
         "\"standardBlockShapesInfo[0].spawnProbability\" must be a whole number, not null"},
        {"a null gap", [&] { return mode("mode_9X9", "blockSpace", nullptr); }, "\"mode_9X9.blockSpace\" must be a number, not null"},
        {"a null board size", [&] { return mode("mode_8X8", "boardSize", nullptr); }, "\"mode_8X8.boardSize\" must be a whole number, not null"},
        {"a null sub-grid code", [&] { return mode("mode_6X6", "subGridSize", nullptr); },
         "\"mode_6X6.subGridSize\" must be a whole number, not null"},
        {"a null switch", [&] { return mode("StoryMode", "addBombs", nullptr); }, "\"StoryMode.addBombs\" must be true or false, not null"},
        {"a null bomb pace",
         [] { return Refusal<GamePlaySettings>(Settings([](json& j) { j["mode_9X9"]["blastSettings"]["addBombAfterMoves"] = nullptr; })); },
         "\"mode_9X9.blastSettings.addBombAfterMoves\" must be a whole number, not null"},
        {"null advert seconds", [] { return Refusal<AdsSettings>({{"advertSeconds", nullptr}}); },
         "\"advertSeconds\" must be a number, not null"},
        {"null gems", [] { return Refusal<Tessel::AppSettings>({{"defaultGemsAmount", nullptr}}); },
         "\"defaultGemsAmount\" must be a whole number, not null"},
        {"no daily reward table (null)", [] { return Refusal<Tessel::AppSettings>({{"dailyRewardsSettings", nullptr}}); }, ""},
        {"a gap past a 32-bit float", [&] { return mode("mode_9X9", "blockSpace", -1e308); }, "\"mode_9X9.blockSpace\" is out of range"},
        {"advert seconds past a 32-bit float", [] { return Refusal<AdsSettings>({{"advertSeconds", 1e39}}); },
         "\"advertSeconds\" is out of range"},
        {"a gap the board cannot be laid out with", [&] { return mode("mode_9X9", "blockSpace", -1e30); },
         "\"mode_9X9.blockSpace\" is too large for the board"},
        {"cells too large to lay out", [&] { return mode("mode_12X12", "blockSize", 2e6); }, "\"mode_12X12.blockSize\" is too large for the board"},
        {"a sub-grid gap too large to lay out", [&] { return mode("mode_6X6", "subGridSpace", 6e6); },
         "\"mode_6X6.subGridSpace\" is too large for the board"},
        {"a border too large to lay out", [&] { return mode("mode_8X8", "boardGridThickness", -2e7); },
         "\"mode_8X8.boardGridThickness\" is too large for the board"},
        {"a negative gap (cells overlap)", [&] { return mode("mode_9X9", "blockSpace", -30); }, ""},
        {"large cells a board can still hold", [&] { return mode("mode_9X9", "blockSize", 1e6); }, ""},
        {"a script for the store page", [] { return Refusal<Tessel::AppSettings>(App("storePageURL", "javascript:alert(1)")); },
         "\"storePageURL\" \"javascript:alert(1)\" is no address its button can open: a store page is an http:// or https:// address"},
        {"a local file for the store page", [] { return Refusal<Tessel::AppSettings>(App("storePageURL", "file:///etc/passwd")); },
         "\"storePageURL\" \"file:///etc/passwd\" is no address"},
        {"a mail address for a store", [] { return Refusal<Tessel::AppSettings>(App("samsungReviewURL", "mailto:x@example.org")); },
         "\"samsungReviewURL\" \"mailto:x@example.org\" is no address"},
        {"a local file for a store", [] { return Refusal<Tessel::AppSettings>(App("amazonReviewURL", "FILE:///x")); },
         "\"amazonReviewURL\" \"FILE:///x\" is no address"},
        {"an identifier with a space",
         [] { return Refusal<Tessel::AppSettings>({{"storePageURL", "https://s.example.org/?id="}, {"applicationIdentifier", "a b"}}); },
         "\"applicationIdentifier\" \"https://s.example.org/?id=a b\" is no address"},
        {"a store page completed by its identifier",
         [] { return Refusal<Tessel::AppSettings>({{"storePageURL", "https://"}, {"applicationIdentifier", "s.example.org/a"}}); }, ""},
        {"an identifier with no store page", [] { return Refusal<Tessel::AppSettings>(App("applicationIdentifier", "a b")); }, ""},
        {"a local privacy page", [] { return Refusal<Tessel::AppSettings>(App("privacyPolicyURL", "file:///tmp/p.html")); },
         "\"privacyPolicyURL\" \"file:///tmp/p.html\" is no address its button can open: only http://, https:// and mailto:"},
        {"a script for support", [] { return Refusal<Tessel::AppSettings>(App("supportURL", "javascript:x()")); }, "\"supportURL\""},
        {"a page on two lines", [] { return Refusal<Tessel::AppSettings>(App("supportURL", "https://a.example.org/\nx")); },
         "\"supportURL\" \"https://a.example.org/?x\" is no address"},
        {"support by mail", [] { return Refusal<Tessel::AppSettings>(App("supportURL", "mailto:help@example.org")); }, ""},
    };
    // The store page is judged joined to the application identifier: a bare scheme passes once the
    // identifier completes it, and an identifier with a space is refused under its own name, but
    // only when a store page is set. A line break in an address appears as a question mark in the
    // message, which keeps the message on one line.
    Expect(cases);
}

TEST(DesignerData, AssetPathsStayInsideTheAssetsFolder) {
    // Two dots climb only when they are a whole path component, so names that merely contain them,
    // such as ..x and x.., are accepted.
    for (const char* inside : {"lang/en.xml", "en.xml", "lang/..x/en.xml", "lang/x../en.xml"})
        EXPECT_TRUE(engine::Resources::IsAssetPath(inside)) << inside;
    // Backslashes count as separators too, so a path written with them is refused on every
    // platform. The empty path is refused as well.
    for (const char* outside : {"", "/etc/passwd", "../lang/en.xml", "lang/../../x", "lang\\..\\..\\x", "..", "\\x"})
        EXPECT_FALSE(engine::Resources::IsAssetPath(outside)) << outside;
    std::string text;
    // ReadText has to apply the rule itself, without its caller asking IsAssetPath first. The
    // successful read that follows shows that the assets folder is reachable, so this failure is
    // not just a wrong folder.
    EXPECT_FALSE(engine::Resources::ReadText("../CMakeLists.txt", text)) << "read from outside the assets folder";
    EXPECT_TRUE(engine::Resources::ReadText("lang/en.xml", text));
}

/// The program started on a copy of the assets with one file replaced: its exit status and
/// what it printed on standard error.
struct Start {
    // The exit code, or -1 when the program could not be started or did not exit normally.
    int status = 0;
    std::string errors;
};
// Works on a full copy of the assets, so the real ones stay untouched and the replaced file is the
// only difference. `file` is relative to the assets folder, and its folder must already exist
// there.
Start StartWith(const std::string& file, const std::string& content) {
    // The process id keeps test processes running side by side out of each other's folder. Within
    // one process the name is the same for every call, so calls must not overlap.
    const fs::path assets = fs::temp_directory_path() / ("tessel-assets-" + std::to_string(getpid()));
    // Clears what an interrupted run with the same process id may have left behind.
    fs::remove_all(assets);
    fs::copy(engine::Resources::AssetsDir(), assets, fs::copy_options::recursive);
    // The stream is a temporary, closed at the end of this statement, so the content is on disk
    // before the program starts. Opening it this way empties the copied file first.
    std::ofstream(assets / file) << content;
    // The order of the redirections matters: standard error is first pointed at the pipe, then
    // standard output alone is discarded. Swapped, both would be discarded and `errors` would stay
    // empty. Standard input is empty, so a read from it ends at once.
    const std::string command = "TESSEL_ASSETS=" + assets.string() + " " + TESSEL_BINARY_DIR + "/tessel --drive </dev/null 2>&1 >/dev/null";
    Start out;
    FILE* p = popen(command.c_str(), "r");
    // A longer line arrives in several pieces, which the loop joins again. Reading to the end
    // before pclose keeps the program from blocking on a full pipe.
    char buffer[512];
    while (p && fgets(buffer, sizeof buffer, p)) out.errors += buffer;
    // pclose waits for the program to finish and returns a wait status, not an exit code; a failed
    // popen is carried on as -1.
    const int status = p ? pclose(p) : -1;
    // Only a normal exit holds a code to extract. Everything else becomes -1, which neither test
    // mistakes for its expected 0 or 1.
    out.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    fs::remove_all(assets);
    return out;
}

// Checks the whole path from a file on disk to the exit status, where the tests above call the
// reader directly. The files start from the game's own data, so each has one flaw in otherwise
// valid content.
TEST(DesignerDataProcess, AFileOfTheWrongShapeStopsStartUpWithOneMessage) {
    // Hides the outer Case within this test. `content` owns its text because dump() returns a
    // temporary string that a plain pointer would outlive.
    struct Case {
        const char* file;
        std::string content;
        const char* member;
    };
    json localization = json::parse(std::ifstream(engine::Resources::PathFor("LocalizationSettings")));
    localization["localizedLanguages"][0]["localizedTextFile"] = "../../../etc/passwd";
    json gamePlay = json::parse(std::ifstream(engine::Resources::PathFor("GamePlaySettings")));
    // The modes' own weights follow the entry to its new name.
    const std::string renamed = gamePlay["standardBlockShapesInfo"][0]["blockShape"];
    // `renamed` already holds a copy of the old name, which is needed below to find the weights
    // that refer to it.
    gamePlay["standardBlockShapesInfo"][0]["blockShape"] = "Shape_Nowhere";
    // Without this step a mode's weight would still name the old entry and could be refused for
    // that, hiding the message about the template. Members that are not objects, such as the
    // catalogues, are passed over.
    for (auto& [key, mode] : gamePlay.items())
        if (mode.is_object() && mode.contains("shapeWeights") && mode["shapeWeights"].contains(renamed)) {
            // The weight is copied to the new name before the old one is erased. Both changes
            // touch the inner weights object, not the one being iterated, so the loop stays valid.
            mode["shapeWeights"]["Shape_Nowhere"] = mode["shapeWeights"][renamed];
            mode["shapeWeights"].erase(renamed);
        }
    // Parsed afresh, since gamePlay already carries the renamed shape and a file with two flaws
    // would leave open which one is reported.
    json nowhere = json::parse(std::ifstream(engine::Resources::PathFor("GamePlaySettings")));
    // A valid JSON number that a double can hold, so the file parses and the refusal comes from
    // the check of the member's range.
    nowhere["mode_9X9"]["blockSpace"] = -1e308;
    json unsized = json::parse(std::ifstream(engine::Resources::PathFor("GamePlaySettings")));
    unsized["mode_12X12"]["boardSize"] = nullptr;
    json app = json::parse(std::ifstream(engine::Resources::PathFor("AppSettings")));
    app["storePageURL"] = "javascript:alert(1)//";
    json ads = json::parse(std::ifstream(engine::Resources::PathFor("AdsSettings")));
    ads["advertSeconds"] = nullptr;
    // `member` is the part of the message that names the member and the reason; the file name is
    // checked separately, from `file`.
    const Case cases[] = {
        {"settings/ShapeTemplates.json", "{}", "\"templates\" is missing"},
        {"settings/AppSettings.json", "[]", "must be a JSON object, not an array"},
        {"settings/LocalizationSettings.json", localization.dump(), "localizedTextFile\" \"../../../etc/passwd\" leads outside"},
        {"settings/GamePlaySettings.json", gamePlay.dump(), "names \"Shape_Nowhere\", which"},
        {"UIThemes/Theme-2.json", R"({"name": 2})", "\"name\" must be a string, not a whole number"},
        {"settings/GamePlaySettings.json", nowhere.dump(), "\"mode_9X9.blockSpace\" is out of range"},
        {"settings/GamePlaySettings.json", unsized.dump(), "\"mode_12X12.boardSize\" must be a whole number, not null"},
        {"settings/AppSettings.json", app.dump(), "\"storePageURL\" \"javascript:alert(1)//\" is no address"},
        {"settings/AdsSettings.json", ads.dump(), "\"advertSeconds\" must be a number, not null"},
    };
    // One copy of the assets and one program start per case, strictly in turn because StartWith
    // reuses its folder.
    for (const Case& k : cases) {
        const Start s = StartWith(k.file, k.content);
        // Exactly 1 is the refusal's own status; 0 would mean the file was accepted, and -1 that
        // the program did not end normally.
        EXPECT_EQ(s.status, 1) << k.file << ": " << s.errors;
        EXPECT_NE(s.errors.find(k.file), std::string::npos) << "the message names the file: " << s.errors;
        EXPECT_NE(s.errors.find(k.member), std::string::npos) << k.file << ": " << s.errors;
        // Counts line ends, so a second message, or one broken over two lines, fails even when the
        // expected text is there.
        EXPECT_EQ(std::count(s.errors.begin(), s.errors.end(), '\n'), 1) << "one message: " << s.errors;
    }
}

// The counterpart to the refusals: a negative weight beside positive ones must get through the
// complete start-up, not only through the reader.
TEST(DesignerDataProcess, ANegativeWeightStartsTheGame) {
    json gamePlay = json::parse(std::ifstream(engine::Resources::PathFor("GamePlaySettings")));
    // Only the first entry changes. The other entries must still give each mode that uses the
    // catalogue something to deal, or the start would be refused.
    gamePlay["standardBlockShapesInfo"][0]["spawnProbability"] = -2;
    const Start s = StartWith("settings/GamePlaySettings.json", gamePlay.dump());
    EXPECT_EQ(s.status, 0) << s.errors;
    // Standard error must stay empty, so the weight may not cause even a warning.
    EXPECT_EQ(s.errors, "");
}

}  // namespace
