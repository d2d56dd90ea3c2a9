// One copy of the game owns a data folder. A drive or headless run on a folder another copy
// owns says so in one line and exits 1, leaving the owner's store alone; an owner that was
// killed leaves nothing behind that keeps the next start out, and that start owns the folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Prefs.h"
#include "scenarios/GameProcess.h"
#include "scenarios/SavedGameScene.h"

namespace {

using process_test::GameProcess;
using process_test::ReadFile;

// Declared first in each test, so it is destroyed last, after the GameProcess objects that use the
// folder. An ASSERT that returns early still runs the clean-up, and the error_code overload keeps
// a failed removal from throwing out of the destructor.
struct Folder {
    std::string dir = save_test::MakeDataDir();
    ~Folder() {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
};

// Counts newline characters, so text without a final newline comes out one short: a message that
// must count as 1 has to end its line.
int Lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

TEST(DataFolderOwner, ADriveOrHeadlessRunOnAFolderAnotherOwnsSaysSoInOneLineAndExitsOne) {
    Folder folder;
    GameProcess owner({"--drive", "--data-dir", folder.dir}, folder.dir + "/owner.txt");
    ASSERT_TRUE(owner.ok());
    // Waiting for the reply matters: it shows the owner is up and serving this folder before the
    // second copy starts, so the two do not race for it.
    ASSERT_TRUE(owner.Call({{"cmd", "prefs.set"}, {"key", "currentBalance"}, {"int", 600}}).value("ok", false));
    const std::vector<std::vector<std::string>> seconds = {{"--drive", "--data-dir", folder.dir},
                                                           {"--headless", "--data-dir", folder.dir}};
    for (const auto& args : seconds) {
        SCOPED_TRACE(args[0]);
        const std::string err = folder.dir + "/second.txt";
        GameProcess second(args, err);
        ASSERT_TRUE(second.ok());
        // 507 differs from the owner's 600, so a second copy that wrongly wrote to the store would
        // show in the balance checks below. Closing its input means it has no further commands to
        // wait for.
        second.Send({{"cmd", "prefs.set"}, {"key", "currentBalance"}, {"int", 507}});
        second.CloseInput();
        EXPECT_EQ(second.Wait(), 1);
        const std::string said = ReadFile(err);
        EXPECT_EQ(Lines(said), 1) << said;
        EXPECT_NE(said.find("tessel: the data folder " + folder.dir + " is in use by another copy of the game"), std::string::npos)
            << said;
    }
    // The balance is checked twice: here as the running owner answers it, and below from the file
    // once the owner has ended.
    const auto reply = owner.Call({{"cmd", "prefs.get"}, {"key", "currentBalance"}});
    EXPECT_EQ(reply.value("int", 0), 600) << reply.dump();
    owner.Send({{"cmd", "quit"}});
    EXPECT_EQ(owner.Wait(), 0) << ReadFile(folder.dir + "/owner.txt");
    int balance = 0;
    EXPECT_TRUE(engine::OpenSqlitePrefs(folder.dir + "/prefs.sqlite3")->GetInt("currentBalance", balance));
    EXPECT_EQ(balance, 600);
}

TEST(DataFolderOwner, AKilledOwnerNeverKeepsTheNextStartOut) {
    Folder folder;
    {
        // The inner scope ends the owner object before the next start, so only what the killed
        // process left in the folder can matter.
        GameProcess owner({"--drive", "--data-dir", folder.dir}, folder.dir + "/owner.txt");
        ASSERT_TRUE(owner.ok());
        ASSERT_TRUE(owner.Call({{"cmd", "prefs.set"}, {"key", "currentBalance"}, {"int", 600}}).value("ok", false));
        owner.Kill();
    }
    const std::string err = folder.dir + "/next.txt";
    GameProcess next({"--drive", "--data-dir", folder.dir}, err);
    ASSERT_TRUE(next.ok());
    // The owner got no quit command, so finding 600 here means the value had reached the store by
    // the time prefs.set was answered.
    const auto reply = next.Call({{"cmd", "prefs.get"}, {"key", "currentBalance"}});
    EXPECT_EQ(reply.value("int", 0), 600) << reply.dump() << ReadFile(err);
    ASSERT_TRUE(next.Call({{"cmd", "prefs.set"}, {"key", "currentBalance"}, {"int", 607}}).value("ok", false));
    // And the next one owns the folder now.
    GameProcess third({"--headless", "--data-dir", folder.dir}, folder.dir + "/third.txt");
    // next is still running and has answered commands, so this copy must be the one turned away,
    // without being sent any input.
    EXPECT_EQ(third.Wait(), 1) << ReadFile(folder.dir + "/third.txt");
    next.Send({{"cmd", "quit"}});
    EXPECT_EQ(next.Wait(), 0) << ReadFile(err);
    // Read after Wait, so nothing next wrote before it ended is missed.
    EXPECT_EQ(ReadFile(err).find("in use"), std::string::npos) << ReadFile(err);
    int balance = 0;
    EXPECT_TRUE(engine::OpenSqlitePrefs(folder.dir + "/prefs.sqlite3")->GetInt("currentBalance", balance));
    EXPECT_EQ(balance, 607);
}

}  // namespace
