/*
 * Plays the ending scene in the game's own time and checks it by what is on show: the stone
 * breaks, four lines are spoken, and then a parade passes below the flight until the player goes
 * home. Most tests visit the scene, and those about the parade get past the talk with
 * PlayToTheParade. Expected sizes and places are worked out from the sizes of the pictures and the
 * window.
 */
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <tuple>

#include "core/catalogue.h"
#include "core/design_size.h"
#include "core/flow.h"
#include "screen_test.h"

namespace tavin {
namespace {

using testing::ElementsAre;

constexpr std::string_view kNext = "Next50.png";
constexpr std::string_view kHome = "homebtn50.png";

class TheEnding : public ScreenTest {
 protected:
  // Next appears when the talk begins, and the tap on the fourth line starts the parade.
  void PlayToTheParade() {
    WaitFor(kNext, 12'000);
    for (int line = 0; line < 4; ++line) Tap(kNext);
  }

  // His flight switches between two pictures, so the one on show is measured.
  float TavinsHeight() { return Find(Sees("t_end_01.png") ? "t_end_01.png" : "t_end_02.png").Center().y; }
};

TEST_F(TheEnding, RizeziWakesAndTheTwoTakeTurnsToSpeak) {
  Visit(SceneId::kEnding);
  Wait(1400);
  EXPECT_EQ(g_nGameState, GAME_STATE_ENDING_START);
  Wait(9900);
  // 11.3 seconds in, the last piece is there and Next is not. It has to come within the next half
  // second.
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
    // The letters must leave at least 30 of the window's height free.
    EXPECT_LT(Find(Texts().at(0)).size.height, Find("button_a.png").size.height - 30);
    EXPECT_FALSE(Sees(kHome));
    Tap(kNext);
  }
  EXPECT_TRUE(Sees(kHome) && Sees("land.png") && !Sees(kNext));
  EXPECT_EQ(TakeSounds().back(), "MAINBGM.ogg");
}

// On a flat window the speakers, the window and the flight keep their sizes and places and stay on the
// screen; only the stone, three times the planet's statue, is shrunk to fit. Its pieces stand in their order.
TEST_F(TheEnding, OnAFlatWindowOnlyTheStoneShrinks) {
  Options().size = {2400, 1080};
  Visit(SceneId::kEnding);
  Wait(5000);  // The stone has broken, and the mask over her face is breaking.
  const std::vector<Sighting> drawn = Game().Look();
  // The place in the list of the first picture with this prefix, smaller meaning further back.
  // With no match it is the length of the list, which is larger than any real place.
  const auto depth = [&](std::string_view prefix) {
    return std::ranges::find_if(drawn,
                                [&](const Sighting& sighting) {
                                  return sighting.frame && sighting.frame->starts_with(prefix);
                                }) -
           drawn.begin();
  };
  EXPECT_LT(depth("rizezi_RE_rock_hair"), depth("rizezi_RE_rock_noface"));
  EXPECT_LT(depth("rizezi_RE_rock_noface"), depth("rizezi_RE_rock_eye"));
  EXPECT_LT(depth("rizezi_RE_rock_eye"), depth("rizezi_plus_cut"));
  EXPECT_LT(depth("rizezi_plus_cut"), depth("rizezi_RE_rock_crash"));
  const Rect stone = Find("rizezi_plus_cut.png");
  // FitScale is in this product and in none of the sizes below, which is what sets the stone
  // apart.
  EXPECT_NEAR(stone.size.height, 3 * FitScale() * FrameSize("rizezi_plus_cut.png").height, 0.5);
  EXPECT_TRUE(stone.Top() <= WinSize().height && stone.origin.y >= 0);

  WaitFor(kNext, 8000);
  EXPECT_NEAR(Find("rizezi_standing.png").size.height, 1.7 * FrameSize("rizezi_standing.png").height, 0.5);
  // Thirty below the middle of the screen.
  EXPECT_LT(Distance(Find("rizezi_standing.png").Center(), WinSize().Center() - Vec2{0, 30}), 0.5);
  const Rect window = Find("button_a.png");
  EXPECT_NEAR(window.size.height, 3 * LoadAtlas("Arian.plist").Get("button_a.png").size.height, 0.5);
  EXPECT_LT(Distance(window.Center(), {WinSize().width / 2, WinSize().height / 10}), 0.5);

  // The third line, four rows of letters, is taller than its box, a fifth of this screen's height.
  for (int line = 0; line < 4; ++line) {
    const Rect text = Find(Texts().at(0)), window = Find("button_a.png");
    EXPECT_GE(text.origin.y, -0.5) << Texts().at(0);
    // The box is a fifth of the screen high and centred at a tenth, so it reaches down to the
    // edge. A taller text kept above the edge has its centre higher than that, and the window
    // follows it: a text of 0.24 of the height standing on the edge is centred at 0.12.
    EXPECT_LT(
        Distance(window.Center(), {WinSize().width / 2, std::max(text.Center().y, WinSize().height / 10)}),
        0.5)
        << Texts().at(0);
    EXPECT_LT(text.Top(), window.Top());
    Tap(kNext);
  }
  // Looks once a second, so that the flight is seen at many heights and not just at its start.
  for (int second = 0; second < 20; ++second) {
    Wait(1000);
    for (const Sighting& flyer : Game().Look()) {
      if (flyer.frame && (flyer.frame->starts_with("p_end") || flyer.frame->starts_with("t_end"))) {
        EXPECT_LE(flyer.box.Top(), WinSize().height) << *flyer.frame << " after " << second << " s";
      }
    }
  }
}

TEST_F(TheEnding, TheParadePassesAndTheFlightGoesOnUntilHome) {
  // The flag decides where home leads: KBackSide here, and KMainStage in the last test, which
  // leaves it alone.
  Visit(SceneId::kEnding, [] { g_bBackSide = true; });
  PlayToTheParade();
  Wait(10'000);
  const float lowest = TavinsHeight();
  // Row 5 is the first unit that the tests expect in the parade.
  EXPECT_TRUE(Sees(g_pKHumanICON[5].m_strFrame));
  Wait(5000);
  EXPECT_NEAR(TavinsHeight(), lowest + FrameSize("t_end_01.png").height / 2, 1) << "half his height above";
  EXPECT_FALSE(Sees(g_pKHumanICON[5].m_strFrame));

  // This makes 390 seconds since the parade began, when the last building is passing. Ten more and
  // it is gone.
  Wait(375'000);
  EXPECT_TRUE(Sees(g_pKICON.back().m_strFrame));
  Wait(10'000);
  EXPECT_FALSE(Sees(g_pKICON.back().m_strFrame));
  // 390 seconds after the first measurement he is at his lowest again, with the parade over.
  EXPECT_NEAR(TavinsHeight(), lowest, 1);

  Tap(kHome);
  EXPECT_EQ(SceneName(), "KBackSide");
}

// Units stand half their unscaled height below the top of the ground, buildings half theirs above it, and the
// ground is tall enough for the biggest bosses' feet.
TEST_F(TheEnding, TheParadeMarchesAtItsHeightsAndLeavesAtItsEnds) {
  Visit(SceneId::kEnding);
  PlayToTheParade();
  const float ground = FrameSize("land.png").height;
  std::map<std::string, float, std::less<>> heights;
  // With ground of 300 and pictures 100 high, a building is centred at 350 and a unit at 250.
  for (const KICon& building : g_pKICON)
    heights[building.m_strFrame] = ground + FrameSize(building.m_strFrame).height / 2;
  std::string widest;
  float widestWidth = 0;
  for (int row = 5; row < std::ssize(g_pKHumanICON); ++row) {
    const Human& unit = g_pKHumanICON[row];
    const Size size = FrameSize(unit.m_strFrame);
    // The unscaled height counts here. A unit 100 high drawn at twice its size is still centred at
    // 250 on ground of 300, so its feet reach down to 150. Big scales are what could push them off
    // the screen, hence the check of the bottom edge below.
    heights[unit.m_strFrame] = ground - size.height / 2;
    // Width, unlike height, is taken as drawn, scale included, since it decides how far a unit
    // sticks out at the side.
    if (unit.m_fScale * size.width > widestWidth)
      std::tie(widest, widestWidth) = std::tuple(unit.m_strFrame, unit.m_fScale * size.width);
  }

  int queueing = 0;
  for (const Sighting& sighting : Game().Look()) {
    const auto height = sighting.frame ? heights.find(*sighting.frame) : heights.end();
    // Takes those whose centre is still beyond the right edge, waiting to march in.
    if (height == heights.end() || sighting.box.Center().x < WinSize().width) continue;
    ++queueing;
    SCOPED_TRACE(*sighting.frame);
    EXPECT_NEAR(sighting.box.Center().y, height->second, 0.5);
    EXPECT_GE(sighting.box.Bottom(), 0);
  }
  // Without this the loop would pass if it had found nothing to check.
  EXPECT_GT(queueing, 400);

  // Even the widest leaves the screen at the same spot, and goes.
  std::optional<float> lastX;
  WaitUntil(
      [&] {
        const std::vector<Sighting> sightings = Game().Look();
        const auto found = std::ranges::find(sightings, std::optional(widest), &Sighting::frame);
        // Not found means gone if the unit has been seen before, and not yet there otherwise. The
        // last x noted is thus the spot where it left.
        if (found == sightings.end()) return lastX.has_value();
        lastX = found->box.Center().x;
        return false;
      },
      300'000);
  // The leeway covers what it marches between two looks.
  EXPECT_NEAR(lastX.value(), -200, 5) << widest;
}

TEST_F(TheEnding, GoesOnWithoutThePictureOfRizeziStanding) {
  namespace fs = std::filesystem;
  const TempFolder assets;
  for (const fs::path& file : fs::directory_iterator(TAVIN_ASSET_DIR)) {
    // Links stand in for every other file, so the one changed list of frames is all that differs
    // from the real assets.
    if (file.filename() != "Arian.plist") fs::create_symlink(file, assets.Path() / file.filename());
  }
  std::string frames = Files(TAVIN_ASSET_DIR, {}).ReadAsset("Arian.plist").value();
  // The picture stays in the list under another name, so a search for its own finds nothing. Had
  // the name not been there, insert would throw and fail the test.
  frames.insert(frames.find("rizezi_standing.png"), "not_");
  std::ofstream(assets.Path() / "Arian.plist") << frames;
  Options().folders.assets = assets.Path();

  Visit(SceneId::kSettings);
  ReplaceScene(SceneId::kEnding);
  Game().Wait(12'000);
  // Reported once and alone, although the scene goes on without it.
  EXPECT_THAT(Game().TakeHappenings().missing, ElementsAre("rizezi_standing.png"));
  PlayToTheParade();
  Tap(kHome);
  EXPECT_EQ(SceneName(), "KMainStage");
}

}  // namespace
}  // namespace tavin
