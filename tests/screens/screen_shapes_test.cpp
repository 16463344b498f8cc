// The side screens on displays flatter and taller than 16:9.
#include <algorithm>

#include "core/catalogue.h"
#include "core/people.h"
#include "core/ranks.h"
#include "screen_test.h"
#include "screens/shop/speeches.h"
#include "screens/shop/summon_altar.h"
#include "screens/shop/summons.h"

namespace tavin {
namespace {

// Runs each test once per window size. The size is set in the constructor, before Visit launches
// the game, so the screens are laid out for it from the start.
class ScreenShapes : public ScreenTest, public testing::WithParamInterface<Size> {
 protected:
  ScreenShapes() { Options().size = GetParam(); }

  // Checks the screen as it stands: some single picture covers the whole window, each button lies
  // inside the window, and no button's centre is covered by another button.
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
      // The button counts itself, so 1 means that no other covers its centre; a count of 2 would
      // mean that a tap there is disputed.
      EXPECT_EQ(std::ranges::count_if(buttons, covers), 1) << *button.frame;
    }
  }

  // Give or take the rounding.
  static bool Holds(const Rect& outer, const Rect& inner) {
    const Vec2 slack{0.5, 0.5};
    // Two opposite corners are enough for upright rectangles. Each is moved half a unit inwards,
    // so an inner rectangle that sticks out by 0.4 still passes and one that sticks out by 0.6
    // does not.
    return outer.Contains(inner.origin + slack) && outer.Contains(Vec2{inner.Right(), inner.Top()} - slack);
  }
};

TEST_P(ScreenShapes, LeaveNoBareEdgeAndEveryButtonInReach) {
  Visit(SceneId::kShop);
  // The stones' tab comes last because the tap on the 1100 pack after the loop needs it open.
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

// The shop is laid out on the window as it is, every part at its own size. Its pictures are small enough that
// on a window flatter than 16:9 the panel, the tabs, the rows and the summon window end below the counters
// along the top, and every newcomer's bubble stays inside the summon window and clear of Home and the
// history.
TEST_P(ScreenShapes, TheShopStandsUnshrunkBelowItsCounters) {
  Visit(SceneId::kShop);
  // Compares the drawn size with the frame's own, times the scale the part is meant to have: 1 for
  // most, 10 for the panel and 2.7 for the bubble. A shop shrunk to fit a window would fail here.
  const auto expectDrawnAtItsSize = [&](const Rect& drawn, std::string_view frame, float scale = 1) {
    EXPECT_NEAR(drawn.size.width, scale * FrameSize(frame).width, 0.01) << frame;
    EXPECT_NEAR(drawn.size.height, scale * FrameSize(frame).height, 0.01) << frame;
  };
  const auto expectWithin = [](const Rect& outer, const Rect& inner, std::string_view what) {
    EXPECT_TRUE(Holds(outer, inner)) << what;
  };

  const float counters = Find("ether7.png").Bottom();
  const Rect panel = Find("back1330x900.png");
  expectDrawnAtItsSize(panel, "back1330x900.png", 10);
  // Heights grow upwards, so a top that is at most the counters' bottom means that the panel
  // begins below them.
  EXPECT_LE(panel.Top(), counters);
  for (const auto tab : {"tab_brauni.png", "tab_champ.png", "tab_resources.png", "tab_magicstone.png"}) {
    expectDrawnAtItsSize(Find(tab), tab);
    EXPECT_LE(Find(tab).Top(), panel.Top()) << tab;
  }
  for (const auto& [tab, row] : {std::pair{"tab_magicstone.png", "listback_magicstone_page.png"},
                                 std::pair{"tab_resources.png", "listback_resources_page.png"}}) {
    Tap(tab);
    for (const Rect& drawn : FindAll(row)) {
      expectDrawnAtItsSize(drawn, row);
      expectWithin(panel, drawn, row);
    }
  }

  Tap("tab_champ.png");
  expectDrawnAtItsSize(Find("summon_window.png"), "summon_window.png");
  // Measured without the clear margins, since a bubble over a margin would look as if it hung
  // outside the window although the frame's full box contained it.
  const Rect window = Painted("summon_window.png");
  expectWithin(panel, window, "summon_window.png");
  std::vector<Summoned> newcomers;
  for (const HUMAN_TYPE type :
       {HUMAN_TYPE_MELEE_HERO, HUMAN_TYPE_RANGED_HERO, HUMAN_TYPE_SUPPORT_HERO, HUMAN_TYPE_MAGIC_HERO}) {
    for (int classNo = 1; classNo <= 10; ++classNo) {
      const HeroKind hero{type, classNo};
      const int row = FindHeroArr(type, classNo);
      // Not every number from 1 to 10 is a hero in each type: a negative row means that the table
      // has none. Heroes without a speech are passed over too, and the count below makes sure that
      // this leaves 30, so the loop cannot quietly check too few.
      if (row < 0 || HeroSpeech(hero).empty()) continue;
      newcomers.push_back({g_pKHumanICON.at(row).m_strFrame, HeroRating(type, classNo), HeroSpeech(hero)});
    }
  }
  EXPECT_EQ(newcomers.size(), 30);
  // The altar is driven directly, with empty callbacks, so all newcomers can be shown without
  // paying for a summon or waiting for one.
  SummonAltar altar(
      LayerOf<Layer>(), [] {}, [] {});
  altar.Open(SummonAltar::Calling::kHero);
  for (const Summoned& newcomer : newcomers) {
    SCOPED_TRACE(newcomer.frame);
    // Takes the previous newcomer away first, so that the bubble and the speech found below belong
    // to this one.
    altar.Clear();
    altar.Present(newcomer, SummonAltar::Calling::kHero);
    expectDrawnAtItsSize(Find("talk.png"), "talk.png", 2.7f);
    const Rect bubble = Painted("talk.png");
    expectWithin(window, bubble, "talk.png");
    expectWithin(bubble, Find(newcomer.speech), "the speech");
    for (const auto button : {"button_home50.png", "dictionary_half2.png"}) {
      EXPECT_FALSE(bubble.Intersects(Find(button))) << button;
    }
  }
}

// The story's pictures are drawn tall enough for any of these screens, so they stand in the middle unscaled.
TEST_P(ScreenShapes, TheStoryFillsTheScreenFromItsMiddle) {
  Visit(SceneId::kPrologue);
  for (const std::string_view page : {"prologue.jpg", "prologue2.jpg"}) {
    SCOPED_TRACE(page);
    const Rect picture = Find(page);
    EXPECT_LT(Distance(picture.Center(), WinSize().Center()), 0.5);
    // Equal to the size of the loaded picture, so it is not scaled; being at least as high as the
    // window, it leaves no bare strip above or below.
    EXPECT_EQ(picture.size, LoadPicture(page).size);
    EXPECT_GE(picture.size.height, WinSize().height);
    Tap("Left_a.png");
  }
}

// The widths name the runs, as in Width2400. The windows share the height of 1080, so the width
// alone tells them apart.
INSTANTIATE_TEST_SUITE_P(Displays, ScreenShapes,
                         testing::Values(Size{1920, 1080}, Size{2400, 1080}, Size{1440, 1080}),
                         [](const auto& shape) { return Format("Width%.0f", shape.param.width); });

}  // namespace
}  // namespace tavin
