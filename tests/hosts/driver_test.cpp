// tavin-drive, as the tools that speak its protocol see it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "hosts/drive/protocol.h"
#include "support/player.h"
#include "support/shell.h"

namespace tavin {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class DriverTest : public testing::Test, public Player {
 protected:
  // Serves the commands in this process, on the player's own game, so a test can look at the
  // game's clock and state between calls.
  std::string Ask(const std::string& commands) {
    std::istringstream input(commands);
    std::ostringstream output;
    Serve(Game(), input, output);
    return output.str();
  }

  // In a process of its own, on a copy of the saves.
  ShellResult Drive(std::string_view script) const {
    // Each call starts from a fresh copy and a fixed time, so one run can't influence the next.
    // The script is the driver's standard input.
    return RunShell(
        Format("cp -r %s saves && %s --save-dir saves --assets %s --time 1234567890123", Quoted(SaveDir()),
               Quoted(TAVIN_BINARY_DIR "/tavin-drive"), Quoted(TAVIN_ASSET_DIR)),
        script);
  }
};

TEST_F(DriverTest, CommandsTakeTheirFrames) {
  // A wait is rounded up to a whole frame, a tap takes four, and each down, move or up takes one.
  // The carriage return after the last "up 0" must be tolerated.
  for (const auto& [commands, frames] : {std::pair{"wait 1000", 60},
                                         {"wait 1", 1},
                                         {"tap 5 5.5", 4},
                                         {"down 0 1 1\ndown 1 2 2\nmove 0 3 3 1 4 4\nup 1\nup 0\r", 5},
                                         {"background\nforeground", 2},
                                         {"look\nsignin\npurchase ok\npurchase fail", 0}}) {
    Launch();
    const std::int64_t start = Game().UnixMilliseconds();
    EXPECT_THAT(Ask(commands), testing::Not(HasSubstr("error"))) << commands;
    // Whole milliseconds are compared: 4 frames are 4000 / 60 = 66.
    EXPECT_EQ(Game().UnixMilliseconds() - start, frames * 1000 / 60) << commands;
  }
}

TEST_F(DriverTest, ABadCommandIsRefusedAndChangesNothing) {
  Launch();
  const std::int64_t start = Game().UnixMilliseconds();
  // Besides unknown words these are known commands with a missing, malformed or surplus argument,
  // a finger that isn't down, and a shot without a file.
  for (const std::string command :
       {" ", "dance", "\xff\"", "wait", "wait -1", "wait 1x", "tap 1", "tap nan 1", "back now", "up 3",
        "move 0 1 1", "purchase maybe", "shot"}) {
    EXPECT_THAT(Ask(command), StartsWith(R"({"ok":false,"error":")")) << command;
  }
  // Time passes by frames, so an unchanged clock shows that none ran. The next check makes sure
  // that "back now" wasn't taken for "back".
  EXPECT_EQ(Game().UnixMilliseconds(), start);
  EXPECT_FALSE(Game().HasEnded());
}

TEST_F(DriverTest, LooksAndShoots) {
  Options().size = {480, 270};
  Launch();
  // Asks for a picture that doesn't exist, so that the first look has something to report as
  // missing. The second look must find the list emptied.
  GetFrame("nothing.png");
  EXPECT_THAT(Ask("look"),
              testing::AllOf(StartsWith(R"({"ok":true,"scene":"LoadingLayer","nodes":[{"frame":)"),
                             HasSubstr(R"({"text":"TAVIN","box":[)"),
                             HasSubstr(R"("sounds":[],"calls":[],"missing":["nothing.png"]})")));
  EXPECT_THAT(Ask("look"), HasSubstr(R"("missing":[])"));

  // The space in the name checks that the rest of the line is taken as one path.
  const std::filesystem::path file = SaveDir() / "a shot.png";
  EXPECT_EQ(Ask("shot " + file.string()), "{\"ok\":true}\n");
  EXPECT_EQ(Bitmap::Load(file).value().Width(), 480);
  // The shot just saved is a file, so nothing can be created below it.
  EXPECT_THAT(Ask("shot " + (file / "below.png").string()), HasSubstr("error"));
}

TEST_F(DriverTest, ExitsOnceTheGameHasQuit) {
  const ShellResult result = Drive("wait 100\nback\nlook\n");
  EXPECT_EQ(result.status, 0) << result.errors;
  // Two answers to three commands: the one to "back" says that the game has ended, and "look" gets
  // none.
  EXPECT_EQ(result.output, "{\"ok\":true}\n{\"ok\":true,\"ended\":true}\n");
}

// Whatever the first command is, it is answered with what the player would be told, and nothing is built to
// look at.
TEST_F(DriverTest, AnUnreadableSaveAnswersTheFirstCommandAndEndsTheDriver) {
  std::filesystem::create_directory(SaveDir() / "Magic.txt");
  for (const std::string_view command : {"look", "wait 100", "tap 5 5"}) {
    const ShellResult result = Drive(Format("%s\nlook\n", command));
    EXPECT_EQ(result.status, 1) << command << result.errors;
    EXPECT_THAT(result.output, StartsWith(R"({"ok":false,"error":"Tavin can't read the saved game in )"))
        << command;
    EXPECT_THAT(result.output, HasSubstr("Magic.txt: it is a folder, not a file."));
    EXPECT_THAT(result.output, testing::EndsWith("\"ended\":true}\n"));
    // One line for two commands, so the driver has stopped before the second.
    EXPECT_EQ(std::ranges::count(result.output, '\n'), 1) << result.output;
  }
}

TEST_F(DriverTest, TheSameScriptAndTimeGiveTheSameGame) {
  PrepareReturningPlayer();
  LaunchToTown();  // Leaves a town's files behind.
  Launch();
  WaitFor("button_ok2.png");
  const Vec2 ok = Find("button_ok2.png").Center();
  Kill();

  std::string script = Format("wait 3500\ntap %f %f\nlook\n", ok.x, ok.y);
  // The steps of 433 and 271 wrap at the edges and scatter the taps: the fifth lands at 1732, 4
  // and the sixth at 245, 275.
  for (int i = 0; i < 40; ++i)
    script += Format("tap %d %d\nwait 700\nlook\n", i * 433 % 1920, i * 271 % 1080);
  const ShellResult first = Drive(script);
  EXPECT_EQ(first.status, 0) << first.errors;
  EXPECT_THAT(first.output, HasSubstr("KMainStage"));
  // Compared inside EXPECT_TRUE, so that a failure doesn't print both long outputs.
  EXPECT_TRUE(Drive(script).output == first.output);
}

}  // namespace
}  // namespace tavin
