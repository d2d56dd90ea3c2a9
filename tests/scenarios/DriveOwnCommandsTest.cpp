// Each drive carries its own commands: a second drive on the same game neither takes over
// the first one's session nor leaves it holding commands of a drive that is gone.
#include <gtest/gtest.h>

#include <memory>

#include "app/Drive.h"
#include "app/Host.h"
#include "engine/Time.h"

using nlohmann::json;
using tessel::app::Drive;

namespace {

json Send(Drive& drive, const std::string& line) { return json::parse(drive.HandleLine(line)); }

TEST(DriveOwnCommands, EachDriveAnswersForItselfAndOutlivesAnother) {
    tessel::app::Host host{tessel::app::HostOptions{.dataDir = "", .seed = 1, .tutorialShown = true}};
    auto first = std::make_unique<Drive>(host.runtime());
    auto second = std::make_unique<Drive>(host.runtime());

    ASSERT_TRUE(Send(*first, R"({"cmd":"quit"})")["ok"]);
    EXPECT_TRUE(first->quit()) << "the quit goes to the drive that read it";
    EXPECT_FALSE(second->quit()) << "and to no other";

    second.reset();
    // The first drive still plays its game through its own commands.
    const int frames = engine::Time::frameCount;
    ASSERT_TRUE(Send(*first, R"({"cmd":"advance","seconds":0.5})")["ok"]);
    EXPECT_GE(engine::Time::frameCount, frames + 30);
    ASSERT_TRUE(Send(*first, R"({"cmd":"start","mode":"Mode_6X6"})")["ok"]);
    Send(*first, R"({"cmd":"advance","seconds":0.2})");
    const json state = Send(*first, R"({"cmd":"state"})")["state"];
    EXPECT_EQ(state["mode"], "Mode_6X6");
    EXPECT_EQ(state["board"].size(), 6u);

    // A drive made after the first one is gone answers for the same game with a table of its own.
    first.reset();
    Drive third(host.runtime());
    EXPECT_EQ(Send(third, R"({"cmd":"state"})")["state"]["boardSize"], 6);
    EXPECT_FALSE(third.quit());
}

}  // namespace
