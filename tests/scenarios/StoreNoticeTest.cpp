// The player is told on screen, once a run, in the game's language, whenever the store cannot
// keep their progress: a store that cannot be used, a damaged one started afresh, a write that
// fails in the middle of play, and a data folder another copy of the game owns, where this
// copy plays from what the store holds and never writes it. The notice takes its turn among
// the pop-ups and waits for a dialogue already open.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Drive.h"
#include "app/Host.h"
#include "engine/Engine.h"
#include "engine/Prefs.h"
#include "engine/ui/Graphic.h"
#include "profile/CurrencyManager.h"
#include "profile/LocalizationManager.h"
#include "profile/ProfileManager.h"
#include "scenarios/GameProcess.h"
#include "scenarios/SavedGameScene.h"
#include "support/FileSizeCap.h"
#include "ui/CommonMessageScreen.h"
#include "ui/UIController.h"

namespace {

using nlohmann::json;
using Strings = std::vector<std::string>;
using Tessel::Localization::LocalizationManager;

struct StoreScene {
    std::string dir = save_test::MakeDataDir();
    std::unique_ptr<tessel::app::Host> host;
    std::unique_ptr<tessel::app::Drive> drive;

    ~StoreScene() {
        drive.reset();
        host.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
    void Launch(const std::string& dataDir, bool tutorialShown = true) {
        host = std::make_unique<tessel::app::Host>(
            tessel::app::HostOptions{.dataDir = dataDir, .seed = 3, .tutorialShown = tutorialShown});
        ASSERT_TRUE(host->ok()) << host->error();
        drive = std::make_unique<tessel::app::Drive>(rt());
        rt().Advance(2.0);
    }
    void Close() {
        drive.reset();
        host.reset();
    }
    engine::Runtime& rt() { return host->runtime(); }
    Tessel::UIController& ui() { return *Tessel::UIController::Existing(); }
    json Call(const json& cmd) { return json::parse(drive->HandleLine(cmd.dump())); }
    void Press(const std::string& name) {
        const json r = Call({{"cmd", "press"}, {"name", name}});
        ASSERT_TRUE(r.value("ok", false)) << name << ": " << r.dump();
        rt().Advance(1.0);
    }
    bool MessageOpen() { return ui().commonMessageScreen && ui().commonMessageScreen->activeInHierarchy(); }
    /// The message screen's title and text while it is open; empty when it is not.
    std::pair<std::string, std::string> Message() {
        if (!MessageOpen()) return {};
        auto* screen = ui().commonMessageScreen->GetComponent<Tessel::CommonMessageScreen>();
        return {screen->txtTitle->text, screen->txtDescription->text};
    }
};

/// The title and text of the tags, as the current language has them (both must exist).
std::pair<std::string, std::string> Words(const char* titleTag, const char* messageTag) {
    const std::string title = LocalizationManager::GetTextWithTag(titleTag);
    const std::string message = LocalizationManager::GetTextWithTag(messageTag);
    EXPECT_FALSE(title.empty()) << titleTag;
    EXPECT_FALSE(message.empty()) << messageTag;
    return {title, message};
}

void WriteFile(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

TEST(StoreNotice, AStoreThatCannotBeKeptOrWasResetIsToldOnceBeforeTheOtherPopups) {
    const struct {
        const char* what;
        std::string (*prepare)(const std::string& dir);  // the data folder to start on
        const char* titleTag;
        const char* messageTag;
    } cases[] = {
        {"a damaged store", [](const std::string& dir) {
             WriteFile(dir + "/prefs.sqlite3", std::string(5000, 'x'));
             return dir;
         }, "txtStoreResetTitle", "txtStoreReset"},
        {"a data path that is a file", [](const std::string& dir) {
             WriteFile(dir + "/plain-file", "not a folder");
             return dir + "/plain-file";
         }, "txtStoreNotKeptTitle", "txtStoreNotKept"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StoreScene s;
        testing::internal::CaptureStderr();
        s.Launch(c.prepare(s.dir), false);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(s.Message(), Words(c.titleTag, c.messageTag));
        // Either way the player starts as a new one, whose first day's gift waits behind the notice.
        EXPECT_EQ(s.ui().orderedPopupStack, (Strings{"CommonMessageScreen", "DailyRewardScreen"}));
        EXPECT_FALSE(s.ui().dailyRewardScreen->activeInHierarchy());

        s.Press("BtnConfirm");
        EXPECT_FALSE(s.MessageOpen());
        EXPECT_TRUE(s.ui().dailyRewardScreen->activeInHierarchy()) << "the next pop-up shows";
        s.Press("BtnContinue");
        s.rt().Advance(5.0);
        EXPECT_FALSE(s.MessageOpen()) << "told once";
        EXPECT_TRUE(s.ui().orderedPopupStack.empty());
    }
}

TEST(StoreNotice, AWriteThatFailsInPlayIsToldOnceAndWaitsForTheDialogueOpenBeforeIt) {
    StoreScene s;
    s.Launch(s.dir);
    s.Press("BtnContinue");  // the first day's gift
    s.rt().Advance(2.0);
    ASSERT_FALSE(s.MessageOpen());
    s.ui().QuitGamePopup();
    s.rt().Advance(1.0);
    const auto quit = s.Message();

    // The disk fills up: every write from here on fails, and the player hears of it once.
    const std::string big(100 * 1024, 'x');
    testing::internal::CaptureStderr();
    {
        FileSizeCap full(64 * 1024);
        for (int i = 0; i < 3; ++i) engine::Prefs::SetString("filler" + std::to_string(i), big);
        s.rt().Advance(1.0);
        EXPECT_EQ(s.Message(), quit) << "the open question is not replaced";
        EXPECT_EQ(s.ui().orderedPopupStack, Strings{"CommonMessageScreen"});
        s.Press("BtnPositive");  // "No": stay
        EXPECT_EQ(s.Message(), Words("txtStoreNotKeptTitle", "txtStoreWriteFailed"));
        s.Press("BtnConfirm");
        for (int i = 3; i < 6; ++i) engine::Prefs::SetString("filler" + std::to_string(i), big);
        s.rt().Advance(2.0);
    }
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(s.MessageOpen()) << "later failures say nothing more";
    EXPECT_TRUE(s.ui().orderedPopupStack.empty());
    EXPECT_EQ(s.ui().screenStack, Strings{"HomeScreen"});
}

TEST(StoreNotice, ASecondWindowOnAnOwnedFolderPlaysFromACopyAndTheStoreKeepsTheOwnersProgress) {
    StoreScene s;
    process_test::GameProcess owner({"--drive", "--data-dir", s.dir}, s.dir + "/owner-stderr.txt");
    ASSERT_TRUE(owner.ok());
    // A new player's 240 gems and 260 more: 500 in the store.
    ASSERT_EQ(owner.Call({{"cmd", "gems.add"}, {"amount", 260}})["gems"].value("balance", 0), 500);

    testing::internal::CaptureStderr();
    s.Launch(s.dir);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("in use by another copy of the game"), std::string::npos) << said;
    EXPECT_EQ(s.Message(), Words("txtStoreElsewhereTitle", "txtStoreElsewhere"));
    EXPECT_EQ(Tessel::CurrencyManager::Instance()->GetCurrentGemsBalance(), 500) << "the copy shows the player's progress";

    // Both play: the owner earns 100 gems (600 shown), the copy 7 (507 shown) and a game of its own.
    ASSERT_EQ(owner.Call({{"cmd", "gems.add"}, {"amount", 100}})["gems"].value("balance", 0), 600);
    ASSERT_EQ(s.Call({{"cmd", "gems.add"}, {"amount", 7}})["gems"].value("balance", 0), 507);
    s.Press("BtnConfirm");
    EXPECT_FALSE(s.MessageOpen());
    ASSERT_TRUE(s.Call({{"cmd", "start"}, {"mode", "Mode_6X6"}}).value("ok", false));
    s.rt().Advance(2.0);
    ASSERT_TRUE(s.Call({{"cmd", "drag"}, {"slot", 0}, {"row", 0}, {"col", 0}}).value("ok", false));
    s.rt().Advance(2.0);  // the move's save
    EXPECT_TRUE(engine::Prefs::HasKey(Tessel::ProfileManager::GameProgressKey(Mode_6X6))) << "the copy keeps its game for the run";
    s.Close();
    owner.Send({{"cmd", "quit"}});
    EXPECT_EQ(owner.Wait(), 0) << process_test::ReadFile(s.dir + "/owner-stderr.txt");

    auto store = engine::OpenSqlitePrefs(s.dir + "/prefs.sqlite3");
    int balance = 0;
    EXPECT_TRUE(store->GetInt("currentBalance", balance));
    EXPECT_EQ(balance, 600) << "the owner's gems are kept, the copy's never written";
    EXPECT_FALSE(store->HasKey(Tessel::ProfileManager::GameProgressKey(Mode_6X6))) << "the copy's game is not in the store";
}

}  // namespace
