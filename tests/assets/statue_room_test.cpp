// Rizezi's statue stands where fixed formulas put it, beside a planet whose counters sit at the top left. Her
// frames may leave clear margins, so what decides whether she covers the counters is where her pixels lie.
#include <gtest/gtest.h>

#include "support/painted.h"
#include "support/town_player.h"

namespace tavin {
namespace {

class StatueRoom : public testing::Test, public TownPlayer {};

TEST_F(StatueRoom, TheStatueAndHerHairLeaveTheCountersFreeOnBothSides) {
  struct Sight {
    int level;
    bool backSide;
    std::string_view statue, hair;
  };
  const Sight sights[]{
      {0, false, "rizezi_RE_rock_cut001.png", "rizezi_RE_rock_hair_cut2.png"},
      {5, true, "rizezi_RE_back_cut001.png", "rizezi_RE_back_hair_cut.png"},
      {9, true, "rizezi_RE_back_cut005.png", "rizezi_RE_back_hair_cut.png"},
      {10, true, "rizezi_RE_back_a000_cut.png", "rizezi_RE_back_a000_cut1.png"},
  };
  for (const Sight& sight : sights) {
    SCOPED_TRACE(sight.statue);
    PrepareTown([&] { SetBoundaryLevel(sight.level); });
    LaunchToTown();
    if (sight.backSide) Open(SceneId::kBackSide);
    for (const std::string_view part : {sight.statue, sight.hair}) {
      const Rect painted = PaintedBox(Find(part), part);
      ASSERT_GT(painted.size.width * painted.size.height, 0) << part;
      for (const Rect& plate : FindAll("caption_plate.png")) {
        EXPECT_FALSE(plate.Overlap(painted))
            << part << " covers a counter at " << plate.Left() << ", " << plate.Bottom();
      }
    }
  }
}

}  // namespace
}  // namespace tavin
