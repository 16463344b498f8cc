// Rizezi's statue stands where fixed formulas put it, beside a planet whose counters sit at the top left. Her
// frames may leave clear margins, so what decides whether she covers the counters is where her pixels lie.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/economy.h"
#include "support/painted.h"
#include "support/town_player.h"

namespace tavin {
namespace {

class StatueRoom : public testing::Test, public TownPlayer {};

// The counters' plates, not the locks' labels, which the Part lays across her at some levels.
std::vector<Rect> CounterPlates(TownPlayer& player) {
  std::vector<Rect> plates;
  std::vector<Vec2> lockLabels;
  for (const Sighting& seen : player.OnScreen()) {
    if (seen.frame == "caption_plate.png") plates.push_back(seen.box);
    if (seen.text && seen.text->starts_with("[")) lockLabels.push_back(seen.box.Center());
  }
  std::erase_if(plates, [&](const Rect& plate) {
    return std::ranges::any_of(lockLabels, [&](Vec2 label) { return plate.Contains(label); });
  });
  return plates;
}

TEST_F(StatueRoom, TheStatueAndHerHairLeaveTheCountersFreeOnBothSides) {
  struct Sight {
    int level;
    bool backSide;
    std::string_view statue, hair;
  };
  const Sight sights[]{
      {0, false, "rizezi_RE_rock_cut001.png", "rizezi_RE_rock_hair_cut2.png"},
      {4, false, "rizezi_RE_rock_cut004.png", "rizezi_RE_rock_hair_cut2.png"},
      {5, true, "rizezi_RE_back_cut001.png", "rizezi_RE_back_hair_cut.png"},
      {8, true, "rizezi_RE_back_cut004.png", "rizezi_RE_back_hair_cut.png"},
      {9, true, "rizezi_RE_back_cut005.png", "rizezi_RE_back_hair_cut.png"},
      {10, true, "rizezi_RE_back_a000_cut.png", "rizezi_RE_back_a000_cut1.png"},
  };
  for (const Sight& sight : sights) {
    SCOPED_TRACE(sight.statue);
    // Long numbers on every counter.
    PrepareTown([&] {
      SetBoundaryLevel(sight.level);
      g_nMagicStone = 99'999;
      g_llTOTALAWAKEPOINT = 99'999'999;
      g_llTotalPopulation = 999'999;
    });
    LaunchToTown();
    if (sight.backSide) Open(SceneId::kBackSide);
    const std::vector<Rect> plates = CounterPlates(*this);
    ASSERT_EQ(plates.size(), 6u);
    for (const std::string_view part : {sight.statue, sight.hair}) {
      const Rect painted = PaintedBox(Find(part), part);
      ASSERT_GT(painted.size.width * painted.size.height, 0) << part;
      for (const Rect& plate : plates) {
        EXPECT_FALSE(plate.Overlap(painted))
            << part << " covers a counter at " << plate.Left() << ", " << plate.Bottom();
      }
    }
  }
}

}  // namespace
}  // namespace tavin
