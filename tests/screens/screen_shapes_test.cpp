// The side screens on displays flatter and taller than 16:9.
#include <algorithm>

#include "screen_test.h"

namespace tavin {
namespace {

class ScreenShapes : public ScreenTest, public testing::WithParamInterface<Size> {
 protected:
  ScreenShapes() { Options().size = GetParam(); }

  void ExpectUsable(std::string_view what) {
    SCOPED_TRACE(what);
    const Rect screen{{}, WinSize()};
    const std::vector<Sighting> sightings = Game().Look();
    EXPECT_TRUE(std::ranges::any_of(sightings, [&](const Sighting& sighting) {
      return sighting.frame && Holds(sighting.box, screen);
    })) << "no backdrop covers the screen";

    std::vector<Sighting> buttons;
    std::ranges::copy_if(sightings, std::back_inserter(buttons), &Sighting::isButton);
    for (const Sighting& button : buttons) {
      EXPECT_TRUE(Holds(screen, button.box)) << *button.frame;
      const auto covers = [&](const Sighting& other) { return other.box.Contains(button.box.Center()); };
      EXPECT_EQ(std::ranges::count_if(buttons, covers), 1) << *button.frame;
    }
  }

 private:
  // Give or take the rounding.
  static bool Holds(const Rect& outer, const Rect& inner) {
    const Vec2 slack{0.5, 0.5};
    return outer.Contains(inner.origin + slack) && outer.Contains(Vec2{inner.Right(), inner.Top()} - slack);
  }
};

TEST_P(ScreenShapes, LeaveNoBareEdgeAndEveryButtonInReach) {
  Visit(SceneId::kShop);
  for (const auto tab : {"tab_resources.png", "tab_champ.png", "tab_magicstone.png"}) {
    Tap(tab);
    ExpectUsable(tab);
  }
  Tap("1100won.png");
  EXPECT_TRUE(Sees("Do you want to purchase a magic stone?"));

  Open(SceneId::kPictureBook);
  for (const auto page :
       {"mark_sword_star.png", "mark_bow_star.png", "mark_wand_star.png", "mark_brownie_star.png"}) {
    Tap(page);
    ExpectUsable(page);
  }

  for (const SceneId scene : {SceneId::kPurchaseHistory, SceneId::kPrologue, SceneId::kTerms,
                              SceneId::kTutorialPages, SceneId::kSettings, SceneId::kEnding}) {
    Open(scene);
    ExpectUsable(SceneName());
  }
}

// The story's pictures are drawn tall enough for any of these screens, so they stand in the middle unscaled.
TEST_P(ScreenShapes, TheStoryFillsTheScreenFromItsMiddle) {
  Visit(SceneId::kPrologue);
  for (const std::string_view page : {"prologue.jpg", "prologue2.jpg"}) {
    SCOPED_TRACE(page);
    const Rect picture = Find(page);
    EXPECT_LT(Distance(picture.Center(), WinSize().Center()), 0.5);
    EXPECT_EQ(picture.size, LoadPicture(page).size);
    EXPECT_GE(picture.size.height, WinSize().height);
    Tap("Left_a.png");
  }
}

INSTANTIATE_TEST_SUITE_P(Displays, ScreenShapes,
                         testing::Values(Size{1920, 1080}, Size{2400, 1080}, Size{1440, 1080}),
                         [](const auto& shape) { return Format("Width%.0f", shape.param.width); });

}  // namespace
}  // namespace tavin
