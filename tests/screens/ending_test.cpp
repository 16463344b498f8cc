#include <filesystem>
#include <fstream>

#include "core/catalogue.h"
#include "core/flow.h"
#include "screen_test.h"

namespace tavin {
namespace {

using testing::ElementsAre;

constexpr std::string_view kNext = "Next50.png";
constexpr std::string_view kHome = "homebtn50.png";

class TheEnding : public ScreenTest {
 protected:
  void PlayToTheParade() {
    WaitFor(kNext, 12'000);
    for (int line = 0; line < 4; ++line) Tap(kNext);
  }

  float TavinsHeight() { return Find(Sees("t_end_01.png") ? "t_end_01.png" : "t_end_02.png").Center().y; }
};

TEST_F(TheEnding, RizeziWakesAndTheTwoTakeTurnsToSpeak) {
  Visit(SceneId::kEnding);
  Wait(1400);
  EXPECT_EQ(g_nGameState, GAME_STATE_ENDING_START);
  Wait(9900);
  EXPECT_TRUE(Sees("rizezi_RE_rock_eye009.png") && !Sees(kNext));
  EXPECT_THAT(TakeSounds(), ElementsAre("glass.ogg", "glass.ogg"));
  WaitFor(kNext, 500);

  const std::pair<std::string_view, bool> lines[]{{"You saved my planet!", true},
                                                  {"My name is Tavin", false},
                                                  {"To save Natura", true},
                                                  {"Of course", false}};
  for (const auto& [opening, byRizezi] : lines) {
    SCOPED_TRACE(opening);
    ASSERT_TRUE(SeesTextWith(opening));
    EXPECT_EQ(Sees("rizezi_standing.png"), byRizezi);
    EXPECT_EQ(Sees("tavin_ending_m.png"), !byRizezi);
    EXPECT_LT(Find(Texts().at(0)).size.height, Find("button_a.png").size.height - 30);
    EXPECT_FALSE(Sees(kHome));
    Tap(kNext);
  }
  EXPECT_TRUE(Sees(kHome) && Sees("land.png") && !Sees(kNext));
  EXPECT_EQ(TakeSounds().back(), "MAINBGM.ogg");
}

TEST_F(TheEnding, TheParadePassesAndTheFlightGoesOnUntilHome) {
  Visit(SceneId::kEnding, [] { g_bBackSide = true; });
  PlayToTheParade();
  Wait(10'000);
  const float lowest = TavinsHeight();
  EXPECT_TRUE(Sees(g_pKHumanICON[5].m_strFrame));
  Wait(5000);
  EXPECT_GT(TavinsHeight(), lowest + 100);
  EXPECT_FALSE(Sees(g_pKHumanICON[5].m_strFrame));

  Wait(375'000);
  EXPECT_TRUE(Sees(g_pKICON.back().m_strFrame));
  Wait(10'000);
  EXPECT_FALSE(Sees(g_pKICON.back().m_strFrame));
  EXPECT_NEAR(TavinsHeight(), lowest, 1);

  Tap(kHome);
  EXPECT_EQ(SceneName(), "KBackSide");
}

TEST_F(TheEnding, EvenTheGiantsParadeWithTheirFeetOnTheScreen) {
  Visit(SceneId::kEnding);
  PlayToTheParade();
  int queueing = 0;
  for (const Sighting& sighting : Game().Look()) {
    if (sighting.box.Center().x < WinSize().width) continue;
    ++queueing;
    EXPECT_GE(sighting.box.Bottom(), 0) << *sighting.frame;
  }
  EXPECT_GT(queueing, 400);
}

TEST_F(TheEnding, GoesOnWithoutThePictureOfRizeziStanding) {
  namespace fs = std::filesystem;
  const TempFolder assets;
  for (const fs::path& file : fs::directory_iterator(TAVIN_ASSET_DIR)) {
    if (file.filename() != "Arian.plist") fs::create_symlink(file, assets.Path() / file.filename());
  }
  std::string frames = Files(TAVIN_ASSET_DIR, {}).ReadAsset("Arian.plist").value();
  frames.insert(frames.find("rizezi_standing.png"), "not_");
  std::ofstream(assets.Path() / "Arian.plist") << frames;
  Options().folders.assets = assets.Path();

  Visit(SceneId::kSettings);
  ReplaceScene(SceneId::kEnding);
  Game().Wait(12'000);
  EXPECT_THAT(Game().TakeHappenings().missing, ElementsAre("rizezi_standing.png"));
  PlayToTheParade();
  Tap(kHome);
  EXPECT_EQ(SceneName(), "KMainStage");
}

}  // namespace
}  // namespace tavin
